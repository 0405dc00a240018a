/*
 * Registers a car's camera framing and checks its values, giving null when they are usable.
 */
#include "platform/car_physics/car_camera_config.h"

#include <cmath>

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(CarCameraConfig);

const char* CarCameraConfig::InvalidReason() const {
    // Needed before the sign test, because NaN compares false there.
    if (!std::isfinite(distance) || !std::isfinite(height) || !std::isfinite(pivotHeight))
        return "distance, height and pivotHeight must be finite";
    return distance < 0.0f ? "distance must be zero or more" : nullptr;
}

}  // namespace platform
