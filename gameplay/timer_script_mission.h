#pragma once
#include "engine/core/behaviour.h"
#include "engine/scene/scene_event.h"

namespace gameplay {

// The accept timer: the hero has `totalTime` seconds from the accept to reach the mission's
// start; running out fails the mission.
class TimerScript_Mission : public engine::Behaviour {
public:
    static constexpr float kFailScreenShown = 4.0f;

    bool isEnabled = false;
    float totalTime = 60.0f;
    float timeRemaining = 0.0f;
    int previousSeconds = -1;
    engine::SceneEvent<> _onTimerEnd;

    template <class F> void Fields(F& f) {
        f("isEnabled", isEnabled);
        f("totalTime", totalTime);
        f("timeRemaining", timeRemaining);
        f("previousSeconds", previousSeconds);
        f("_onTimerEnd", _onTimerEnd);
    }

    void OnEnable() override;
    void Update() override;

private:
    void TimeUp();
};

}  // namespace gameplay
