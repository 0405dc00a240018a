/*
 * Runs the opening screen as one coroutine started on waking, so the bar, the pause and the scene
 * load follow strictly in turn.
 */
#include "shell/splash_loading.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/loading_bar_routine.h"

#include "engine/core/register_type.h"

namespace shell {

void Splash_Loading::Awake() {
    isShowAppOpen = false;
    if (versionText) versionText->text.clear();
    StartCoroutine(LoadingSceneManager(SceneNext));
}

// Taken by value, so the name lives in the coroutine across its waits.
engine::Routine Splash_Loading::LoadingSceneManager(std::string SceneLoad) {
    co_await LoadingBarRoutine::Fill(LoadingBar, loadingDelayTime);
    co_await engine::WaitForSeconds{0.6f};
    engine::SceneManager::LoadScene(SceneLoad);
}

ENGINE_COMPONENT(Splash_Loading);

}  // namespace shell
