/*
 * Counts totalTime down from each enabling and, on running out, shows the fail screen, invokes the
 * end event and deactivates its own object. A delayed call hides the screen again and raises
 * AcceptTimeFail.
 */
#include "gameplay/timer_script_mission.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/schedule/time.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/mission_event.h"

namespace gameplay {

ENGINE_COMPONENT(TimerScript_Mission);

void TimerScript_Mission::OnEnable() {
    timeRemaining = totalTime;
    isEnabled = true;
    engine::Debug::Log("Timer Start");
}

void TimerScript_Mission::Update() {
    if (!isEnabled) return;
    timeRemaining -= engine::Time::deltaTime;
    if (timeRemaining > 0.0f) return;
    // Cleared before TimeUp, so the failure runs once per enabling.
    isEnabled = false;
    TimeUp();
}

// The fail screen outlives this object, which hides itself: the named call still fires.
void TimerScript_Mission::TimeUp() {
    engine::Debug::Log("Timer Finished Function Called!");
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (hub) {
        if (hub->EnemyCountBar) hub->EnemyCountBar->SetActive(false);
        if (GameLevelCallManager* calls = hub->CallManager()) calls->CompletePressed();
        if (hub->missionFailScreen) hub->missionFailScreen->SetActive(true);
    }
    // The lambda captures nothing and looks the hub up afresh, since four seconds later neither
    // this object nor the hub need still be there.
    Invoke("HideFailScreen", kFailScreenShown, [] {
        GameplayScript_Handler* later = GameplayScript_Handler::instance.get();
        if (later && later->missionFailScreen) later->missionFailScreen->SetActive(false);
        MissionEvent::Raise(MissionStep::AcceptTimeFail);
    });
    _onTimerEnd.Invoke();
    // Comes last; activating the object again begins a full count through OnEnable.
    gameObject()->SetActive(false);
}

}  // namespace gameplay
