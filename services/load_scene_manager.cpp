/*
 * Hands the wait to Invoke at Start; the callback reads `sceneName` when the delay ends, not when
 * it begins.
 */
#include "services/load_scene_manager.h"

#include "engine/scene/scene_manager.h"

#include "engine/core/register_type.h"

namespace services {

void LoadSceneManager::Start() {
    Invoke("LoadScene", delay, [this] { LoadScene(); });
}

void LoadSceneManager::LoadScene() { engine::SceneManager::LoadScene(sceneName); }

ENGINE_COMPONENT(LoadSceneManager);

}  // namespace services
