#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"

namespace platform {

// Makes the picture of the camera it sits on sway while enabled: a wobble of `amplitude`
// (a share of the screen) at `speed` cycles a second, on real time so it keeps swaying in
// slow motion. Headless, the current offset is the state; it rests at 0 while disabled.
class DrunkEffect : public engine::Behaviour {
public:
    float amplitude = 0.02f;
    float speed = 0.5f;

    template <class F> void Fields(F& f) {
        f("amplitude", amplitude);
        f("speed", speed);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!(amplitude >= 0.0f && amplitude < 1.0f && speed >= 0.0f && speed < 1e4f))
                f.Fail("", "amplitude must be from 0 to below 1 and speed finite and zero or more");
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Vector2 offset() const { return offset_; }

private:
    float phase_ = 0.0f;
    engine::Vector2 offset_{0.0f};
};

}  // namespace platform
