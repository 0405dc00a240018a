/*
 * Switches the current car settings to the mobile controller when the component starts; nothing
 * here switches them back.
 */
#include "world/set_vehicle_controller.h"

#include "engine/core/register_type.h"
#include "platform/car_physics/car_settings.h"

namespace world {

ENGINE_COMPONENT(SetVehicleController);

void SetVehicleController::Start() {
    platform::CarSettings::Current().controllerType = platform::CarControllerType::Mobile;
}

}  // namespace world
