#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "platform/third_person/third_person_camera_state_list.h"

namespace third_person {

// Follows the character from behind at the distance, height, side offset and field of view
// of its current named state; a change of state blends at the state's smoothing or jumps.
class ThirdPersonCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mainTarget;
    engine::Ref<ThirdPersonCameraStateList> CameraStateList;
    std::string startState = "Default";

    template <class F> void Fields(F& f) {
        f("mainTarget", mainTarget);
        f("CameraStateList", CameraStateList);
        f("startState", startState);
    }

    // The values the camera shows now, and the state they blend toward.
    const ThirdPersonCameraState& currentState() const { return current_; }
    const ThirdPersonCameraState& targetState() const { return target_; }
    const std::string& currentStateName() const { return target_.Name; }
    float mouseX() const { return mouseX_; }
    float mouseY() const { return mouseY_; }

    void Start() override;
    void LateUpdate() override;

    void SetMainTarget(engine::Transform* target);
    // Moves to the named state; an unknown name logs once and keeps the current one.
    void ChangeState(const std::string& stateName, bool smooth);
    // Behind the character again, level.
    void ResetAngle();
    void RotateCamera(float x, float y);
    // Places the camera for this frame.
    void CameraMovement(float deltaTime);

private:
    void Blend(float deltaTime);

    ThirdPersonCameraState current_;
    ThirdPersonCameraState target_;
    bool smoothing_ = false;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
    std::string lastUnknown_;
};

}  // namespace third_person
