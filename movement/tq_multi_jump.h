#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "engine/schedule/routine.h"
#include "movement/eph_types.h"
#include "platform/third_person/input_binding.h"

namespace com::quillon::games {

class tqThirdPersonController;
class tqThirdPersonInput;

// Jumps again in the air: one jump from the ground and more up to `maxJumpCount`, counted
// again from 0 on landing. Once a hero carries it, jumping is its business, not the package's.
class tqMultiJump : public engine::Behaviour {
public:
    third_person::InputBinding jumpInput{"Space", "X"};
    IntOrigin maxJumpCount{3, 0};
    float jumpInputDealy = 0.1f;
    engine::SceneEvent<int> OnMultiJump;
    bool debugMode = false;
    bool allowFromCrouch = true;
    bool allowFromWaterSurface = true;

    template <class F> void Fields(F& f) {
        f("jumpInput", jumpInput);
        f("maxJumpCount", maxJumpCount);
        f("jumpInputDealy", jumpInputDealy);
        f("OnMultiJump", OnMultiJump);
        f("debugMode", debugMode);
        f("allowFromCrouch", allowFromCrouch);
        f("allowFromWaterSurface", allowFromWaterSurface);
    }

    bool isAvailable = false;
    bool canStartAction = false;
    float jumpInputDealyTimestamp = 0.0f;

    void Start() override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    virtual void MultiJumpInput();
    virtual bool MultiJumpConditions();
    virtual void CheckChainedAction();
    void Jump();
    // Warns, with `debugMode`, of the first rule that refuses a jump now.
    void DebugMultiJumpCondition();

private:
    engine::Routine StartRoutine();
    void OnUpdate();
    bool OnWaterSurface() const;

    engine::Ref<tqThirdPersonController> cc_;
    engine::Ref<tqThirdPersonInput> input_;
};

}  // namespace com::quillon::games
