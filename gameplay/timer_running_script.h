/*
 * A one-shot timer component: Start switches it on, and Update counts the time and invokes the
 * event.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/scene/scene_event.h"

namespace gameplay {

// Fires `_onTimerEnd` once, 5 s after the scene starts.
class TimerRunningScript : public engine::Behaviour {
public:
    static constexpr float kAfter = 5.0f;

    // Start does not reset this, so a scene value above 0 shortens the wait: 2 leaves 3 s.
    float timer = 0.0f;
    bool isEnabled = false;
    engine::SceneEvent<> _onTimerEnd;

    template <class F> void Fields(F& f) {
        f("timer", timer);
        f("isEnabled", isEnabled);
        f("_onTimerEnd", _onTimerEnd);
    }

    void Start() override { isEnabled = true; }
    void Update() override;
};

}  // namespace gameplay
