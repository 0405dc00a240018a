/*
 * Adds up frame time while enabled and, at kAfter, clears its state before invoking the event, so
 * a listener that sets isEnabled starts a full new run.
 */
#include "gameplay/timer_running_script.h"

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/schedule/time.h"

namespace gameplay {

ENGINE_COMPONENT(TimerRunningScript);

void TimerRunningScript::Update() {
    if (!isEnabled) return;
    timer += engine::Time::deltaTime;
    if (timer < kAfter) return;
    timer = 0.0f;
    isEnabled = false;
    engine::Debug::Log("Function Called!");
    _onTimerEnd.Invoke();
}

}  // namespace gameplay
