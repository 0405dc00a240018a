/*
 * Moves a camera rig towards its target on each fixed update. Position and rotation are blended
 * separately, each by a share of the remaining gap equal to its force times the step time.
 */
#include "world/follow_target_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"

namespace world {

ENGINE_COMPONENT(FollowTargetCamera);

void FollowTargetCamera::FixedUpdate() {
    engine::Transform* target = Target.get();
    if (!target) return;
    const float dt = engine::Time::deltaTime;
    engine::Vector3 flat = target->rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    flat.y = 0.0f;
    if (engine::Vec::SqrMagnitude(flat) > 0.0f) flat = engine::Vec::Normalize(flat);
    engine::Transform& rig = *transform();
    // At the default force of 50, a step of 0.02 s gives a share of 1 and the rig lands on the
    // target; the clamp keeps longer steps from overshooting.
    rig.SetPosition(engine::Vec::Lerp(rig.position(), target->position(),
                                      engine::Mathf::Clamp(PositionFolowForce * dt, 0.0f, 1.0f)));
    // A target facing straight up or down has no level heading, so the rig keeps its rotation.
    if (engine::Vec::SqrMagnitude(flat) > 0.0f)
        rig.SetRotation(engine::Quat::Slerp(rig.rotation(), engine::Quat::LookRotation(flat), RotationFolowForce * dt));
}

}  // namespace world
