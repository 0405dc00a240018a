/*
 * Gives access to the car settings module of the current engine.
 */
#include "platform/car_physics/car_settings.h"

#include "engine/engine.h"

namespace platform {

CarSettings& CarSettings::Current() { return engine::Engine::Current().Module<CarSettings>(); }

}  // namespace platform
