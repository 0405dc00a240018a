/*
 * Runs the mode screen from stored mode numbers: a refresh reads them back from the preferences
 * and applies them to the buttons, so the script keeps no copy that could go stale. Choosing a
 * mode writes its number first and then refreshes. Both exits play the click and pass a scene name
 * to the same coroutine, which shows the loading bar and loads the scene.
 */
#include "shell/mode_manager_script.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "shell/loading_bar_routine.h"
#include "shell/nx_game_configuration.h"
#include "shell/screen_services.h"

namespace shell {

using Config = NX_GameConfiguration;

namespace {

constexpr int kLockMark = 1;

}  // namespace

void ModeManager_Script::Start() {
    updateCoins();
    Initialize();
}

void ModeManager_Script::Initialize() {
    Config::SetUnlockedMode(0);
    // Read after the write above, so this is 0 and index 0 alone passes `mode <= unlocked`.
    const int unlocked = Config::GetUnlockedMode();
    const int current = Config::GetCurrentMode();
    for (std::size_t i = 0; i < modeButtons.size(); ++i) {
        const int mode = static_cast<int>(i);
        ShowButton(*modeButtons[i], mode <= unlocked, mode == current);
    }
}

void ModeManager_Script::ShowButton(engine::Button& button, bool unlocked, bool current) {
    button.interactable = unlocked;
    if (auto* outline = button.GetComponent<engine::Outline>()) outline->enabled = unlocked && current;
    engine::Transform* marks = button.transform();
    // Checked last, so a button without a lock mark still gets its interactable state and outline,
    // and the loop goes on to the next one.
    if (marks->childCount() <= kLockMark) {
        engine::Debug::LogError("ModeManager_Script: mode button '" + button.name() + "' has no lock mark");
        return;
    }
    marks->GetChild(kLockMark)->gameObject()->SetActive(!unlocked);
}

void ModeManager_Script::ModeButtonClicked(int num) {
    Config::SetCurrentMode(num);
    Initialize();
}

void ModeManager_Script::GoNext() {
    PlayButtonClickSound();
    Config::SetCurrentMode(0);
    StartCoroutine(LoadingSceneManager(SceneNext));
}

void ModeManager_Script::GoBack() {
    PlayButtonClickSound();
    StartCoroutine(LoadingSceneManager(ScenePrevious));
}

void ModeManager_Script::updateCoins() { ScreenServices::ShowCoins(UserCoinsText.get()); }

void ModeManager_Script::PlayButtonClickSound() { ScreenServices::Click(); }

// The name is taken by value so that the coroutine frame owns it while the load is suspended.
engine::Routine ModeManager_Script::LoadingSceneManager(std::string SceneLoad) {
    co_await LoadingBarRoutine::ShowAndLoad(LoadingPanel, LoadingBar, loadingDelayTime, 0.0f, SceneLoad);
}

ENGINE_COMPONENT(ModeManager_Script);

}  // namespace shell
