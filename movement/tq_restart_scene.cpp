#include "movement/tq_restart_scene.h"

#include "engine/core/register_type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqRestartScene);

// The break key pauses an editor; a headless run has none, so it does nothing here.
void tqRestartScene::Update() {
    if (platform::TouchInput::GetKeyDown(restartKey))
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    if (platform::TouchInput::GetKeyDown(deadKey) && character) {
        third_person::Damage fatal;
        fatal.damageValue = 1000000;
        character->TakeDamage(fatal);
    }
}

}  // namespace com::quillon::games
