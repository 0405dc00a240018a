/*
 * Runs a countdown from whole seconds of game time. OnEnable fetches the label and the sound,
 * StartTime stores the length and the second it began, and Update works out what is left and
 * passes it to Show, which writes the label and schedules the beep. StartTime belongs after
 * OnEnable, since it colours the label found there.
 */
#include "gameplay/timer_script.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/color.h"
#include "engine/schedule/time.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {

namespace {

constexpr int kWarnAt = 10;
constexpr float kBeepDelay = 0.1f;

int WholeSeconds() { return static_cast<int>(std::floor(engine::Time::time)); }

std::string Prefix(int value) { return value <= 9 ? "0" : ""; }

}  // namespace

ENGINE_COMPONENT(TimerScript);

void TimerScript::OnEnable() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    mission_time_text = hub ? hub->timerText : nullptr;
    if (mission_time_text) mission_time_text->text.clear();
    beepAudioSource = GetComponent<engine::AudioSource>();
}

void TimerScript::OnDisable() {
    StopBeep();
    engine::Debug::Log("Tested-----------");
}

void TimerScript::StartTime(int min, int sec) {
    if (mission_time_text) mission_time_text->color = engine::Colors::white();
    current_time = WholeSeconds();
    minutes = min;
    seconds = sec;
    minutes_prefix = std::string(1, '0');
    seconds_prefix = minutes_prefix;
    beeped_ = false;
    isTimeStart = true;
}

void TimerScript::StopBeep() {
    // The name must match the one Show gives to Invoke, or a beep still waiting out its delay
    // would sound.
    CancelInvoke("Beep");
    if (beepAudioSource) beepAudioSource->Stop();
}

// A gap of more than a second drops s below 0; it wraps as at 0.
void TimerScript::Update() {
    if (!isTimeStart) return;
    // Worked out from the clock rather than counted down by frames: 45 seconds stored at time 2
    // gives 41 at time 6.
    int s = seconds + current_time - WholeSeconds();
    // Tested before the wrap, so with no minutes left the clock stops instead of jumping to 59.
    if (minutes <= 0 && s <= 0) {
        StopBeep();
        isTimeStart = false;
        engine::Debug::Log("LevelFailed");
        return;
    }
    if (s <= 0) {
        // The stored second and the base time move together, so later frames count from 59. A
        // start of 1:00 reads 00:59 at once.
        s = seconds = 59;
        current_time = WholeSeconds();
        --minutes;
    }
    Show(s);
}

// The warning comes once, on the first frame of the tenth second from the end.
void TimerScript::Show(int s) {
    minutes_prefix = Prefix(minutes);
    seconds_prefix = Prefix(s);
    if (mission_time_text)
        mission_time_text->text = minutes_prefix + std::to_string(minutes) + ":" + seconds_prefix + std::to_string(s);
    if (s != kWarnAt || minutes != 0 || beeped_) return;
    beeped_ = true;
    if (mission_time_text) mission_time_text->color = engine::Colors::red();
    Invoke("Beep", kBeepDelay, [this] {
        if (beepAudioSource) beepAudioSource->Play();
    });
}

}  // namespace gameplay
