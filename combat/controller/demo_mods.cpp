/*
 * Polls three switches each frame and applies those that are set to the objects tagged Player.
 * Weapons go through an entity's controller and regeneration through its state manager, so a
 * player lacking one of these is passed over for that switch only. The players are looked up anew
 * on each use, and nothing is remembered about who was changed.
 */
#include "combat/controller/demo_mods.h"

#include "combat/controller/qor_weapon.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace QORToolkit {

namespace {

// Each switch acts once: it reads as set, is cleared and runs.
bool Take(bool& Switch) {
    // The reference clears the component's own field, so the next frame does not act again.
    const bool set = Switch;
    Switch = false;
    return set;
}

}  // namespace

void DemoMods::Update() {
    if (Take(EnableWeapons)) EnableAllWeapons();
    // Both switches set in one frame cancel out: 5000 is added, then taken away.
    if (Take(EnableInvincibility)) AdjustPlayersHealthRegen(kInvincibilityRegen);
    if (Take(DisableInvincibility)) AdjustPlayersHealthRegen(-kInvincibilityRegen);
}

void DemoMods::EnableAllWeapons() {
    for (engine::GameObject* player : engine::GameObject::FindGameObjectsWithTag("Player")) {
        const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(player);
        if (!entity || !entity->HasQORController()) continue;
        for (const WeaponPtr& weapon : entity->AllWeapons())
            if (weapon) entity->EnableWeapon(weapon->weaponID, false);
    }
}

// The amount is added to the present rate, so repeated use stacks: enabling twice and disabling
// once leaves 5000 extra.
void DemoMods::AdjustPlayersHealthRegen(float Amount) {
    for (engine::GameObject* player : engine::GameObject::FindGameObjectsWithTag("Player")) {
        const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(player);
        if (entity && entity->HasQORStateManager()) entity->AdjustHealthRegen(Amount);
    }
}

ENGINE_COMPONENT(DemoMods);

}  // namespace QORToolkit
