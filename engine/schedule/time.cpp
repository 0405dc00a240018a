/*
 * Puts the static clock back to the same starting values the header gives, so nothing carries over
 * from an earlier run.
 */
#include "engine/schedule/time.h"

namespace engine {

void Time::Reset() {
    time = deltaTime = unscaledTime = unscaledDeltaTime = fixedTime = 0.0f;
    fixedDeltaTime = fixedUnscaledDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    realtimeSinceStartup = smoothDeltaTime = 0.0f;
    timeAsDouble = unscaledTimeAsDouble = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
