#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"

namespace platform {

// How the car camera frames this car. While disabled, the camera keeps its own framing.
class CarCameraConfig : public engine::Behaviour {
public:
    float distance = 6.0f;
    float height = 2.0f;
    float pivotHeight = 1.0f;  // the point above the car the camera looks at

    template <class F> void Fields(F& f) {
        f("distance", distance);
        f("height", height);
        f("pivotHeight", pivotHeight);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }

    const char* InvalidReason() const;
};

}  // namespace platform
