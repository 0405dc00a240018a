/*
 * Chases a car from behind: picks the car, chooses the framing, eases the rig towards its place
 * and aims it above the car. With no car, or an inactive one, the rig stays where it is.
 */
#include "platform/car_physics/car_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"
#include "platform/car_physics/car_camera_config.h"
#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/car_scene_manager.h"

namespace platform {

ENGINE_COMPONENT(CarCamera);

CarController* CarCamera::followed() const {
    if (CarController* car = target.get()) return car;
    return CarSceneManager::Current().activePlayerVehicle();
}

void CarCamera::LateUpdate() {
    CarController* car = followed();
    if (!car || !car->gameObject()->activeInHierarchy()) return;
    float back = distance, up = height, pivot = pivotHeight;
    // An enabled configuration on the car replaces all three framing values together.
    if (const CarCameraConfig* config = car->GetComponent<CarCameraConfig>(); config && config->enabled) {
        back = config->distance;
        up = config->height;
        pivot = config->pivotHeight;
    }
    const engine::Transform& carTransform = *car->transform();
    engine::Vector3 heading = carTransform.forward();
    heading.y = 0.0f;
    // A car standing on its nose has almost no level heading; normalizing that would give NaN or a
    // jittery direction.
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : engine::Vector3(0.0f, 0.0f, 1.0f);
    const engine::Vector3 wanted = carTransform.position() - heading * back + engine::Vector3(0.0f, up, 0.0f);
    // At followSpeed 8 and a 0.02 s frame this is 0.16 of the gap.
    const float t = engine::Mathf::Clamp01(followSpeed * engine::Time::deltaTime);
    engine::Transform& rig = *transform();
    rig.SetPosition(glm::mix(rig.position(), wanted, t));
    rig.LookAt(carTransform.position() + engine::Vector3(0.0f, pivot, 0.0f));
}

}  // namespace platform
