/*
 * Places the rig behind and above the target each LateUpdate, easing towards that point and then
 * turning to the rider or the bike.
 */
#include "platform/bike_physics/bike_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"

namespace platform {

ENGINE_COMPONENT(BikeCamera);

void BikeCamera::LateUpdate() {
    engine::Transform* bike = target.get();
    if (!bike) return;
    engine::Vector3 back = bike->forward();
    back.y = 0.0f;
    // A bike pointing straight up or down has no level heading, and normalizing zero would fail,
    // so world forward stands in.
    back = engine::Vec::SqrMagnitude(back) > 0.0f ? engine::Vec::Normalize(back) : engine::Vector3(0.0f, 0.0f, 1.0f);
    const engine::Vector3 place = bike->position() - back * distance + engine::Vector3(0.0f, height, 0.0f);
    engine::Transform& rig = *transform();
    // At followSpeed 6 and a 0.02 s frame the rig covers 0.12 of the gap; the clamp prevents
    // overshoot on long frames.
    rig.SetPosition(
        engine::Vec::Lerp(rig.position(), place, engine::Mathf::Clamp01(followSpeed * engine::Time::deltaTime)));
    const engine::GameObject* rider = BikerMan.get();
    rig.LookAt(rider && rider->activeInHierarchy() ? rider->transform()->position() : bike->position());
}

}  // namespace platform
