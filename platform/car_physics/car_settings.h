#pragma once
#include <string>

#include "engine/engine_module.h"

namespace platform {

// Where a player car reads its driver: the keyboard axes, or the on-screen car controls.
enum class CarControllerType { Keyboard, Mobile };

// The car package's settings for the run: the controller type and the input names that
// the car controls panel presses.
class CarSettings final : public engine::EngineModule {
public:
    static CarSettings& Current();

    CarControllerType controllerType = CarControllerType::Keyboard;
    // Keyboard: two axes and the handbrake key (Space).
    std::string throttleAxis = "Vertical";
    std::string steerAxis = "Horizontal";
    // Mobile: the buttons of the car controls panel.
    std::string gasButton = "Gas";
    std::string brakeButton = "Brake";
    std::string handbrakeButton = "Handbrake";
    std::string leftButton = "SteerLeft";
    std::string rightButton = "SteerRight";
};

}  // namespace platform
