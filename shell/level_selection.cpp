/*
 * Draws the level buttons from stored progress. A refresh reads the current mode's two level
 * numbers, turns each button index into a status, and maps that status to marks and interactivity.
 * Tapping a level or unlocking all writes the store first and then refreshes, so the buttons
 * follow the stored values. Leaving in either direction runs the shared loading bar before the
 * scene changes.
 */
#include "shell/level_selection.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/loading_bar_routine.h"
#include "shell/nx_game_configuration.h"
#include "shell/screen_services.h"

namespace shell {

using Config = NX_GameConfiguration;
using engine::Debug;

namespace {

constexpr int kMarks = 5;
constexpr int kNextArrow = 3;  // hidden on the last button whenever a status would show it

// Which of the five marks each status shows, by status 1 to 5.
constexpr std::array<std::array<bool, kMarks>, 6> kShownMarks{{
    {},
    {true, true, false, true, false},
    {true, true, true, false, false},
    {false, true, false, false, false},
    {false, true, true, false, false},
    {false, false, false, true, true},
}};

}  // namespace

// The locked test comes first, so a current level beyond the unlocked one is not shown as current.
// With current 2 and unlocked 4, levels 0 to 5 give 4, 4, 2, 4, 3, 5.
int LevelSelection::Status(int level, int current, int unlocked) {
    if (level > unlocked) return 5;
    if (level == current) return level == unlocked ? 1 : 2;
    return level == unlocked ? 3 : 4;
}

void LevelSelection::OnEnable() { OnLevelSelectionActive(); }

void LevelSelection::OnLevelSelectionActive() {
    const int mode = Config::GetCurrentMode();
    Debug::Log("Mode:" + std::to_string(mode));
    Debug::Log("Unlocked Level:" + std::to_string(Config::GetUnlockedLevel(mode)));
    Debug::Log("Level:" + std::to_string(Config::GetCurrentLevel(mode)));
    updateCoins();
    const int unlocked = Config::GetUnlockedLevel(mode);
    const int current = Config::GetCurrentLevel(mode);
    const int count = static_cast<int>(levelButtons.size());
    for (int i = 0; i < count; ++i) {
        const int status = Status(i, current, unlocked);
        Debug::Log("----Status:" + std::to_string(status));
        if (status == 5 || status == 1) Debug::Log(std::to_string(i));
        ShowButton(*levelButtons[static_cast<std::size_t>(i)], status, i == count - 1);
    }
}

void LevelSelection::ShowButton(engine::Button& button, int status, bool last) {
    button.interactable = status != 5;
    engine::Transform* marks = button.transform();
    // Too few children would make GetChild reach past the end; such a button gets its new
    // interactivity but keeps its old marks.
    if (marks->childCount() < kMarks) {
        Debug::LogError("LevelSelection: level button '" + button.name() + "' has fewer than five marks");
        return;
    }
    // The status is the row index; row 0 is a blank filler because statuses start at 1.
    const auto& shown = kShownMarks[static_cast<std::size_t>(status)];
    for (int mark = 0; mark < kMarks; ++mark) {
        // Statuses 1 and 5 turn mark 3 on, but the last button has no level after it.
        const bool on = shown[static_cast<std::size_t>(mark)] && !(mark == kNextArrow && last);
        marks->GetChild(mark)->gameObject()->SetActive(on);
    }
}

void LevelSelection::LevelButtonClicked(int num) {
    PlayButtonClickSound();
    // The number is stored as given; ShowButton keeps locked levels out by making their buttons
    // non-interactive.
    Config::SetCurrentLevel(Config::GetCurrentMode(), num);
    OnLevelSelectionActive();
}

void LevelSelection::UnlockAllLevels() {
    const int mode = Config::GetCurrentMode();
    Debug::Log("Unlocked Level:" + std::to_string(Config::GetUnlockedLevel(mode)));
    Debug::Log("Level:" + std::to_string(Config::GetCurrentLevel(mode)));
    // The current level stays as it was, and buttons past index 9 stay locked.
    Config::SetUnlockedLevel(mode, lastLevel);
    OnLevelSelectionActive();
}

void LevelSelection::NextButton() {
    PlayButtonClickSound();
    StartCoroutine(LoadingSceneManager(SceneNext));
}

void LevelSelection::BackBtn() {
    PlayButtonClickSound();
    StartCoroutine(LoadingSceneManager(ScenePrevious));
}

void LevelSelection::updateCoins() { ScreenServices::ShowCoins(UserCoinsText.get()); }

void LevelSelection::PlayButtonClickSound() { ScreenServices::Click(); }

// The name is taken by value so that the coroutine still owns it after a wait.
engine::Routine LevelSelection::LoadingSceneManager(std::string SceneLoad) {
    co_await LoadingBarRoutine::ShowAndLoad(LoadingPanel, LoadingBar, loadingDelayTime, 0.0f, SceneLoad);
}

ENGINE_COMPONENT(LevelSelection);

}  // namespace shell
