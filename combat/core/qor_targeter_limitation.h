#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace QORToolkit {

class QOR_IEntity;

// Caps how many targeters carrying given tags may target an entity at once; priority
// targeters may always target it, and the lists may be forgotten periodically.
class TargeterLimitation {
public:
    bool enableTargeterLimit = true;
    std::vector<std::string> targeterTags;
    int maxNumberOfTargeters = 2;
    bool enableCurrentTargeterResets = false;
    float resetCurrentTargetersInterval = 40.0f;
    std::vector<engine::Ref<engine::GameObject>> currentTargeters;  // oldest first
    std::vector<engine::Ref<engine::GameObject>> priorityTargeters;
    float lastResetTime = 0.0f;

    template <class F> void Fields(F& f) {
        f("enableTargeterLimit", enableTargeterLimit);
        f("targeterTags", targeterTags);
        f("maxNumberOfTargeters", maxNumberOfTargeters);
        f("enableCurrentTargeterResets", enableCurrentTargeterResets);
        f("resetCurrentTargetersInterval", resetCurrentTargetersInterval);
    }

    bool CanBeTargetedBy(engine::GameObject* Targeter);
    bool IsAtTargeterLimit();
    bool ContainsTargeter(engine::GameObject* TargeterObj) const;
    void CurrentTargetersCleaner();
    bool AddPriorityTargeter(QOR_IEntity& Originator, engine::GameObject* TargeterObj);
    bool AddTargeter(QOR_IEntity& Originator, engine::GameObject* TargeterObj);
    void RemoveTargeter(engine::GameObject* TargeterObj);
    void ResetCurrentTargeters();
    // The rule concerns the targeter: it carries one of the rule's tags, as the originator converts them.
    bool AppliesTo(QOR_IEntity& Originator, engine::GameObject* Targeter) const;

private:
    bool IsPriorityTargeter(engine::GameObject* TargeterObj) const;
};

}  // namespace QORToolkit
