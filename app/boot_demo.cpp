/*
 * Start logs at once and sets two timers going side by side: with the default delays the routine
 * logs at 0.5 s and Leave runs at 1 s, loading nextScene or quitting.
 */
#include "app/boot_demo.h"

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/scene_manager.h"

namespace app {

using namespace engine;

ENGINE_COMPONENT(BootDemo);

void BootDemo::Start() {
    Debug::Log(message + ": started");
    StartCoroutine(Countdown());
    Invoke("Leave", callDelay, [this] { Leave(); });
}

Routine BootDemo::Countdown() {
    co_await WaitForSeconds{routineDelay};
    Debug::Log(message + ": routine resumed");
}

void BootDemo::Leave() {
    Debug::Log(message + ": named call fired");
    if (nextScene.empty()) {
        Application::Quit();
        return;
    }
    SceneManager::LoadScene(nextScene);
}

}  // namespace app
