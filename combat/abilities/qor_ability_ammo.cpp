// Scroll abilities (equipped one at a time), ammo with its clip and reserve, reloading, the
// ammo and icon display, and the cooldown every ability starts when it fires.
#include <algorithm>
#include <string>
#include <utility>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/abilities/qor_optional_reference.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/texture_2d.h"
#include "engine/schedule/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace QORToolkit {

using AbilityStages::AbilityLog;
using AbilityStages::Host;

namespace {

// Seconds between the checks ReloadAmmo makes. An interruption or a finished reload step is
// noticed only at such a check, so it can take effect up to half a second late.
constexpr float kReloadCheck = 0.5f;
constexpr float kPhaseStep = 1.0f;
constexpr float kIconAlpha = 0.7f;

engine::Text* AmmoText(QOR_IEntity& Originator) {
    // May yield null; DisplayAmmoOnGUI and DisplayIcon both accept that and do nothing.
    return Optional([&] { return Originator.abilityAmmoGUI(); });
}

engine::RawImage* IconImage(QOR_IEntity& Originator) {
    return Optional([&] { return Originator.abilityImageGUI(); });
}

}  // namespace

// ---------------------------------------------------------------- scroll graphic

void QOR_Ability::scrollAbilityAesthetic(engine::GameObject* Value) {
    _scrollAbilityAesthetic = Value;
    if (!Value) return;
    engine::Animator* animator = Value->GetComponentInChildren<engine::Animator>(true);
    // Stored before the null check, so a graphic without an animator clears the cached one instead
    // of leaving that of the previous graphic.
    scrollAbilityAestheticAnimator = animator;
    if (!animator) return;
    // The runner goes on the object that holds the animator, which may be a child of Value.
    engine::GameObject& holder = *animator->gameObject();
    if (!holder.GetComponent<QOR_AnimationsRunner>())
        scrollAbilityAestheticAnimationRunner = holder.AddComponent<QOR_AnimationsRunner>();
    if (!scrollAbilityAestheticAnimationRunner)
        scrollAbilityAestheticAnimationRunner = holder.GetComponent<QOR_AnimationsRunner>();
}

engine::Animator* QOR_Ability::GetCurrentScrollAbilityAnimator(EntityPtr Originator) {
    // This ability's own animator wins. Otherwise the one cached by the originator's equipped
    // scroll ability is used, read straight from its field, so the lookup goes one step at most.
    // Callers must be ready for null.
    if (scrollAbilityAestheticAnimator) return scrollAbilityAestheticAnimator.get();
    if (!Originator || !Originator->HasQORController()) return nullptr;
    const AbilityPtr current = Originator->currentScrollAbility();
    return current && current.get() != this ? current->scrollAbilityAestheticAnimator.get() : nullptr;
}

QOR_AnimationsRunner* QOR_Ability::GetCurrentScrollAbilityAnimationRunner(EntityPtr Originator) {
    if (scrollAbilityAestheticAnimationRunner) return scrollAbilityAestheticAnimationRunner.get();
    if (!Originator || !Originator->HasQORController()) return nullptr;
    const AbilityPtr current = Originator->currentScrollAbility();
    return current && current.get() != this ? current->scrollAbilityAestheticAnimationRunner.get() : nullptr;
}

bool QOR_Ability::IsEquippedBy(const EntityPtr& Originator) {
    // The order matters: the null test guards the controller test, and the equipped check runs
    // only once both have passed.
    return Originator && Originator->HasQORController() && IsCurrentScrollAbilityFor(Originator);
}

// ---------------------------------------------------------------- equip and unequip

engine::Routine QOR_Ability::InitialiseScrollAbility(EntityPtr Originator, bool ActivateAesthetic) {
    // Holds a reference to this ability for as long as the coroutine lives, so its members can
    // still be used after each co_await. Originator is taken by value for the same reason: a
    // reference could dangle once the caller has moved on.
    const AbilityPtr keep = Self();
    if (!Originator || !IsAnEnabledScrollAbility()) co_return;
    QOR_IEntity& o = *Originator;
    o.TemporarilyDisableAbilityActivation(scrollSwapDuration);
    AbilityLog(o, name + " has been equipped", LoggingType::ScrollAbilityEquip);
    // A clip count of -1 marks a clip that was never filled. Filling it replaces the marker with 0
    // or more, so equipping again keeps the rounds that were left.
    if (useReload && currentAmmoClipCount == -1) FillClipOnFirstEquip();
    DisplayIcon(IconImage(o), true);
    DisplayAmmoOnGUI(AmmoText(o), true);
    if (useScrollAbilityAesthetics) {
        // Assigned through the setter, so that the cached animator is updated along with the
        // graphic.
        scrollAbilityAesthetic(
            ActivateGraphic(Originator, AbilityGraphicType::ScrollAbilityActivation, !ActivateAesthetic, 0));
        co_await engine::NextFrame{};
        if (ActivateAesthetic) co_await Host(ScrollAnimationPhase(Originator, AbilityAnimationState::ScrollActivate));
    }
    // With ActivateAesthetic set, the equip animation has been awaited by now, so listeners hear
    // of the equip after it ends.
    if (scrollSetUnsetRaiseEvent) o.RaiseScrollAbilitySetAndUnsetEvent(abilityID, name, true);
    // Catches up on a clip that ran empty while the ability was not equipped: AdjustAmmo then only
    // sets reloadRequired. The reload is hosted without being awaited, so equipping ends without
    // waiting for it.
    if (reloadRequired && autoReloadWhenRequired && !useEquippedWeaponAmmo) Host(ReloadAmmo(Originator));
}

// The first clip takes what is left over a whole number of clips, so the reserve holds full
// clips; a reserve of exact clips gives a full first clip.
void QOR_Ability::FillClipOnFirstEquip() {
    // Keeps the remainder below from dividing by zero.
    if (clipSize == 0) clipSize = 1;
    const int reserve = std::max(0, ammoCount);
    if (reserve == 0) {
        currentAmmoClipCount = 0;
    } else if (reserve >= clipSize && reloadFillClip) {
        // Fill mode takes a full clip at once: 25 rounds with a clip size of 10 give 10 in the
        // clip and 15 in reserve.
        currentAmmoClipCount = clipSize;
    } else {
        // The same 25 rounds without fill mode give 5 in the clip and 20 in reserve; 20 rounds
        // give 10 and 10. A reserve smaller than a clip moves over whole, so 3 rounds give 3 and
        // 0.
        const int rest = reserve % clipSize;
        currentAmmoClipCount = rest == 0 ? clipSize : rest;
    }
    ammoCount = reserve - currentAmmoClipCount;
}

engine::Routine QOR_Ability::DeinitializeScrollAbility(EntityPtr Originator, bool ActivateAesthetic) {
    const AbilityPtr keep = Self();
    if (!Originator) co_return;
    QOR_IEntity& o = *Originator;
    // Set only during a reload, because ReloadAmmo clears the flag itself as it ends. Set at
    // another time, it would cancel the next reload at its first check.
    if (isReloading) reloadInterrupted = true;
    DisplayIcon(IconImage(o), false);
    DisplayAmmoOnGUI(AmmoText(o), false);
    if (useScrollAbilityAesthetics) {
        scrollAbilityAesthetic(
            ActivateGraphic(Originator, AbilityGraphicType::ScrollAbilityDeactivation, !ActivateAesthetic, 0));
        co_await engine::NextFrame{};
        if (ActivateAesthetic) co_await Host(ScrollAnimationPhase(Originator, AbilityAnimationState::ScrollDeactivate));
    }
    // Walks a temporary list instead of activeGraphics itself, so the loop does not depend on that
    // member staying unchanged while graphics are returned.
    for (const auto& graphic : ObjectList(activeGraphics)) ReturnGraphicNow(graphic.get());
    if (!abilityEnabled && scrollAbilityAesthetic()) ReturnGraphicNow(scrollAbilityAesthetic());
    if (scrollSetUnsetRaiseEvent) o.RaiseScrollAbilitySetAndUnsetEvent(abilityID, name, false);
}

void QOR_Ability::ReturnGraphicNow(engine::GameObject* Graphic) {
    // Hosted and not awaited, so callers carry on at once; a null graphic is ignored.
    if (Graphic) Host(DestroyObject(Graphic, 0.0f, false, false, 0.0f));
}

// Both parts count down in whole seconds; a part shorter than a second is waited out first.
engine::Routine QOR_Ability::ScrollAnimationPhase(EntityPtr Originator, AbilityAnimationState State) {
    const AbilityPtr keep = Self();
    // Originator must not be null here; both equip and unequip check it before they start this
    // phase.
    QOR_IEntity& o = *Originator;
    const bool equip = State == AbilityAnimationState::ScrollActivate;
    // Read once before any wait, so both ToggleIK calls get the same start time.
    const float t0 = engine::Time::time;
    Host(o.ToggleIK(t0, false, 0.0f));
    const StageAnimations started =
        equip ? StartStageAnimations(Originator, State, scrollAbilityAnimationRunnerOnEntity,
                                     scrollAbilityAnimationRunnerOnScrollGraphic, scrollAbilityAnimationRunnerOnWeapon,
                                     scrollAbilityAnimateOnEntity, scrollAbilityAnimateOnScrollGraphic,
                                     scrollAbilityAnimateOnWeapon)
              : StartStageAnimations(
                    Originator, State, scrollAbilityDeactivateAnimationRunnerOnEntity,
                    scrollAbilityDeactivateAnimationRunnerOnScrollGraphic,
                    scrollAbilityDeactivateAnimationRunnerOnWeapon, scrollAbilityDeactivateAnimateOnEntity,
                    scrollAbilityDeactivateAnimateOnScrollGraphic, scrollAbilityDeactivateAnimateOnWeapon);
    const StageAnimationSettings settings = AnimationSettingsOf(State);
    const bool hasClip = settings.clip.AnimationClip() != nullptr;
    const bool hasParameter = !settings.parameter.empty();
    const float clipDuration =
        equip ? scrollAbilityAnimationRunnerClipDuration : scrollAbilityDeactivateAnimationRunnerClipDuration;
    const float parameterDuration = equip ? scrollAbilityAnimatorDuration : scrollAbilityDeactivateAnimatorDuration;
    // The delay lengthens only the runner's part; the animator's part is its duration alone.
    float runnerTime = (hasClip ? clipDuration : 0.0f) + settings.delay;
    float animatorTime = hasParameter ? parameterDuration : 0.0f;
    // A part with nothing to play counts as done from the start, so its End call is never made.
    bool runnerDone = !hasClip;
    bool animatorDone = !hasParameter;
    // Runs for the longer of the two parts. With only an animator part of 2.5 seconds, the waits
    // are 1, 1 and 0.5, and the animators are ended after the last one.
    for (float counter = std::max(runnerTime, animatorTime); counter > 0.0f; counter -= kPhaseStep) {
        const float shorter = std::min(runnerTime, animatorTime);
        co_await engine::WaitForSeconds{shorter > 0.0f && shorter < kPhaseStep ? shorter
                                                                               : std::min(counter, kPhaseStep)};
        runnerTime -= kPhaseStep;
        animatorTime -= kPhaseStep;
        if (runnerTime <= 0.0f && !runnerDone) {
            runnerDone = true;
            EndStageRunners(State, started);
        }
        if (animatorTime <= 0.0f && !animatorDone) {
            animatorDone = true;
            EndStageAnimators(State, started);
        }
    }
    Host(o.ToggleIK(t0, true, 0.0f));
}

// ---------------------------------------------------------------- ammo

int QOR_Ability::GetAmmoCount() const { return IsReloadingAbility() ? currentAmmoClipCount : ammoCount; }

// An overfull clip hands exactly its overflow back to the reserve, so no round is lost.
void QOR_Ability::AdjustAmmo(int Value, EntityPtr Originator, bool AdjustAmmoOnly) {
    // Ammo drawn from the equipped weapon is not counted here, so clip and reserve stay untouched.
    if (useEquippedWeaponAmmo) return;
    if (!IsReloadingAbility() || AdjustAmmoOnly) {
        ammoCount += Value;
    } else {
        currentAmmoClipCount += Value;
        // With a clip size of 30, 28 in the clip and a Value of 5, the clip reaches 33; 3 go to
        // the reserve and 30 stay.
        if (currentAmmoClipCount > clipSize) {
            ammoCount += currentAmmoClipCount - clipSize;
            currentAmmoClipCount = clipSize;
        }
        // Spending more than the clip holds stops at 0; the shortfall is not taken from the
        // reserve.
        currentAmmoClipCount = std::max(0, currentAmmoClipCount);
        // The reloadRequired test lets only the first arrival at 0 request a reload. An ability
        // that is not equipped just keeps the flag until it is equipped.
        if (currentAmmoClipCount == 0 && !reloadRequired) {
            reloadRequired = true;
            if (autoReloadWhenRequired && IsEquippedBy(Originator)) Host(ReloadAmmo(Originator));
        }
    }
    ammoCount = std::max(0, ammoCount);
    RefreshAmmoText(Originator);
}

void QOR_Ability::RefreshAmmoText(const EntityPtr& Originator) {
    // The text element belongs to the originator, so an ability that is not equipped must not
    // overwrite the numbers of the one that is.
    if (!IsEquippedBy(Originator)) return;
    if (engine::Text* text = AmmoText(*Originator)) DisplayAmmoOnGUI(text, true);
}

engine::Routine QOR_Ability::ReloadAmmo(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    // Since isReloading is set before the first co_await, a second call made during a reload
    // always stops here, and two loops never move rounds at once.
    if (!Originator || useEquippedWeaponAmmo || ammoCount < 1 || !IsAnEnabledScrollAbility() ||
        currentAmmoClipCount == clipSize || !useReload || isReloading)
        co_return;
    QOR_IEntity& o = *Originator;
    reloadRequired = true;
    isReloading = true;
    // Comes after the checks, so a refused reload does not block activation.
    o.TemporarilyDisableAbilityActivation(reloadRestrictAbilityActivationDuration);
    o.AddToDiagnosticLog("Reloading " + name);
    AbilityLog(o, "Reloading " + name, LoggingType::AmmoInformation);
    const float t0 = engine::Time::time;
    StageAnimations started;
    bool showGraphic = false;
    engine::Ref<engine::GameObject> shown;
    if (useReloadAbilityAesthetics) {
        Host(o.ToggleIK(t0, false, 0.0f));
        showGraphic = true;
        started = StartReloadAnimations(Originator);
    }
    float stepStart = engine::Time::time;
    while (isReloading) {
        co_await engine::WaitForSeconds{kReloadCheck};
        // Activating an ability takes precedence: the reload waits until the activation is over
        // and then ends as interrupted.
        while (o.activatingAbility()) {
            co_await engine::WaitForEndOfFrame{};
            reloadInterrupted = true;
        }
        // An empty reserve without an interruption is a normal end. In fill mode, 3 rounds in a
        // clip of 6 with 2 in reserve end at 5 and 0, and reloadRequired is cleared below.
        if (reloadInterrupted || ammoCount == 0) {
            ReturnGraphicNow(shown.get());
            isReloading = false;
            break;
        }
        // Shown only after the first check has passed, so a reload interrupted before then never
        // shows its graphic.
        if (showGraphic) {
            shown = ActivateGraphic(Originator, AbilityGraphicType::Reloading, false, 0);
            showGraphic = false;
        }
        // Time is compared only at the checks, so a reloadDuration of 1.2 seconds completes at the
        // third one, after about 1.5 seconds.
        if (engine::Time::time - stepStart < reloadDuration) continue;
        isReloading = MoveReloadRounds(Originator);
        showGraphic = isReloading && reloadFillClip && reloadFillClipRepeatGraphic && useReloadAbilityAesthetics;
        // Restarts the timing, so in fill mode each round takes its own reloadDuration.
        stepStart = engine::Time::time;
    }
    // Reached by finished and interrupted reloads alike, so the animations end and IK is switched
    // back on either way.
    if (useReloadAbilityAesthetics) {
        EndStageRunners(AbilityAnimationState::Reload, started);
        EndStageAnimators(AbilityAnimationState::Reload, started);
        Host(o.ToggleIK(t0, true, 0.0f));
    }
    if (reloadInterrupted) {
        // In fill mode the rounds already moved are usable, so one is enough to lift the
        // requirement. An interrupted reload of a whole clip leaves reloadRequired set.
        if (reloadFillClip && currentAmmoClipCount >= 1) reloadRequired = false;
        reloadInterrupted = false;
        co_return;
    }
    reloadRequired = false;
    RefreshAmmoText(Originator);
}

QOR_Ability::StageAnimations QOR_Ability::StartReloadAnimations(const EntityPtr& Originator) {
    return StartStageAnimations(Originator, AbilityAnimationState::Reload, reloadAbilityAnimationRunnerOnEntity,
                                reloadAbilityAnimationRunnerOnScrollGraphic, reloadAbilityAnimationRunnerOnWeapon,
                                reloadAbilityAnimateOnEntity, reloadAbilityAnimateOnScrollGraphic,
                                reloadAbilityAnimateOnWeapon);
}

// One round in fill mode, else as many as the clip lacks and the reserve holds; rounds still
// in the clip stay there. True while the reload goes on.
bool QOR_Ability::MoveReloadRounds(const EntityPtr& Originator) {
    if (reloadFillClip) {
        // The reserve pays before AdjustAmmo adds the round, because AdjustAmmo also refreshes the
        // text, which then shows both new numbers. ReloadAmmo has already left its loop if the
        // reserve was 0.
        ammoCount -= 1;
        AdjustAmmo(1, Originator, false);
        return currentAmmoClipCount < clipSize;
    }
    // Counts the -1 of a clip never filled as empty.
    const int inClip = std::max(0, currentAmmoClipCount);
    // With a clip size of 30, 12 in the clip and 10 in reserve, 18 are lacking but 10 move,
    // leaving 22 and 0. The clamp needs a reserve that is not negative, which AdjustAmmo ensures
    // by its own floor of 0.
    const int moved = std::clamp(clipSize - inClip, 0, ammoCount);
    currentAmmoClipCount = inClip + moved;
    ammoCount -= moved;
    return false;
}

// ---------------------------------------------------------------- display

void QOR_Ability::DisplayAmmoOnGUI(engine::Text* AmmoGUIText, bool Enabled) {
    if (!AmmoGUIText) return;
    if (!Enabled || !UseAmmo || !scrollAbility) {
        AmmoGUIText->enabled = false;
        return;
    }
    AmmoGUIText->enabled = true;
    // Clip first, then reserve, as in "12 | 48"; without reloading there is just the one total.
    AmmoGUIText->text = useReload ? std::to_string(currentAmmoClipCount) + " | " + std::to_string(ammoCount)
                                  : std::to_string(ammoCount);
}

void QOR_Ability::DisplayIcon(engine::RawImage* ImageGUI, bool Enabled) {
    if (!ImageGUI) return;
    if (!Enabled) {
        // An icon that is already hidden is left as it is, texture included.
        if (!ImageGUI->enabled) return;
        ImageGUI->texture.clear();
        ImageGUI->enabled = false;
        return;
    }
    ImageGUI->enabled = true;
    const engine::Texture2D* icon = iconImage.Texture2D();
    if (icon) ImageGUI->texture = icon->name;
    // Without an icon the image stays enabled and keeps its earlier texture name, so zero alpha is
    // what hides it.
    ImageGUI->color.a = icon ? kIconAlpha : 0.0f;
}

// ---------------------------------------------------------------- cooldown

engine::Routine QOR_Ability::StartCooldown(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    abilityCooldownStartTime = engine::Time::time;
    // The recast is read once, as the wait begins; GetRemainingCooldown works it out anew on each
    // call.
    co_await engine::WaitForSeconds{Originator ? GetAbilityRecast(Originator) : abilityRecast};
    // Cleared before the null check, so the cooldown also ends when there is no originator to
    // notify.
    abilityOnCooldown = false;
    if (!Originator) co_return;
    const std::string text = name + " is ready to cast again";
    AbilityLog(*Originator, text, LoggingType::ReadyToCastAgain);
    Originator->AddToDiagnosticLog(text);
}

// A recast of 0 has nothing left to report, as a share or in seconds.
float QOR_Ability::GetRemainingCooldown(EntityPtr Originator, bool ReturnPercentage) {
    if (!abilityOnCooldown) return 0.0f;
    const float recast = Originator ? GetAbilityRecast(Originator) : abilityRecast;
    const float left = recast - (engine::Time::time - abilityCooldownStartTime);
    if (!ReturnPercentage) return left;
    // The share is of time left, not time passed: a recast of 8 seconds with 2 gone gives 75.
    return recast > 0.0f ? left / recast * 100.0f : 0.0f;
}

}  // namespace QORToolkit
