// Weapon ammunition: the clip and the reserve, spending, setting, the timed reload and the
// ammo display.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_weapon.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/ui/text.h"

namespace QORToolkit {

namespace {

// Seconds between steps of a reload. Reload time is compared only at these steps, so a reload can
// end slightly after its configured duration.
constexpr float kReloadPoll = 0.1f;
constexpr float kIKBackAfterReload = 0.2f;

}  // namespace

bool Weapon::HasAmmo() const {
    // Rounds in the clip count only with reloading on: reserve 0 and clip 3 is ammo then, but not
    // without reloading. An unset clip of -1 never counts.
    return UseWeaponAmmo && (weaponAmmoCount > 0 || (useWeaponReload && currentWeaponAmmoClipCount > 0));
}

// This query has a side effect. For a fill-clip weapon with rounds left it raises the interrupt
// flag, which ReloadWeaponAmmo reads at its next step, and answers false so that the weapon can
// fire.
bool Weapon::ReloadRequired() {
    if (!UseWeaponAmmo || !useWeaponReload || !weaponReloadRequired) return false;
    if (!weaponReloadFillClip || currentWeaponAmmoClipCount <= 0) return true;
    weaponReloadInterrupted = true;
    return false;
}

void Weapon::SetWeaponAmmoClipCount() {
    // A clip of -1 means not yet split. Any other value is kept, so equipping again does not move
    // rounds a second time.
    if (!useWeaponReload || currentWeaponAmmoClipCount != -1) return;
    // A size of zero would make the remainder below divide by zero. The corrected size is stored
    // in the setting itself.
    if (weaponClipSize == 0) weaponClipSize = 1;
    int clip = 0;
    // A whole-clip weapon loads the odd rounds first, leaving full clips in reserve: 100 rounds at
    // size 30 give 10 and 90. An even split such as 100 at 50 has remainder 0, so it takes a full
    // clip. A fill-clip weapon starts full, 30 and 70, or with everything it has when that is less
    // than a clip.
    if (weaponAmmoCount > 0 && (weaponAmmoCount < weaponClipSize || !weaponReloadFillClip)) {
        clip = weaponAmmoCount % weaponClipSize;
        if (clip == 0) clip = weaponClipSize;
    } else if (weaponAmmoCount > 0) {
        clip = weaponClipSize;
    }
    currentWeaponAmmoClipCount = clip;
    weaponAmmoCount -= clip;
}

void Weapon::AdjustWeaponAmmo(int Value, const EntityPtr& Originator, bool AdjustAmmoOnly) {
    if (!useWeaponReload || !UseWeaponAmmo) {
        weaponAmmoCount += Value;
    } else {
        if (AdjustAmmoOnly)
            weaponAmmoCount += Value;
        else
            currentWeaponAmmoClipCount += Value;
        // Clip 50 of size 50 plus 120 makes 170, so the clip stays at 50 and 120 go to the
        // reserve.
        if (currentWeaponAmmoClipCount > weaponClipSize) {
            weaponAmmoCount += currentWeaponAmmoClipCount - weaponClipSize;
            currentWeaponAmmoClipCount = weaponClipSize;
        }
        // Spending more than the clip holds stops at zero; the shortfall is not taken from the
        // reserve.
        if (currentWeaponAmmoClipCount < 0) currentWeaponAmmoClipCount = 0;
        // The flag guards against starting a reload again on each later adjustment while the clip
        // is still empty. The automatic reload also needs this weapon to be the one in hand.
        if (currentWeaponAmmoClipCount == 0 && !weaponReloadRequired) {
            weaponReloadRequired = true;
            if (autoReloadWeaponWhenRequired && IsCurrentlyEquippedBy(Originator))
                QOR_Utilities::Host(ReloadWeaponAmmo(Originator));
        }
    }
    weaponAmmoCount = std::max(weaponAmmoCount, 0);
    RefreshDisplayFor(Originator);
}

void Weapon::SetWeaponAmmo(int Value, const EntityPtr& Originator) {
    weaponAmmoCount = std::max(Value, 0);
    // Marks the clip as unsplit first, since SetWeaponAmmoClipCount ignores any other value. Value
    // is therefore the total of clip and reserve, and rounds held before are replaced.
    currentWeaponAmmoClipCount = -1;
    SetWeaponAmmoClipCount();
    RefreshDisplayFor(Originator);
}

void Weapon::RefreshDisplayFor(const EntityPtr& Originator) {
    // The text belongs to the controller and is shared by its weapons, so a weapon that is not in
    // hand must not write to it.
    if (Originator && IsCurrentlyEquippedBy(Originator)) DisplayAmmoOnGUI(Originator, true);
}

void Weapon::DisplayAmmoOnGUI(const EntityPtr& Originator, bool) {
    const QOR_Controller* controller = Originator ? ControllerOf(*Originator) : nullptr;
    engine::Text* text = controller ? controller->weaponAmmoGUIText.Text() : nullptr;
    if (!text) return;
    text->enabled = weaponEnabled && UseWeaponAmmo;
    if (!text->enabled) return;
    text->text = useWeaponReload ? std::to_string(currentWeaponAmmoClipCount) + " | " + std::to_string(weaponAmmoCount)
                                 : std::to_string(weaponAmmoCount);
}

// Polls every 0.1 s: an unequip, an ability activation or firing during a fill-clip reload
// ends it at its next step. An interrupted whole-clip reload leaves a reload required only when
// the clip is empty.
engine::Routine Weapon::ReloadWeaponAmmo(EntityPtr Originator) {
    // Holds the record alive across the waits below, even if its other owners let go of it
    // meanwhile.
    const std::shared_ptr<Weapon> keep = Self();
    // Refuses an empty reserve, a full clip and a second reload while one is running.
    if (!Originator || weaponAmmoCount <= 0 || !weaponEnabled || currentWeaponAmmoClipCount == weaponClipSize ||
        !useWeaponReload || weaponIsReloading)
        co_return;
    QOR_IEntity& o = *Originator;
    // This run's number. EndRoutinesOfDisabledWielder raises the counter, so a routine that wakes
    // up later sees the mismatch and leaves without touching the counts.
    const int run = ++reloadRuns;
    if (isWeaponBlocking) o.StopWeaponBlocking();
    weaponReloadRequired = weaponIsReloading = true;
    o.TemporarilyDisableAbilityActivation(weaponReloadRestrictAbilityActivationDuration);
    o.AddToDiagnosticLog("Reloading " + weaponName);
    if (o.LogInformationAbout(LoggingType::AmmoInformation)) o.AddToAbilityLog("Reloading " + weaponName);
    const float requestTime = engine::Time::time;
    bool graphicDue = useReloadWeaponAesthetics;
    if (useReloadWeaponAesthetics) {
        QOR_Utilities::Host(o.ToggleIK(requestTime, false, 0.0f));
        AnimateSituation(Originator, WeaponState::Reload, WeaponAnimationType::Start, true);
    }
    float timer = engine::Time::time;
    engine::Ref<engine::GameObject> shown;
    while (weaponIsReloading) {
        co_await engine::WaitForSeconds{kReloadPoll};
        // While an ability is activating the reload waits frame by frame, and is marked
        // interrupted, so it ends once the activation is over.
        while (run == reloadRuns && o.activatingAbility()) {
            co_await engine::WaitForEndOfFrame{};
            weaponReloadInterrupted = true;
        }
        if (run != reloadRuns || !o.gameObject()) co_return;
        // An empty reserve also ends the loop, which is how a fill-clip reload finishes when
        // rounds run out before the clip is full.
        if (weaponReloadInterrupted || weaponAmmoCount == 0) {
            QOR_Utilities::PoolObject(shown.get());
            weaponIsReloading = false;
        }
        // Shown only after the first wait, so a reload interrupted at once never displays it.
        if (graphicDue && weaponIsReloading) {
            co_await ActivateGraphic(Originator, WeaponGraphicType::WeaponReload);
            shown = currentActiveWeaponReloadGraphic;
            graphicDue = false;
        }
        if (!weaponIsReloading || engine::Time::time - timer < weaponReloadDuration) continue;
        if (weaponReloadFillClip) {
            graphicDue = weaponReloadFillClipRepeatGraphic && useReloadWeaponAesthetics;
            // The round leaves the reserve before it enters the clip, so the total is unchanged: 3
            // and 8 become 4 and 7. The timer restarts below, so each round costs the full
            // duration.
            --weaponAmmoCount;
            AdjustWeaponAmmo(1, Originator, false);
            if (currentWeaponAmmoClipCount == weaponClipSize) weaponIsReloading = false;
            timer = engine::Time::time;
        } else {
            // Rounds still in the clip are given up: 5 and 90 at size 30 become 30 and 60. A
            // reserve smaller than the clip is loaded whole.
            const int refill = std::min(weaponAmmoCount, weaponClipSize);
            weaponAmmoCount -= refill;
            currentWeaponAmmoClipCount = refill;
            weaponIsReloading = false;
        }
    }
    if (useReloadWeaponAesthetics) {
        AnimateSituation(Originator, WeaponState::Reload, WeaponAnimationType::Stop, true);
        QOR_Utilities::Host(o.ToggleIK(requestTime, true, kIKBackAfterReload));
    }
    if (weaponReloadInterrupted) {
        // An empty clip keeps its reload required. The interrupt flag is lowered next, or the
        // following reload would stop at its first step.
        if (currentWeaponAmmoClipCount > 0) weaponReloadRequired = false;
        weaponReloadInterrupted = false;
        co_return;
    }
    weaponReloadRequired = false;
    RefreshDisplayFor(Originator);
}

void Weapon::EndRoutinesOfDisabledWielder(const EntityPtr& Originator) {
    isWeaponParrying = false;
    if (!weaponIsReloading) return;
    // Makes the suspended routine quit at its next check. That routine then skips its own ending,
    // so the flags, the graphic and the hand IK are restored here.
    ++reloadRuns;
    weaponIsReloading = weaponReloadInterrupted = false;
    weaponReloadRequired = currentWeaponAmmoClipCount <= 0;
    QOR_Utilities::PoolObject(currentActiveWeaponReloadGraphic.get());
    if (Originator) QOR_Utilities::Host(Originator->ToggleIK(engine::Time::time, true, 0.0f));
}

}  // namespace QORToolkit
