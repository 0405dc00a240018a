/*
 * Keeps the two lists behind one targeting rule: the targeters now tracked, oldest first, and
 * those marked as priority. The add methods first ask AppliesTo whether the rule concerns the
 * object, then update the lists. CanBeTargetedBy reads both lists without asking AppliesTo, so the
 * caller has to know that the rule applies. Reset and removal touch both lists together.
 */
#include "combat/core/qor_targeter_limitation.h"

#include <algorithm>

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

using List = std::vector<engine::Ref<engine::GameObject>>;

bool Holds(const List& list, engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == object; });
}

void RemoveFirst(List& list, engine::GameObject* object) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == object; });
    if (it != list.end()) list.erase(it);
}

void RemoveFirstOther(List& list, engine::GameObject* object) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() != object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

bool TargeterLimitation::AppliesTo(QOR_IEntity& Originator, engine::GameObject* Targeter) const {
    return QOR_Utilities::ObjectHasTag(Targeter, QOR_Utilities::ConvertTags(Originator, targeterTags));
}

void TargeterLimitation::CurrentTargetersCleaner() {
    // Drops at most one entry per call: with a limit of 2 and three tracked, the oldest goes and
    // two stay.
    if (static_cast<int>(currentTargeters.size()) > maxNumberOfTargeters)
        currentTargeters.erase(currentTargeters.begin());
}

bool TargeterLimitation::IsAtTargeterLimit() {
    // This query changes the list, as it trims before it counts.
    CurrentTargetersCleaner();
    return static_cast<int>(currentTargeters.size()) >= maxNumberOfTargeters;
}

bool TargeterLimitation::ContainsTargeter(engine::GameObject* TargeterObj) const {
    return Holds(currentTargeters, TargeterObj);
}

bool TargeterLimitation::IsPriorityTargeter(engine::GameObject* TargeterObj) const {
    return Holds(priorityTargeters, TargeterObj);
}

bool TargeterLimitation::CanBeTargetedBy(engine::GameObject* Targeter) {
    // The limit check runs first, so a targeter it has just trimmed is no longer found by
    // ContainsTargeter.
    return !IsAtTargeterLimit() || ContainsTargeter(Targeter) || IsPriorityTargeter(Targeter);
}

bool TargeterLimitation::AddPriorityTargeter(QOR_IEntity& Originator, engine::GameObject* TargeterObj) {
    if (!AppliesTo(Originator, TargeterObj)) return false;
    if (IsPriorityTargeter(TargeterObj)) return true;
    // The object is not in the list here, so the entry dropped from a full list is its oldest.
    if (static_cast<int>(priorityTargeters.size()) == maxNumberOfTargeters)
        RemoveFirstOther(priorityTargeters, TargeterObj);
    priorityTargeters.emplace_back(TargeterObj);
    return true;
}

// A priority targeter at the limit takes the place of the oldest other targeter.
bool TargeterLimitation::AddTargeter(QOR_IEntity& Originator, engine::GameObject* TargeterObj) {
    if (!AppliesTo(Originator, TargeterObj)) return false;
    // With a limit of 2, tracked {A, B} and priority {C}, adding C uses up its mark and drops A,
    // which leaves {B, C}.
    if (IsPriorityTargeter(TargeterObj) && IsAtTargeterLimit()) {
        RemoveFirst(priorityTargeters, TargeterObj);
        RemoveFirstOther(currentTargeters, TargeterObj);
    }
    if (ContainsTargeter(TargeterObj)) return false;
    currentTargeters.emplace_back(TargeterObj);
    return true;
}

void TargeterLimitation::RemoveTargeter(engine::GameObject* TargeterObj) {
    RemoveFirst(priorityTargeters, TargeterObj);
    RemoveFirst(currentTargeters, TargeterObj);
}

void TargeterLimitation::ResetCurrentTargeters() {
    // An elapsed time equal to the interval does reset. The first interval counts from time 0.
    if (!enableCurrentTargeterResets || engine::Time::time - lastResetTime < resetCurrentTargetersInterval) return;
    currentTargeters.clear();
    priorityTargeters.clear();
    lastResetTime = engine::Time::time;
}

}  // namespace QORToolkit
