/*
 * Keeps at most one car registered as the player's and moves the `canControl` flag along with that
 * registration.
 */
#include "platform/car_physics/car_scene_manager.h"

#include "engine/engine.h"
#include "platform/car_physics/car_controller.h"

namespace platform {

CarSceneManager& CarSceneManager::Current() { return engine::Engine::Current().Module<CarSceneManager>(); }

void CarSceneManager::RegisterPlayerVehicle(CarController& car) {
    // The old car must lose control before the reference is overwritten, or two cars would answer
    // the same input.
    if (CarController* previous = activePlayerVehicle_.get(); previous && previous != &car)
        previous->canControl = false;
    activePlayerVehicle_ = &car;
    car.canControl = true;
}

void CarSceneManager::DeRegisterPlayerVehicle(CarController& car) {
    // A late call for a car that was already replaced must not take control from its successor.
    if (activePlayerVehicle_.get() != &car) return;
    car.canControl = false;
    activePlayerVehicle_ = nullptr;
}

}  // namespace platform
