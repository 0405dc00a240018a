#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/scene_event.h"
#include "platform/third_person/third_person_input.h"

namespace third_person {

// Where the character hangs on a wall.
struct ClimbDragInfo {
    bool inDrag = false;
    engine::Vector3 normal{0.0f, 0.0f, -1.0f};
    engine::Vector3 position{0.0f};
};

// Climbing walls of the climbable layers: the climb input at a wall hangs the character on
// it; the move input climbs along it; climbing past the top of the wall climbs up onto it;
// the climb-jump input leaps off it; the exit input, or a side or bottom end, lets go.
class ClimbAction : public engine::Behaviour {
public:
    engine::LayerMask climbLayer{1 << 9};
    InputBinding enterInput{"E"};
    InputBinding exitInput{"Space"};
    InputBinding climbJumpInput{"LeftShift"};
    // The leap off the wall: away from it and up, in metres per second.
    float climbJumpBackSpeed = 4.0f;
    float climbJumpUpSpeed = 5.0f;
    float climbSpeed = 2.0f;
    // How far ahead of the chest a wall can be taken.
    float wallDistance = 0.8f;
    float handIKSmooth = 6.0f;
    engine::SceneEvent<> onEnterClimb;
    engine::SceneEvent<> onExitClimb;
    engine::SceneEvent<> onClimbUp;
    engine::SceneEvent<> onClimbJump;

    template <class F> void Fields(F& f) {
        f("climbLayer", climbLayer);
        f("enterInput", enterInput);
        f("exitInput", exitInput);
        f("climbJumpInput", climbJumpInput);
        f("climbJumpBackSpeed", climbJumpBackSpeed);
        f("climbJumpUpSpeed", climbJumpUpSpeed);
        f("climbSpeed", climbSpeed);
        f("wallDistance", wallDistance);
        f("handIKSmooth", handIKSmooth);
        f("onEnterClimb", onEnterClimb);
        f("onExitClimb", onExitClimb);
        f("onClimbUp", onClimbUp);
        f("onClimbJump", onClimbJump);
    }

    ClimbDragInfo dragInfo;
    // 0 to 1: how far the hands reach for the wall.
    float handIKWeight = 0.0f;
    // The vertical input of the last climbing frame.
    float oldInput = 0.0f;

    ThirdPersonInput* tpInput() const { return tpInput_.get(); }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    virtual void EnterClimb();
    virtual void ExitClimb();
    virtual void ClimbHandIK();
    // Onto the top of the wall when climbing up past its edge; false when there is no top.
    virtual bool ClimbUp();
    virtual void ClimbJump();
    // A climbable wall in front of the chest.
    bool CheckWall(engine::Vector3& point, engine::Vector3& normal) const;

protected:
    engine::Ref<ThirdPersonInput> tpInput_;
};

}  // namespace third_person
