#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "platform/third_person/input_binding.h"
#include "platform/third_person/third_person_camera.h"
#include "platform/third_person/third_person_controller.h"

namespace third_person {

// Reads the touch-input layer for the character on its object and drives it: the moves
// each frame, the motor each physics step, and the camera's state. Actions hook in
// through `onUpdate` and `onFixedUpdate`, raised after the input's own work.
class ThirdPersonInput : public engine::Behaviour {
public:
    std::string horizontalInput = "Horizontal";
    std::string verticalInput = "Vertical";
    InputBinding sprintInput{"LeftShift"};
    InputBinding crouchInput{"C"};
    InputBinding strafeInput{"Tab"};
    InputBinding jumpInput{"Space"};
    InputBinding rollInput{"Q"};
    std::string rotateCameraXInput = "Mouse X";
    std::string rotateCameraYInput = "Mouse Y";
    // The input leaves the camera alone.
    bool ignoreTpCamera = false;
    bool lockCameraInput = false;

    template <class F> void Fields(F& f) {
        f("horizontalInput", horizontalInput);
        f("verticalInput", verticalInput);
        f("sprintInput", sprintInput);
        f("crouchInput", crouchInput);
        f("strafeInput", strafeInput);
        f("jumpInput", jumpInput);
        f("rollInput", rollInput);
        f("rotateCameraXInput", rotateCameraXInput);
        f("rotateCameraYInput", rotateCameraYInput);
        f("ignoreTpCamera", ignoreTpCamera);
        f("lockCameraInput", lockCameraInput);
    }

    // The basic inputs (move, sprint, crouch, strafe, jump, roll) are ignored.
    bool lockInput = false;
    // Only the move input is held at rest.
    bool lockMoveInput = false;
    // A camera state asked for by a script wins over the automatic ones while set.
    bool changeCameraState = false;
    std::string customCameraState;
    bool smoothCameraState = true;

    engine::Event<> onUpdate;
    engine::Event<> onFixedUpdate;
    engine::Event<> onLateUpdate;

    ThirdPersonController* cc() const { return cc_.get(); }
    ThirdPersonCamera* tpCamera() const { return tpCamera_.get(); }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    virtual void InputHandle();
    virtual void MoveInput();
    virtual void CameraInput();
    virtual void UpdateCameraStates();
    virtual void SprintInput();
    virtual void CrouchInput();
    virtual void StrafeInput();
    virtual void JumpInput();
    virtual bool JumpConditions();
    virtual void RollInput();
    virtual bool RollConditions();
    virtual void SetLockBasicInput(bool value);
    virtual void SetLockAllInput(bool value);
    void SetLockMoveInput(bool value) { lockMoveInput = value; }
    void SetLockCameraInput(bool value) { lockCameraInput = value; }

    // Asks the camera for a state until `ResetCameraState`.
    void ChangeCameraState(const std::string& cameraState, bool useLerp = true);
    void ResetCameraState();
    void ResetCameraAngle();
    void SetStrafeLocomotion(bool value);
    // Finds the scene's camera and gives it the character to follow.
    void FindCamera();

protected:
    bool Ready();

    engine::Ref<ThirdPersonController> cc_;
    engine::Ref<ThirdPersonCamera> tpCamera_;
    bool lockAllInput_ = false;

private:
    bool badInputReported_ = false;
};

}  // namespace third_person
