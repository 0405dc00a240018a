/*
 * Declares the crosshair component with its scene settings, its public aim state and the
 * references that placing and resizing rely on. Start and Init prepare it before the aim calls.
 * The placing methods do not look at isAimActive, so showing and hiding is left to listeners of
 * the aim events.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/rect_transform.h"
#include "platform/third_person/third_person_controller.h"

namespace com::quillon::games {

// The rope's aiming marks on a screen canvas: shown while the hero aims, reporting a valid or
// invalid target through events, and growing a little while the hero or the camera moves.
class tqScreenCrosshair : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> aimCenter;
    engine::Ref<engine::RectTransform> aimTarget;
    engine::Ref<engine::GameObject> validTarget;
    engine::Ref<engine::GameObject> invalidTarget;
    // When set, the centre mark is moved along with the target mark to the aimed point.
    bool aimCenterToTarget = false;
    bool scaleAimWithMovement = true;
    float scaleWithMovement = 2.0f;
    float smothChangeScale = 2.0f;
    // One threshold for the movement input's length and for each mouse axis; a value has to exceed
    // it, so exactly 0.1 still counts as standing still.
    float movementSensitity = 0.1f;
    engine::SceneEvent<> onEnableAim;
    engine::SceneEvent<> onDisableAim;
    engine::SceneEvent<> onCheckvalidAim;
    engine::SceneEvent<> onCheckInvalidAim;

    template <class F> void Fields(F& f) {
        // These strings are the keys used in scene data, so respelling one would cut existing
        // scenes off from its field.
        f("aimCenter", aimCenter);
        f("aimTarget", aimTarget);
        f("validTarget", validTarget);
        f("invalidTarget", invalidTarget);
        f("aimCenterToTarget", aimCenterToTarget);
        f("scaleAimWithMovement", scaleAimWithMovement);
        f("scaleWithMovement", scaleWithMovement);
        f("smothChangeScale", smothChangeScale);
        f("movementSensitity", movementSensitity);
        f("onEnableAim", onEnableAim);
        f("onDisableAim", onDisableAim);
        f("onCheckvalidAim", onCheckvalidAim);
        f("onCheckInvalidAim", onCheckInvalidAim);
    }

    bool isAimActive = false;
    // Starts true, so a first valid point raises no event.
    bool isValid = true;

    void Start() override;

    void Init(third_person::ThirdPersonController* controller);
    void SetActiveAim(bool value);
    void SetAimToCenter(bool validPoint);
    void SetAimToWordPosition(const engine::Vector3& wordPosition, bool validPoint);

private:
    // Reports a change of validity; false when nothing changed.
    bool ChangeValidity(bool validPoint);
    bool Moving() const;
    void Resize(engine::RectTransform& mark, engine::Vector2 size, bool moving);

    // May be null; then only mouse motion makes the marks grow.
    engine::Ref<third_person::ThirdPersonController> controller_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::RectTransform> canvas_;
    engine::Vector2 centerSize_{0.0f};
    engine::Vector2 targetSize_{0.0f};
};

}  // namespace com::quillon::games
