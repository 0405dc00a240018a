#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {

// The first scene's screen: fills its loading bar over `loadingDelayTime`, waits 0.6 s and
// loads `SceneNext`.
class Splash_Loading : public engine::Behaviour {
public:
    static inline bool isShowAppOpen = true;  // cleared when the splash wakes

    engine::Ref<engine::Image> LoadingBar;
    float loadingDelayTime = 3.0f;
    std::string SceneNext;
    bool versionTest = false;
    engine::Ref<engine::Text> versionText;

    template <class F> void Fields(F& f) {
        f("LoadingBar", LoadingBar);
        f("loadingDelayTime", loadingDelayTime);
        f("SceneNext", SceneNext);
        f("versionTest", versionTest);
        f("versionText", versionText);
    }

    void Awake() override;

    engine::Routine LoadingSceneManager(std::string SceneLoad);
};

}  // namespace shell
