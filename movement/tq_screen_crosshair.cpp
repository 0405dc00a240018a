/*
 * Places two aiming marks on a canvas and raises events when aiming or the target's validity
 * changes. Start records the marks' original sizes, and Init supplies the controller and the main
 * camera, without which SetAimToWordPosition cannot move a mark. Both placing methods pass through
 * ChangeValidity first, so listeners hear of a change even when no mark is moved.
 */
#include "movement/tq_screen_crosshair.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "movement/tq_time.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqScreenCrosshair);

void tqScreenCrosshair::Start() {
    canvas_ = GetComponent<engine::RectTransform>();
    // Resize scales from these recorded sizes; scaling from the current size would make the marks
    // grow without end.
    if (aimCenter) centerSize_ = aimCenter->sizeDelta;
    if (aimTarget) targetSize_ = aimTarget->sizeDelta;
}

void tqScreenCrosshair::Init(third_person::ThirdPersonController* controller) {
    controller_ = controller;
    camera_ = engine::Camera::main();
    isValid = true;
}

void tqScreenCrosshair::SetActiveAim(bool value) {
    if (value == isAimActive) return;
    isAimActive = value;
    if (!value) {
        onDisableAim.Invoke();
        return;
    }
    // Set without an event, so an invalid point right after enabling counts as a change and is
    // reported.
    isValid = true;
    onEnableAim.Invoke();
}

bool tqScreenCrosshair::ChangeValidity(bool validPoint) {
    if (validPoint == isValid) return false;
    isValid = validPoint;
    if (validPoint) {
        onCheckvalidAim.Invoke();
    } else {
        onCheckInvalidAim.Invoke();
    }
    return true;
}

void tqScreenCrosshair::SetAimToCenter(bool validPoint) {
    ChangeValidity(validPoint);
    if (!aimCenter || !aimTarget) return;
    aimTarget->anchoredPosition = aimCenter->anchoredPosition;
    aimTarget->sizeDelta = targetSize_;
}

// Camera motion counts by its size, to the left as to the right.
bool tqScreenCrosshair::Moving() const {
    const bool walking = controller_ && engine::Vec::Magnitude(controller_->input) > movementSensitity;
    return walking || std::fabs(platform::TouchInput::GetAxis("Mouse X")) > movementSensitity ||
           std::fabs(platform::TouchInput::GetAxis("Mouse Y")) > movementSensitity;
}

void tqScreenCrosshair::Resize(engine::RectTransform& mark, engine::Vector2 size, bool moving) {
    const engine::Vector2 goal = moving ? size * scaleWithMovement : size;
    // Covers part of the gap per call: at rate 2 and 60 frames a second, one thirtieth. The clamp
    // keeps a long frame from overshooting the goal.
    mark.sizeDelta = engine::Vec::Lerp(mark.sizeDelta, goal, engine::Mathf::Clamp01(smothChangeScale * tqTime::deltaTime()));
}

void tqScreenCrosshair::SetAimToWordPosition(const engine::Vector3& wordPosition, bool validPoint) {
    // An invalid point, new or repeated, leaves the marks where they are; a change back to valid
    // moves them at once.
    if (ChangeValidity(validPoint) ? !validPoint : !isValid) return;
    if (!aimCenter || !aimTarget || !camera_) return;
    const engine::Vector2 canvas = canvas_ ? canvas_->sizeDelta : engine::Vector2(0.0f);
    const engine::Vector3 viewport = camera_->WorldToViewportPoint(wordPosition);
    // Viewport positions run from 0 to 1, while the anchor counts from the canvas's middle: x =
    // 0.75 on a width of 800 gives 600 - 400 = 200.
    const engine::Vector2 anchored(viewport.x * canvas.x - canvas.x * 0.5f, viewport.y * canvas.y - canvas.y * 0.5f);
    aimTarget->anchoredPosition = anchored;
    if (aimCenterToTarget) aimCenter->anchoredPosition = anchored;
    if (!scaleAimWithMovement) return;
    const bool moving = Moving();
    Resize(*aimCenter, centerSize_, moving);
    Resize(*aimTarget, targetSize_, moving);
}

}  // namespace com::quillon::games
