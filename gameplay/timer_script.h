#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace gameplay {

// The mission clock on the hub's timer label, counting down in minutes and seconds of game
// time: red with one beep at 00:10, "LevelFailed" at 00:00.
class TimerScript : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> beepAudioSource;
    engine::Ref<engine::Text> mission_time_text;
    bool isTimeStart = false;
    int current_time = 0;  // whole seconds of game time when the current minute began
    int minutes = 0;
    int seconds = 0;
    std::string minutes_prefix;
    std::string seconds_prefix;

    template <class F> void Fields(F& f) {
        f("isTimeStart", isTimeStart);
        f("minutes", minutes);
        f("seconds", seconds);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StartTime(int min, int sec);

private:
    void StopBeep();
    void Show(int s);

    bool beeped_ = false;  // the last ten seconds were announced
};

}  // namespace gameplay
