#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "shell/loading_leave_fields.h"

namespace engine {
class Text;
}  // namespace engine

namespace shell {

// The first scene's screen: fills its loading bar over `loadingDelayTime`, waits 0.6 s and
// loads `SceneNext`.
class Splash_Loading : public engine::Behaviour, public LoadingLeaveFields {
public:
    static inline bool isShowAppOpen = true;  // cleared when the splash wakes

    Splash_Loading() { loadingDelayTime = 3.0f; }

    bool versionTest = false;
    engine::Ref<engine::Text> versionText;

    template <class F> void Fields(F& f) {
        LoadingLeaveFields::Fields(f);
        f("versionTest", versionTest);
        f("versionText", versionText);
    }

    void Awake() override;

    engine::Routine LoadingSceneManager(std::string SceneLoad);
};

}  // namespace shell
