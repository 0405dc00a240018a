/*
 * Ties the melee weapons to the sprint: they are hidden when one starts and drawn when it
 * finishes, around the basic layer's own sprint logic. Without a weapon hider, or with
 * autoDrawHideWeapon off, sprinting leaves them untouched.
 */
#include "movement/tq_free_flying_melee.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "movement/tq_third_person_controller.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeFlyingMelee);

void tqFreeFlyingMelee::FindComponents() {
    tqFreeFlyingBasic::FindComponents();
    // An unavailable flight skips the lookups, and HidesWeapons and HasWeapon cope with the empty
    // references.
    if (!IsAvailable()) return;
    meleeInput_ = GetComponent<tqMeleeCombatInput>();
    meleeManager_ = GetComponent<third_person::MeleeManager>();
    weaponHider_ = GetComponent<tqDrawHideMeleeWeapons>();
}

void tqFreeFlyingMelee::Sprint(bool hasSprintInput) {
    const bool was = cc()->isSprinting;
    tqFreeFlyingBasic::Sprint(hasSprintInput);
    // Only the change from not sprinting to sprinting hides the weapons, so a boost does not ask
    // again.
    if (!was && cc()->isSprinting && HidesWeapons()) weaponHider_->HideWeapons();
}

bool tqFreeFlyingMelee::StartSprintImmediately() {
    if (!tqFreeFlyingBasic::StartSprintImmediately()) return false;
    if (HidesWeapons()) weaponHider_->HideWeapons();
    return true;
}

void tqFreeFlyingMelee::FinishSprint() {
    // Runs before the base checks for a running sprint, so the draw request goes out either way.
    if (HidesWeapons()) weaponHider_->DrawWeapons();
    tqFreeFlyingBasic::FinishSprint();
}

bool tqFreeFlyingMelee::IsActiveWeapon(const engine::Behaviour* weapon) {
    return weapon && weapon->gameObject()->activeInHierarchy();
}

bool tqFreeFlyingMelee::HasWeapon() {
    const third_person::MeleeManager* melee = meleeManager_.get();
    return melee && (IsActiveWeapon(melee->rightWeapon.get()) || IsActiveWeapon(melee->leftWeapon.get()));
}

}  // namespace com::quillon::games
