/*
 * Counts the remaining time down by the engine's delta time and calls back once it reaches zero.
 */
#include "world/slow_update_proc.h"

#include "engine/schedule/time.h"

namespace world {

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= 0.0f) {
        if (slowUpdate) slowUpdate();
        // Adding keeps the overshoot: -0.01 left with a period of 0.1 gives 0.09.
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= engine::Time::deltaTime;
}

}  // namespace world
