// The controller's ability groups: look-ups, switching by ID or name, points, displays, the
// per-frame watch and the start-up.
#include <algorithm>

#include "combat/controller/qor_controller.h"

namespace QORToolkit {

// Returns the first group with the ID, so a later group with the same ID is not reachable this
// way. Empty slots are skipped, and null means no match; the methods below that switch or adjust a
// group then do nothing.
AbilityGroupPtr QOR_Controller::FindAbilityGroup(int AbilityGroupID) {
    for (const AbilityGroupPtr& group : AbilityGroups)
        if (group && group->groupID == AbilityGroupID) return group;
    return nullptr;
}

AbilityGroupPtr QOR_Controller::FindAbilityGroup(const std::string& AbilityGroupName) {
    for (const AbilityGroupPtr& group : AbilityGroups)
        if (group && group->groupName == AbilityGroupName) return group;
    return nullptr;
}

void QOR_Controller::ShowAbilityGroupsGUI(bool Enabled) {
    for (const AbilityGroupPtr& group : AbilityGroups)
        if (group) group->ShowAbilityGroupGUI(Enabled);
}

void QOR_Controller::AdjustAbilityGroupsEnablePoints(int GroupID, float AdjustmentValue) {
    if (const AbilityGroupPtr group = FindAbilityGroup(GroupID)) group->AdjustEnableGroupPoints(AdjustmentValue);
}

void QOR_Controller::ToggleAbilityGroup(int GroupID, bool Enabled) {
    if (const AbilityGroupPtr group = FindAbilityGroup(GroupID)) group->ToggleOnOff(meEntity, Enabled);
}

void QOR_Controller::ToggleAbilityGroup(const std::string& GroupName, bool Enabled) {
    if (const AbilityGroupPtr group = FindAbilityGroup(GroupName)) group->ToggleOnOff(meEntity, Enabled);
}

// Starts the group's routine without waiting for it, so members may still be changing when this
// returns. The same holds for DisableAbilityGroup.
void QOR_Controller::EnableAbilityGroup(int AbilityGroupID) {
    if (const AbilityGroupPtr group = FindAbilityGroup(AbilityGroupID))
        StartCoroutine(group->EnableAllAbilitiesAndWeapons(meEntity, false));
}

void QOR_Controller::DisableAbilityGroup(int AbilityGroupID) {
    if (const AbilityGroupPtr group = FindAbilityGroup(AbilityGroupID))
        StartCoroutine(group->DisableAllAbilitiesAndWeapons(meEntity, 0.0f));
}

// The group is removed from the list without being switched off first, so its members keep their
// current state. When no group has the name, the look-up gives null and no existing group is
// removed; deleting by ID works the same way.
void QOR_Controller::DeleteAbilityGroup(const std::string& GroupName) {
    std::erase(AbilityGroups, FindAbilityGroup(GroupName));
}

void QOR_Controller::DeleteAbilityGroup(int GroupID) { std::erase(AbilityGroups, FindAbilityGroup(GroupID)); }

// A group deleted by its own switching leaves the list while it is walked, so a copy is walked.
void QOR_Controller::AbilityGroupWatcher() {
    for (const AbilityGroupPtr& group : std::vector<AbilityGroupPtr>(AbilityGroups))
        if (group) group->GroupHandler(meEntity);
}

// A reload switches each enabled group off and on again, so its members and aesthetics return.
engine::Routine QOR_Controller::SetupAbilityGroups(bool InitialSetup) {
    // This walk can be suspended at a co_await, and the list may change meanwhile; the copy keeps
    // the iteration valid.
    for (const AbilityGroupPtr& group : std::vector<AbilityGroupPtr>(AbilityGroups)) {
        if (!group) continue;
        if (InitialSetup) {
            // At the first set-up the routines are started side by side and not awaited. A group
            // with both flags set has its enabling started before its disabling.
            if (group->enableGroupOnStart) StartCoroutine(group->EnableAllAbilitiesAndWeapons(meEntity, false));
            if (group->disableGroupOnStart) StartCoroutine(group->DisableAllAbilitiesAndWeapons(meEntity, 0.0f));
        } else if (group->groupEnabled) {
            // Both steps are awaited, so the disabling has finished before the enabling begins,
            // and one group is done before the next is touched. Groups that were off stay off.
            co_await group->DisableAllAbilitiesAndWeapons(meEntity, 0.0f);
            co_await group->EnableAllAbilitiesAndWeapons(meEntity, false);
        }
        StartCoroutine(group->AdjustGroupPointsOverTime(meEntity));
    }
}

}  // namespace QORToolkit
