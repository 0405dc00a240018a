#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "engine/schedule/routine.h"

namespace com::quillon::games {

class tqThirdPersonController;
class tqThirdPersonInput;

// Turns a fast fall about to hit the ground into a roll that takes no fall damage: by itself
// through the motor's air control (`autoAction`), or on the roll input while it could start.
class tqLandingRoll : public engine::Behaviour {
public:
    float maxActionGroundDistance = 2.5f;
    bool autoAction = true;
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;
    float stamina = 50.0f;
    float staminaRecoveryDelay = 2.5f;
    engine::SceneEvent<> OnStartAction;
    engine::SceneEvent<> OnFinishAction;

    template <class F> void Fields(F& f) {
        f("maxActionGroundDistance", maxActionGroundDistance);
        f("autoAction", autoAction);
        f("noDamageWhileAction", noDamageWhileAction);
        f("noActiveRagdollWhileAction", noActiveRagdollWhileAction);
        f("stamina", stamina);
        f("staminaRecoveryDelay", staminaRecoveryDelay);
        f("OnStartAction", OnStartAction);
        f("OnFinishAction", OnFinishAction);
    }

    template <class M> static void Methods(M& m) { m("FinishAction", &tqLandingRoll::FinishAction); }

    bool isAvailable = false;
    bool isOnAction = false;
    bool isActionAvailable = false;

    void Start() override;
    void Update() override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    virtual bool LandingRollConditions();
    virtual void CheckChainedAction() {}
    virtual void StartAction();
    // The roll animation's end.
    virtual void FinishAction();
    bool IsOnAction() const { return isOnAction; }

private:
    engine::Routine StartRoutine();
    void OnFixedUpdate();

    engine::Ref<tqThirdPersonController> cc_;
    engine::Ref<tqThirdPersonInput> input_;
    bool rollStateSeen_ = false;
};

}  // namespace com::quillon::games
