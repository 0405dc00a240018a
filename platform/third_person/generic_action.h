#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "platform/third_person/third_person_input.h"
#include "platform/third_person/trigger_generic_action.h"

namespace third_person {

// Plays the scripted actions of the trigger volumes the character stands in: the nearest
// becomes current; its input (or its auto start) plays its animation as a custom action.
class GenericAction : public engine::Behaviour {
public:
    // No trigger is taken up while set.
    bool lockTriggerEvents = false;

    std::vector<engine::Ref<TriggerGenericAction>> triggerActions;
    engine::Ref<TriggerGenericAction> triggerAction;
    bool isPlayingAnimation = false;

    engine::Event<TriggerGenericAction*> onEnterTriggerAction;
    engine::Event<TriggerGenericAction*> onStartAction;
    engine::Event<TriggerGenericAction*> onEndAction;

    template <class F> void Fields(F& f) { f("lockTriggerEvents", lockTriggerEvents); }

    ThirdPersonInput* tpInput() const { return tpInput_.get(); }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void CheckForTriggerAction();
    virtual void TriggerActionInput();
    virtual bool CanPerformAction();
    virtual void TriggerAnimation();
    virtual void EndAction();

protected:
    TriggerGenericAction* Nearest();
    void CheckEnd();

    engine::Ref<ThirdPersonInput> tpInput_;
    bool animationStarted_ = false;
};

}  // namespace third_person
