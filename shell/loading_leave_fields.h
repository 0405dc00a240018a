#pragma once
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace shell {

// The fields of a screen that leaves through its loading bar, under the flat data keys the
// scene files use: the bar, how long it fills, and the scene it then loads.
struct LoadingLeaveFields {
    engine::Ref<engine::Image> LoadingBar;
    float loadingDelayTime = 2.0f;
    std::string SceneNext;

    template <class F> void Fields(F& f) {
        f("LoadingBar", LoadingBar);
        f("loadingDelayTime", loadingDelayTime);
        f("SceneNext", SceneNext);
    }
};

}  // namespace shell
