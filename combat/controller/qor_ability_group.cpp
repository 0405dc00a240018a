/*
 * Switches a character's grouped abilities and weapons on and off together, and runs the points,
 * displays, graphic and animation that go with it. GroupHandler is the per-frame entry: it
 * refreshes the displays, then turns a toggle request, a key press or full points into a hosted
 * enable or disable routine. Both directions look the members up afresh on the character, may
 * switch other listed groups, and end by setting up the weapons. Routines outlive the call that
 * starts them, so each keeps the group alive through a shared pointer, and serial numbers tell a
 * waiting one that it has been superseded.
 */
#include "combat/controller/qor_ability_group.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_graphic_placer.h"
#include "combat/controller/qor_weapon.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_text.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace QORToolkit {

namespace {

float Now() { return engine::Time::time; }

bool Holds(const std::vector<int>& IDs, int ID) { return std::find(IDs.begin(), IDs.end(), ID) != IDs.end(); }

// A slider is hidden by deactivating its whole object, a text by disabling the component alone.
void Show(engine::Slider* Slider, bool Shown) {
    if (Slider) Slider->gameObject()->SetActive(Shown);
}

void Show(engine::Text* Text, bool Shown) {
    if (Text) Text->enabled = Shown;
}

// A display limited to selected characters shows exactly while selected; any other always.
template <class Display> void ShowDisplay(Display* Shown, bool OnlyWhenSelected, bool& Showing, bool Enabled) {
    // Without a display the Showing flag keeps its old value.
    if (!Shown) return;
    Show(Shown, OnlyWhenSelected ? Enabled : true);
    Showing = OnlyWhenSelected ? Enabled : true;
}

// The copy takes the template's exact name, whatever name Instantiate gave it.
engine::GameObject* CopyNamed(engine::GameObject& Template) {
    engine::GameObject* copy = engine::Instantiate(Template);
    copy->name = Template.name;
    return copy;
}

}  // namespace

// ---------------------------------------------------------------- input and each frame

bool AbilityGroup::ButtonPressed(AbilityGroupButtonPressState State) const {
    // The points condition comes before the choice of input, so it holds for button and key alike.
    // Reaching the limit exactly is enough: 100 of 100 passes.
    if (enableOnInputGroupPointsLimitRequired && !enableGroupPointsLimitReached()) return false;
    if (State != AbilityGroupButtonPressState::AbilityGroupEnable) return QOR_InputManager::GetButtonDown({});
    if (abilityGroupEnableInputType == InputType::Button)
        return QOR_InputManager::GetButtonDown(abilityGroupEnableButton);
    return QOR_InputManager::GetKeyDown(abilityGroupEnableKey);
}

void AbilityGroup::GroupHandler(EntityPtr Originator) {
    UpdateAbilityGroupGUI();
    if (toggleGroup) ToggleOnOff(Originator);
    const auto enableNow = [&] { QOR_Utilities::Host(EnableAllAbilitiesAndWeapons(Originator, false)); };
    // This path doesn't ask whether the group is already on, so a press while it is on enables it
    // again and restarts its time.
    if (enableGroupedAbilitiesOnInput && ButtonPressed(AbilityGroupButtonPressState::AbilityGroupEnable)) enableNow();
    // Full points are a lasting condition, not an event. The enable sets them back to 0, which
    // with a limit above 0 stops it from firing again next frame.
    if (enableGroupViaPoints && enableGroupPointsLimitReached()) enableNow();
}

void AbilityGroup::ToggleOnOff(EntityPtr Originator) { ToggleOnOff(std::move(Originator), !groupEnabled); }

void AbilityGroup::ToggleOnOff(EntityPtr Originator, bool Enabled) {
    // The request is cleared first, so a stored toggleGroup acts once. Asking for the state the
    // group already has does nothing more, and a running duration is not restarted.
    toggleGroup = false;
    if (Enabled && !groupEnabled) QOR_Utilities::Host(EnableAllAbilitiesAndWeapons(Originator, false));
    if (!Enabled && groupEnabled) QOR_Utilities::Host(DisableAllAbilitiesAndWeapons(Originator, 0.0f));
}

// ---------------------------------------------------------------- switching

engine::Routine AbilityGroup::EnableAllAbilitiesAndWeapons(EntityPtr Originator, bool IgnorePointReset) {
    // The group may be removed from its character while this routine waits; the shared pointer in
    // the coroutine frame keeps the members used afterwards valid.
    const std::shared_ptr<AbilityGroup> keep = Self();
    if (!Originator) co_return;
    // Set before other groups are touched: a group going off may list this one to be switched on,
    // and must find it on already.
    groupEnabled = true;
    groupEnableTime = Now();
    // A new serial voids the timed disable of an earlier enable.
    const int serial = ++enableSerial;
    if (!IgnorePointReset) currentPointCount = 0.0f;
    // Each ability receives the delay itself, so this routine does not wait for it, and
    // groupEnabled is true before the members come on.
    for (const AbilityPtr& ability : GetOriginatorsAbilitiesAssignedToMyGroup(Originator))
        QOR_Utilities::Host(ability->Enable(abilityGroupEnableDelay, Originator));
    for (const WeaponPtr& weapon : GetOriginatorsWeaponsAssignedToMyGroup(Originator))
        QOR_Utilities::Host(weapon->Enable(0.0f, Originator, false, false));
    // Listed groups go off after the same delay the abilities wait before coming on, so the two
    // sets change over together. Groups that are off at this moment are passed over.
    if (disableNewGroupOnEnable)
        for (const AbilityGroupPtr& other : Originator->AllAbilityGroups())
            if (other && other->groupEnabled && Holds(disableGroupOnEnableIDs, other->groupID))
                QOR_Utilities::Host(other->DisableAllAbilitiesAndWeapons(Originator, abilityGroupEnableDelay));
    // The duration counts from the end of the delay: 10 s with a delay of 2 s ends 12 s after the
    // enable. A duration of 0 sets no end.
    if (abilityGroupEnableDuration > 0.0f)
        QOR_Utilities::Host(TimedDisable(Originator, abilityGroupEnableDuration + abilityGroupEnableDelay, serial));
    // This is awaited, so the weapon set-up below comes after the animator duration, 3 s by
    // default, or without that wait when the duration is 0.
    if (useAbilityGroupEnableAesthetics) co_await EnableAesthetics(Originator);
    const bool equip = equipWeaponOnEnable && equipWeaponOnEnableID >= 0;
    // Without a weapon to equip, the set-up still runs, with -1 as the ID.
    Originator->SetupWeaponsAndScrollAbilities(equip ? equipWeaponOnEnableID : -1,
                                               equip ? equipWeaponOnEnableQuickToggle : true);
}

// With an animator duration of 0 the parameter and the hand IK are handed back by the disable.
engine::Routine AbilityGroup::EnableAesthetics(EntityPtr Originator) {
    const std::shared_ptr<AbilityGroup> keep = Self();
    const float request = Now();
    // The time identifies this IK request; the disable passes the same value when it hands the IK
    // back.
    aestheticRequestTime = request;
    QOR_Utilities::Host(Originator->ToggleIK(request, false, 0.0f));
    // Hosted rather than awaited, so the graphic's own delay does not hold up the animation.
    QOR_Utilities::Host(ActivateGraphic(Originator, AbilityGroupGraphicType::AbilityGroupEnable));
    const auto state = AbilityGroupAnimationState::AbilityGroupEnable;
    StartAnimation(state, Originator->animator());
    QOR_AnimationsRunner* runner = Originator->animationRunner();
    StartAnimationRunner(state, runner);
    // A clip duration of 0 schedules no end for the clip.
    if (abilityGroupEnableAnimationRunnerClip.AnimationClip() && abilityGroupEnableAnimationRunnerClipDuration != 0.0f)
        EndAnimationRunner(state, runner, abilityGroupEnableAnimationRunnerClipDuration);
    if (abilityGroupEnableAnimatorDuration == 0.0f) {
        // Tells SwitchOff that the IK is still to be handed back, since this routine ends without
        // doing it.
        handIKHeld = true;
        co_return;
    }
    co_await engine::WaitForSeconds{abilityGroupEnableAnimatorDuration};
    EndAnimation(state, Originator->animator());
    QOR_Utilities::Host(Originator->ToggleIK(request, true, 0.0f));
}

engine::Routine AbilityGroup::DisableAllAbilitiesAndWeapons(EntityPtr Originator, float delay) {
    const std::shared_ptr<AbilityGroup> keep = Self();
    // With no delay the routine reaches SwitchOff without suspending.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    SwitchOff(Originator);
}

// Dropped when the group was switched off, or on again, since the enable that set it.
engine::Routine AbilityGroup::TimedDisable(EntityPtr Originator, float Delay, int Serial) {
    const std::shared_ptr<AbilityGroup> keep = Self();
    co_await engine::WaitForSeconds{Delay};
    // An enable takes serial 1, a disable makes it 2 and the next enable 3; the first timer still
    // carries 1 and so does nothing.
    if (Serial == enableSerial && groupEnabled) SwitchOff(Originator);
}

void AbilityGroup::SwitchOff(const EntityPtr& Originator) {
    if (!Originator) return;
    // The state changes before the members and other groups are handled, so whatever they start in
    // turn sees this group as off. Raising the serial also voids a timed disable still waiting.
    groupEnabled = false;
    groupEnableTime = 0.0f;
    ++enableSerial;
    for (const AbilityPtr& ability : GetOriginatorsAbilitiesAssignedToMyGroup(Originator)) ability->Disable(Originator);
    for (const WeaponPtr& weapon : GetOriginatorsWeaponsAssignedToMyGroup(Originator))
        weapon->Disable(Originator, false);
    if (useAbilityGroupEnableAesthetics) {
        // A graphic with a duration is returned to the pool by its own timer; one with duration 0
        // stays until this point.
        if (abilityGroupEnableAestheticDuration == 0.0f && activeEnableAbilitiesGraphic)
            QOR_Utilities::PoolObject(activeEnableAbilitiesGraphic.get());
        // For other durations EnableAesthetics resets the parameter itself after its wait.
        if (abilityGroupEnableAnimatorDuration == 0.0f)
            EndAnimation(AbilityGroupAnimationState::AbilityGroupEnable, Originator->animator());
    }
    if (handIKHeld) {
        // Cleared before the call, so one hold is handed back once.
        handIKHeld = false;
        QOR_Utilities::Host(Originator->ToggleIK(aestheticRequestTime, true, 0.0f));
    }
    // Listed groups that are already on are left alone, so their points and durations are not
    // reset.
    if (enableNewGroupOnDisable)
        for (const AbilityGroupPtr& other : Originator->AllAbilityGroups())
            if (other && !other->groupEnabled && Holds(enableGroupOnDisableIDs, other->groupID))
                QOR_Utilities::Host(other->EnableAllAbilitiesAndWeapons(Originator, false));
    const bool equip = equipWeaponOnDisable && equipWeaponOnDisableID >= 0;
    Originator->SetupWeaponsAndScrollAbilities(equip ? equipWeaponOnDisableID : -1,
                                               equip ? equipWeaponOnDisableQuickToggle : true);
}

// ---------------------------------------------------------------- points

void AbilityGroup::AdjustEnableGroupPoints(float AdjustmentValue) {
    if (groupEnabled) return;
    // There is no upper cap here: 90 plus 30 gives 120, which still counts as reaching a limit of
    // 100.
    currentPointCount = std::max(0.0f, currentPointCount + AdjustmentValue);
}

engine::Routine AbilityGroup::AdjustGroupPointsOverTime(EntityPtr Originator) {
    const std::shared_ptr<AbilityGroup> keep = Self();
    if (!adjustPointsOverTime || !Originator) co_return;
    // Taking a new serial makes an older routine for this group stop at its next check, so two
    // never both change the points.
    const int serial = ++pointsRoutineSerial;
    // The reference is tested on each round, so the loop ends once the character is destroyed or
    // inactive.
    const engine::Ref<engine::GameObject> character = Originator->gameObject();
    while (serial == pointsRoutineSerial && character && character->activeInHierarchy()) {
        co_await engine::WaitForSeconds{pointAdjustmentInterval};
        // Checked again because a newer routine may have started during the wait.
        if (serial != pointsRoutineSerial) co_return;
        if (!groupEnabled) currentPointCount += pointAdjustmentValue;
        // The clamp also runs while the group is on. The inner max keeps the upper bound from
        // falling below 0, which std::clamp requires.
        currentPointCount = std::clamp(currentPointCount, 0.0f, std::max(0.0f, groupPointLimit));
        // This pause adds to the interval: with an interval of 1 s the points change at about 1.0,
        // 2.1 and 3.2 s.
        co_await engine::WaitForSeconds{0.1f};
    }
}

// ---------------------------------------------------------------- displays

// Texts are formatted again only when what they show changes.
void AbilityGroup::UpdateAbilityGroupGUI() {
    if (engine::Text* points = textShowing ? groupPointText.Get() : nullptr) {
        // Comparing whole points means that going from 41.2 to 41.9 formats nothing.
        const engine::Vector2 shown(std::trunc(currentPointCount) + 0.0f, groupPointLimit);
        // The text itself is compared too, so a change made to it elsewhere is overwritten.
        if (shown != pointsShown || points->text != pointsText) {
            pointsShown = shown;
            pointsText = fmt::format("{:.0f}/{}", shown.x, shown.y);
            points->text = pointsText;
        }
    }
    if (engine::Slider* pointBar = sliderShowing ? groupPointSlider.Get() : nullptr) {
        pointBar->maxValue = groupPointLimit;
        pointBar->SetValue(currentPointCount);
    }
    if (!durationTextShowing && !durationSliderShowing) return;
    const bool timed = groupEnabled && abilityGroupEnableDuration > 0.0f;
    // With a duration of 10 s, 3.5 s after the enable leaves 6.5, shown as 6. An untimed or
    // disabled group has 0 left, which empties the text.
    const float remaining = timed ? abilityGroupEnableDuration - (Now() - groupEnableTime) : 0.0f;
    if (engine::Text* time = durationTextShowing ? groupEnableDurationText.Get() : nullptr)
        time->text = remaining == 0.0f ? std::string() : fmt::format("{:.0f}", std::trunc(remaining) + 0.0f);
    if (engine::Slider* timeBar = durationSliderShowing ? groupEnableDurationSlider.Get() : nullptr) {
        timeBar->maxValue = abilityGroupEnableDuration;
        timeBar->SetValue(remaining);
    }
}

// Enabled says whether the character is selected. It matters just for displays limited to
// selection, and the flags set here decide which ones UpdateAbilityGroupGUI refreshes.
void AbilityGroup::ShowAbilityGroupGUI(bool Enabled) {
    ShowDisplay(groupPointSlider.Get(), onlyShowSliderWhenSelected, sliderShowing, Enabled);
    ShowDisplay(groupPointText.Get(), onlyShowTextWhenSelected, textShowing, Enabled);
    ShowDisplay(groupEnableDurationSlider.Get(), onlyShowDurationSliderWhenSelected, durationSliderShowing, Enabled);
    ShowDisplay(groupEnableDurationText.Get(), onlyShowDurationTextWhenSelected, durationTextShowing, Enabled);
}

// ---------------------------------------------------------------- membership

AbilityList AbilityGroup::GetOriginatorsAbilitiesAssignedToMyGroup(const EntityPtr& Originator) const {
    AbilityList members;
    if (!Originator) return members;
    // The group's name is normalised once, outside the loop; each ability's names get the same
    // treatment, so " rage " matches "RAGE".
    const std::string name = Text::UpperTrim(groupName);
    for (const AbilityPtr& ability : Originator->CurrentAbilities()) {
        if (!ability || !ability->allowAbilityGroupAssignment) continue;
        const auto& names = ability->assignedAbilityGroupNames;
        // Either an ID or a name is enough, and an ability matching both is still added once.
        if (Holds(ability->assignedAbilityGroupIDs, groupID) ||
            std::any_of(names.begin(), names.end(), [&](const std::string& n) { return Text::UpperTrim(n) == name; }))
            members.push_back(ability);
    }
    return members;
}

std::vector<WeaponPtr> AbilityGroup::GetOriginatorsWeaponsAssignedToMyGroup(const EntityPtr& Originator) const {
    std::vector<WeaponPtr> members;
    if (!Originator) return members;
    for (const WeaponPtr& weapon : Originator->AllWeapons()) {
        if (!weapon || !weapon->allowWeaponGroupAssignment) continue;
        const auto& names = weapon->assignedGroupNames;
        // Weapon names are compared as they stand, so case and blanks count here, unlike for
        // abilities.
        if (Holds(weapon->assignedGroupIDs, groupID) || std::find(names.begin(), names.end(), groupName) != names.end())
            members.push_back(weapon);
    }
    return members;
}

// ---------------------------------------------------------------- graphic pool and graphic

engine::GameObject* AbilityGroup::CreateAbilityGroupEnableObjects(bool CreateOne) {
    engine::GameObject* graphic = abilityGroupEnableGraphic.GameObject();
    if (!useAbilityGroupEnableAesthetics || !graphic) return nullptr;
    // The starting pool grows with the display time: a duration of 2.5 gives 6 copies, while 40
    // gives 43 and is cut to 10. A negative result gives none.
    const float wanted = std::ceil(abilityGroupEnableAestheticDuration + 3.0f);
    const int count = CreateOne ? 1 : wanted > 0.0f ? std::min(kMaxStartingGraphicCopies, int(wanted)) : 0;
    engine::GameObject* sub = abilityGroupEnableSubGraphic.GameObject();
    engine::GameObject* last = nullptr;
    for (int i = 0; i < count; ++i) {
        last = CopyNamed(*graphic);
        if (sub) {
            engine::GameObject* child = CopyNamed(*sub);
            engine::Transform* at = last->transform();
            // The child is placed on the copy before being attached to it, so the two start at the
            // same spot.
            child->transform()->SetPositionAndRotation(at->position(), at->rotation());
            child->transform()->SetParent(at);
        }
        QOR_Utilities::PoolObject(last);
        abilityGroupEnablePool.push_back(last);
    }
    // When one copy is asked for, this is that copy; it is null when none was made.
    return last;
}

void AbilityGroup::ClearObjectPools() {
    // Copies already destroyed elsewhere yield null and are skipped.
    for (const engine::Ref<engine::GameObject>& copy : abilityGroupEnablePool)
        if (engine::GameObject* live = copy.get()) engine::Destroy(live);
    abilityGroupEnablePool.clear();
    activeEnableAbilitiesGraphic = nullptr;
}

engine::Routine AbilityGroup::ActivateGraphic(EntityPtr Originator, AbilityGroupGraphicType GraphicType) {
    const std::shared_ptr<AbilityGroup> keep = Self();
    if (!Originator) co_return;
    engine::GameObject* idle = nullptr;
    // An inactive copy counts as free. The loop runs to the end, so the last free one is used.
    for (const engine::Ref<engine::GameObject>& copy : abilityGroupEnablePool)
        if (copy && !copy->activeSelf()) idle = copy.get();
    // With every copy in use the pool grows by one. The result is still null when aesthetics are
    // off or no graphic is set.
    if (!idle) idle = CreateAbilityGroupEnableObjects(true);
    if (!idle) co_return;
    // The copy can be destroyed during the delay, for instance by ClearObjectPools, so it is held
    // by a reference that is tested again after the wait.
    const engine::Ref<engine::GameObject> shown = idle;
    activeEnableAbilitiesGraphic = shown;
    if (abilityGroupEnableAestheticDelay > 0.0f) co_await engine::WaitForSeconds{abilityGroupEnableAestheticDelay};
    if (!shown) co_return;
    // Placing comes after the delay and so uses the position settings as they are then.
    GraphicPlacer{.startPosition = abilityGroupEnableStartPosition,
                  .auxiliarySoftTarget = abilityGroupEnablePositionAuxiliarySoftTarget,
                  .onObject = &abilityGroupEnablePositionOnObject,
                  .onTag = abilityGroupEnablePositionOnTag,
                  .offset = abilityGroupEnableAestheticsPositionOffset,
                  .forwardOffset = abilityGroupEnableAestheticsPositionForwardOffset,
                  .rightOffset = abilityGroupEnableAestheticsPositionRightOffset,
                  .graphicName = engine::EnumNames<AbilityGroupGraphicType>::names[static_cast<int>(GraphicType)]}
        .Place(*Originator, *shown);
    if (abilityGroupEnableAestheticDuration != 0.0f)
        QOR_Utilities::Host(QOR_Utilities::PoolObjectAfterDuration(shown, abilityGroupEnableAestheticDuration));
}

// ---------------------------------------------------------------- animations

void AbilityGroup::StartAnimationRunner(AbilityGroupAnimationState State, QOR_AnimationsRunner* AnimationRunner) {
    engine::AnimationClip* clip = abilityGroupEnableAnimationRunnerClip.AnimationClip();
    // A missing clip or runner makes this a no-op, so callers need not check for them.
    if (State != AbilityGroupAnimationState::AbilityGroupEnable || !clip || !AnimationRunner) return;
    AnimationRunner->StartAnimation(clip, abilityGroupEnableAnimationRunnerClipDelay,
                                    abilityGroupEnableAnimationRunnerClipSpeed, nullptr, true, true, false, nullptr);
}

void AbilityGroup::EndAnimationRunner(AbilityGroupAnimationState State, QOR_AnimationsRunner* AnimationRunner,
                                      float Delay) {
    engine::AnimationClip* clip = abilityGroupEnableAnimationRunnerClip.AnimationClip();
    if (State == AbilityGroupAnimationState::AbilityGroupEnable && clip && AnimationRunner)
        AnimationRunner->EndAnimation(clip, Delay);
}

void AbilityGroup::StartAnimation(AbilityGroupAnimationState State, engine::Animator* Animator) {
    if (State != AbilityGroupAnimationState::AbilityGroupEnable) return;
    // The on value is passed as text along with the parameter type; EndAnimation does the same
    // with the off value.
    QOR_AnimatorParameter::Start(Animator, abilityGroupEnableAnimatorParameter, abilityGroupEnableAnimatorParameterType,
                                 abilityGroupEnableAnimatorOnValue);
}

void AbilityGroup::EndAnimation(AbilityGroupAnimationState State, engine::Animator* Animator) {
    if (State != AbilityGroupAnimationState::AbilityGroupEnable) return;
    QOR_AnimatorParameter::End(Animator, abilityGroupEnableAnimatorParameter, abilityGroupEnableAnimatorParameterType,
                               abilityGroupEnableAnimatorOffValue);
}

}  // namespace QORToolkit
