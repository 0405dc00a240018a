#pragma once
#include <string>

namespace com::quillon::games {

// One cross-fade an action plays on the animator, as set in the editor.
struct tqCrossFadeData {
    std::string stateName;
    float transitionDuration = 0.25f;
    int layer = 0;
    float timeOffset = 0.0f;

    template <class F> void Fields(F& f) {
        f("stateName", stateName);
        f("transitionDuration", transitionDuration);
        f("layer", layer);
        f("timeOffset", timeOffset);
    }
};

}  // namespace com::quillon::games
