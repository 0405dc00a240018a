#pragma once
#include <string>

#include "engine/behaviour.h"

namespace app {

// The bundled boot scene's one component: it logs, runs a routine, schedules a named call
// and moves on to the next scene, or quits when there is none.
class BootDemo : public engine::Behaviour {
public:
    std::string message = "boot";
    float routineDelay = 0.5f;
    float callDelay = 1.0f;
    std::string nextScene;

    template <class F> void Fields(F& f) {
        f("message", message);
        f("routineDelay", routineDelay);
        f("callDelay", callDelay);
        f("nextScene", nextScene);
    }

    void Start() override;

private:
    engine::Routine Countdown();
    void Leave();
};

}  // namespace app
