#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace shell {

// The loading bar every shell screen shows before it leaves: it fills with scaled time,
// not with loading progress, so it stalls at time scale 0.
class LoadingBarRoutine {
public:
    // Fills `bar` from 0 over `loadingDelayTime` seconds and ends one frame after the bar
    // first shows full. A delay of 0 fills it on the second frame; a negative delay fills
    // it and ends at once.
    static engine::Routine Fill(engine::Ref<engine::Image> bar, float loadingDelayTime);

    // How a screen leaves: shows its loading panel, waits `pause` seconds, fills the bar
    // and loads `scene`.
    static engine::Routine ShowAndLoad(engine::Ref<engine::GameObject> panel, engine::Ref<engine::Image> bar,
                                       float loadingDelayTime, float pause, std::string scene);

    // The fill after `elapsed` seconds of a `loadingDelayTime`-second bar.
    static float Progress(float elapsed, float loadingDelayTime);
};

}  // namespace shell
