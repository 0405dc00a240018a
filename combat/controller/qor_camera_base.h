#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace QORToolkit {

class QOR_Controller;

// The toolkit's follow rig: it follows a character, turns with the mouse or right stick within a
// vertical limit, zooms over the shoulder while a key is held, faces the character's hard target
// and holds its vertical turn while an ability waits for a target pick.
class QOR_CameraBase : public engine::Behaviour {
public:
    // Past this the zoom stops easing in and sits on its point.
    static constexpr float kZoomSnapTime = 0.4f;
    // The spine bends by the vertical angle over this.
    static constexpr float kSpineBendDivisor = 3.5f;

    float cameraFollowSpeed = 120.0f;
    engine::Ref<engine::GameObject> followTarget;
    engine::Vector3 followTargetOffset{0.0f};
    float inputSensitivity = 5.0f;
    float clampAngle = 15.0f;
    bool invertYAxis = true;
    bool FPSMode = false;
    engine::Vector3 zoomTargetOffset{0.0f};
    platform::KeyCode zoomKey = platform::KeyCode::None;
    float zoomInSpeed = 13.0f;
    float zoomClampAngle = 30.0f;
    engine::Ref<engine::GameObject> lockOnTarget;
    engine::Vector3 lockOnTargetOffset{0.0f};
    bool enableQORIntegration = false;
    bool hideLockMouse = true;
    bool enableRotation = true;
    std::string rotationButton = "Look";
    bool rotationOnMouseHold = false;
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::Transform> meTransform;
    engine::Ref<engine::Transform> meSpine;
    engine::Ref<engine::Transform> meHead;
    float currentYRot = 0.0f;
    float currentXRot = 0.0f;
    bool enableYRotation = true;
    float zoomStartTime = 0.0f;
    engine::Ref<QOR_Controller> followTargetQOR;

    template <class F> void Fields(F& f) {
        f("cameraFollowSpeed", cameraFollowSpeed);
        f("followTarget", followTarget);
        f("followTargetOffset", followTargetOffset);
        f("inputSensitivity", inputSensitivity);
        f("clampAngle", clampAngle);
        f("invertYAxis", invertYAxis);
        f("FPSMode", FPSMode);
        f("zoomTargetOffset", zoomTargetOffset);
        f("zoomKey", zoomKey);
        f("zoomInSpeed", zoomInSpeed);
        f("zoomClampAngle", zoomClampAngle);
        f("lockOnTarget", lockOnTarget);
        f("lockOnTargetOffset", lockOnTargetOffset);
        f("enableQORIntegration", enableQORIntegration);
        f("hideLockMouse", hideLockMouse);
        f("enableRotation", enableRotation);
        f("rotationButton", rotationButton);
        f("rotationOnMouseHold", rotationOnMouseHold);
        f("Cam", Cam);
        f("meHead", meHead);
    }

    // The head bone's object in first-person mode when the head is known, else `followTarget`.
    engine::GameObject* FollowTarget() const;
    void FollowTarget(engine::GameObject* Value) { followTarget = Value; }
    void SetFollowTarget(engine::GameObject* NewFollowTarget);
    void ClearFollowTarget();
    // Also the handler of the followed character's target-set event: none releases the lock.
    void SetLockOnTarget(engine::GameObject* NewLockOnTarget);
    void ClearLockOnTarget();
    void IntegrateWithQOR();
    void QORAbilityBeforeTargetToggleHandler(int AbilityID, bool Enabled);
    bool IsInputAvailable(const std::string& InputName) const;
    bool InZoomMode();
    void RotateCamera();
    void MoveCamera();
    void LockOnTargetHandler();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void BendSpine();
    void Unsubscribe();
    // Angles from the rig's local rotation: yaw to X, pitch to Y.
    void TakeAnglesFrom(const engine::Transform& From);

    // The bend last laid on the spine: the animator does not pose the bones again each frame,
    // so a new bend replaces it instead of piling on.
    engine::Quaternion spineBend{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace QORToolkit
