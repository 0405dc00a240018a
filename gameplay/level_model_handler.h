#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace gameplay {

class TimerScript;

// A level's model: starts the mission clock.
class LevelModel_Handler : public engine::Behaviour {
public:
    engine::Ref<TimerScript> TimerObject;
    bool isStartTimer = false;

    template <class F> void Fields(F& f) {
        f("TimerObject", TimerObject);
        f("isStartTimer", isStartTimer);
    }

    void SetTime(int min, int sec);
};

}  // namespace gameplay
