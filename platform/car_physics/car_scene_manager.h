#pragma once
#include "engine/core/ref.h"
#include "engine/engine_module.h"

namespace platform {

class CarController;

// The car package's scene manager: which car the player drives. The registered car takes
// the player's input and the car camera follows it; the one before it stops listening.
class CarSceneManager final : public engine::EngineModule {
public:
    static CarSceneManager& Current();

    void RegisterPlayerVehicle(CarController& car);
    // Only when `car` is the registered one.
    void DeRegisterPlayerVehicle(CarController& car);
    CarController* activePlayerVehicle() const { return activePlayerVehicle_.get(); }

private:
    engine::Ref<CarController> activePlayerVehicle_;
};

}  // namespace platform
