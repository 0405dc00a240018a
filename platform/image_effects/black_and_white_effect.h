#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"

namespace platform {

// Greys the picture of the camera it sits on while enabled, by `intensity` (0 none, 1 fully
// grey). Headless, the strength it would show is the state.
class BlackAndWhiteEffect : public engine::Behaviour {
public:
    float intensity = 1.0f;

    template <class F> void Fields(F& f) {
        f("intensity", intensity);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!(intensity >= 0.0f && intensity <= 1.0f)) f.Fail("intensity", "must be from 0 to 1");
    }

    // What the picture shows now: `intensity` while enabled, else 0.
    float shownIntensity() const { return isActiveAndEnabled() ? intensity : 0.0f; }
};

}  // namespace platform
