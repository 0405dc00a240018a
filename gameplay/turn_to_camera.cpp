/*
 * Turns the object every frame to match the main camera's rotation, doing nothing while either is
 * missing.
 */
#include "gameplay/turn_to_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/render/camera.h"

namespace gameplay {

ENGINE_COMPONENT(TurnToCamera);

void TurnToCamera::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !meTransform) return;
    const engine::Quaternion turn = camera->transform()->rotation();
    // The target lies one unit from the object along the camera's local -Z, so only the camera's
    // rotation matters: objects in different places turn alike.
    meTransform->LookAt(meTransform->position() + turn * engine::Vector3{0.0f, 0.0f, -1.0f},
                        turn * engine::Vector3{0.0f, 1.0f, 0.0f});
}

}  // namespace gameplay
