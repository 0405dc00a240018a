/*
 * Holds the rig at a point fixed when the view is enabled and turns it towards the active player
 * vehicle.
 */
#include "platform/car_physics/c_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/car_scene_manager.h"

namespace platform {

ENGINE_COMPONENT(C_Camera);

// With height 3, a rig enabled at y = 2 is held at y = 5.
void C_Camera::OnEnable() { anchor_ = transform()->position() + engine::Vector3(0.0f, height, 0.0f); }

void C_Camera::LateUpdate() {
    transform()->SetPosition(anchor_);
    const CarController* car = CarSceneManager::Current().activePlayerVehicle();
    if (car && car->gameObject()->activeInHierarchy()) transform()->LookAt(*car->transform());
}

}  // namespace platform
