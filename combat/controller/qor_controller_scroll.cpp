// Scroll abilities: the one held ready, switching forward, backward or straight to one, the
// groups linked to it, the start-up and the per-frame scroll keys.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"

namespace QORToolkit {

namespace {

bool EnabledScroll(const AbilityPtr& Ability) { return Ability && Ability->IsAnEnabledScrollAbility(); }

bool Holds(const std::vector<int>& IDs, int ID) { return std::find(IDs.begin(), IDs.end(), ID) != IDs.end(); }

}  // namespace

int QOR_Controller::ScrollAbilityCount() {
    const AbilityList& abilities = CurrentAbilities();
    return static_cast<int>(std::count_if(abilities.begin(), abilities.end(), EnabledScroll));
}

void QOR_Controller::EquipScrollAbility(int AbilityID) {
    if (EnabledScroll(FindAbility(AbilityID))) StartCoroutine(JumpToScrollAbility(AbilityID));
}

void QOR_Controller::EquipScrollAbility(const std::string& AbilityName) {
    if (const AbilityPtr ability = FindAbility(AbilityName); EnabledScroll(ability))
        StartCoroutine(JumpToScrollAbility(ability->abilityID));
}

void QOR_Controller::EquipNextScrollAbility(bool ActivateAesthetic) {
    StartCoroutine(NextScrollAbility(ActivateAesthetic));
}

void QOR_Controller::EquipPreviousScrollAbility(bool ActivateAesthetic) {
    StartCoroutine(PreviousScrollAbility(ActivateAesthetic));
}

// The new ability is current before the first wait, so the later of two requests decides.
engine::Routine QOR_Controller::JumpToScrollAbility(int AbilityID) {
    const AbilityPtr old = CurrentScrollAbility();
    const AbilityPtr chosen = FindAbility(AbilityID);
    if (!EnabledScroll(chosen) || chosen == old) co_return;
    CurrentScrollAbility(chosen);
    co_await SwapScrollAbilities(old, chosen, true);
}

engine::Routine QOR_Controller::NextScrollAbility(bool ActivateAesthetic) { return StepScrollAbility(1, ActivateAesthetic); }

engine::Routine QOR_Controller::PreviousScrollAbility(bool ActivateAesthetic) {
    return StepScrollAbility(-1, ActivateAesthetic);
}

// A current ability no longer in the list is only taken down when stepping back; stepping on
// starts from the first.
engine::Routine QOR_Controller::StepScrollAbility(int Step, bool ActivateAesthetic) {
    if (ScrollAbilityCount() <= 1) co_return;
    const AbilityPtr old = CurrentScrollAbility();
    const AbilityList abilities = CurrentAbilities();
    const int count = static_cast<int>(abilities.size());
    const auto at = std::find(abilities.begin(), abilities.end(), old);
    const bool listed = old && at != abilities.end();
    if (Step < 0 && old && !listed) {
        co_await DisableScrollAbility(old, ActivateAesthetic);
        co_return;
    }
    int index = listed ? static_cast<int>(at - abilities.begin()) + Step : (Step > 0 ? 0 : count - 1);
    for (int visited = 0; visited < count; ++visited, index += Step) {
        const AbilityPtr& candidate = abilities[static_cast<std::size_t>(((index % count) + count) % count)];
        if (!EnabledScroll(candidate)) continue;
        CurrentScrollAbility(candidate);
        co_await SwapScrollAbilities(old, candidate, ActivateAesthetic);
        co_return;
    }
}

engine::Routine QOR_Controller::SwapScrollAbilities(AbilityPtr Old, AbilityPtr New, bool ActivateAesthetic) {
    const engine::Ref<QOR_Controller> self = this;
    co_await DisableScrollAbility(Old, ActivateAesthetic);
    if (!self) co_return;
    co_await EnableScrollAbility(New, ActivateAesthetic);
}

// Groups follow the ability current at this moment, not the one passed in. Only a group in the
// other state is switched: a group's switch sets scroll abilities up again, which would
// otherwise switch it back and forth without end.
void QOR_Controller::SwitchScrollLinkedGroups(bool Enable) {
    const AbilityPtr current = CurrentScrollAbility();
    if (!current) return;
    for (const AbilityGroupPtr& group : std::vector<AbilityGroupPtr>(AbilityGroups)) {
        if (!group || group->groupEnabled == Enable || !Holds(group->enableOnScrollAbilityIDsActivated, current->abilityID))
            continue;
        if (Enable && group->enableOnScrollAbilitiesEnabled) EnableAbilityGroup(group->groupID);
        if (!Enable && group->disableOnScrollAbilitiesDisabled) DisableAbilityGroup(group->groupID);
    }
}

engine::Routine QOR_Controller::EnableScrollAbility(AbilityPtr ScrollAbility, bool ActivateAesthetic) {
    if (!EnabledScroll(ScrollAbility)) co_return;
    SwitchScrollLinkedGroups(true);
    co_await ScrollAbility->InitialiseScrollAbility(meEntity, ActivateAesthetic);
}

engine::Routine QOR_Controller::DisableScrollAbility(AbilityPtr ScrollAbility, bool ActivateAesthetic) {
    return TakeDownScrollAbility(std::move(ScrollAbility), ActivateAesthetic, true);
}

engine::Routine QOR_Controller::TakeDownScrollAbility(AbilityPtr ScrollAbility, bool ActivateAesthetic,
                                                     bool SwitchGroups) {
    if (!ScrollAbility || !ScrollAbility->IsAScrollAbility()) co_return;
    if (SwitchGroups) SwitchScrollLinkedGroups(false);
    co_await ScrollAbility->DeinitializeScrollAbility(meEntity, ActivateAesthetic);
}

// The take-down of every scroll ability leaves the groups alone: the set-up is also run by the
// groups' own switching, and the set-up of the current one that follows decides for them.
engine::Routine QOR_Controller::SetupScrollAbilities() {
    const engine::Ref<QOR_Controller> self = this;
    if (ScrollAbilityCount() == 0) co_return;
    for (const AbilityPtr& ability : AbilityList(CurrentAbilities())) {
        if (!ability || !ability->IsAScrollAbility()) continue;
        co_await TakeDownScrollAbility(ability, false, false);
        if (!self) co_return;
    }
    if (!EnabledScroll(CurrentScrollAbility())) {
        const AbilityList& abilities = CurrentAbilities();
        const auto first = std::find_if(abilities.begin(), abilities.end(), EnabledScroll);
        if (first != abilities.end()) CurrentScrollAbility(*first);
    }
    if (inIdleMode)
        StartCoroutine(DisableScrollAbility(CurrentScrollAbility(), true));
    else
        StartCoroutine(EnableScrollAbility(CurrentScrollAbility(), playScrollAnimationOnEnable));
}

void QOR_Controller::CheckScrollAbilityKeyPress() {
    if (!CanActivateAbilitiesFromTriggers()) return;
    using Press = ControllerButtonPressState;
    const auto pressed = [this](Press State) { return ButtonPressed(State, ControllerButtonPressType::Press); };
    if (nextScroll && pressed(Press::NextScrollAbility)) EquipNextScrollAbility(true);
    if (previousScroll && pressed(Press::PreviousScrollAbility)) EquipPreviousScrollAbility(true);
    for (const AbilityPtr& ability : CurrentAbilities())
        if (EnabledScroll(ability) && ability->ScrollQuickKeyPressed()) {
            StartCoroutine(JumpToScrollAbility(ability->abilityID));
            return;
        }
}

// The ability's own disable hands over to the next enabled one; it stays current only as the last.
void QOR_Controller::DisableCurrentScrollAbility(bool MinNumberOfEnabledConstraint, int MinNumberOfEnabledToDisable) {
    if (MinNumberOfEnabledConstraint && ScrollAbilityCount() < MinNumberOfEnabledToDisable) return;
    if (const AbilityPtr current = CurrentScrollAbility()) DisableAbility(current->abilityID);
}

void QOR_Controller::SwapCurrentScrollAbility(int NewScrollAbilityID, bool MinNumberOfEnabledConstraint,
                                              int MinNumberOfEnabledToDisable) {
    if (EnabledScroll(FindAbility(NewScrollAbilityID))) return;
    const AbilityPtr current = CurrentScrollAbility();
    const bool disableOld =
        MinNumberOfEnabledConstraint && ScrollAbilityCount() >= MinNumberOfEnabledToDisable && current;
    EnableAbility(NewScrollAbilityID);
    EquipScrollAbility(NewScrollAbilityID);
    if (disableOld) DisableAbility(current->abilityID);
}

std::string QOR_Controller::GetScrollAbilityActivationKey() {
    if (activateCurrentScrollAbilityInputType == InputType::Button) return activateCurrentScrollAbilityButton;
    return platform::KeyCodeName(activateCurrentScrollAbilityKey);
}

}  // namespace QORToolkit
