/*
 * Each frame gives the object the main camera's orientation turned about, and skips the frame
 * without a camera or a transform.
 */
#include "combat/core/qor_turn_to_camera.h"

#include "engine/core/register_type.h"
#include "engine/render/camera.h"

namespace QORToolkit {

void QOR_TurnToCamera::Start() { meTransform = transform(); }

void QOR_TurnToCamera::Update() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* self = meTransform.get();
    if (!camera || !self) return;
    const engine::Quaternion facing = camera->transform()->rotation();
    // The target is offset from the object's own position, so the camera's position has no effect.
    self->LookAt(self->position() + facing * engine::Vector3(0.0f, 0.0f, -1.0f),
                 facing * engine::Vector3(0.0f, 1.0f, 0.0f));
}

ENGINE_COMPONENT(QOR_TurnToCamera);

}  // namespace QORToolkit
