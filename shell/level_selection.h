#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "shell/screen_leave_fields.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace shell {

// The level screen: one button per level of the current mode, marked locked, passed,
// current or newest from the stored current and unlocked levels of that mode.
class LevelSelection : public engine::Behaviour, public ScreenLeaveFields {
public:
    // The highest level index: ten levels, 0 to 9.
    static constexpr int lastLevel = 9;

    engine::Ref<engine::GameObject> levelSelection;
    engine::Ref<engine::GameObject> levelsParent;
    std::vector<engine::Ref<engine::GameObject>> Levels;
    int totalLevelsUnlocked = 0;
    // In level order; each has at least five children, its marks 0 to 4.
    std::vector<engine::Ref<engine::Button>> levelButtons;

    template <class F> void Fields(F& f) {
        ScreenLeaveFields::Fields(f);
        f("levelSelection", levelSelection);
        f("levelsParent", levelsParent);
        f("Levels", Levels);
        f("totalLevelsUnlocked", totalLevelsUnlocked);
        f("levelButtons", levelButtons);
    }
    template <class M> static void Methods(M& m) {
        m("OnLevelSelectionActive", &LevelSelection::OnLevelSelectionActive);
        m("LevelButtonClicked", &LevelSelection::LevelButtonClicked);
        m("UnlockAllLevels", &LevelSelection::UnlockAllLevels);
        m("NextButton", &LevelSelection::NextButton);
        m("BackBtn", &LevelSelection::BackBtn);
        m("updateCoins", &LevelSelection::updateCoins);
        m("PlayButtonClickSound", &LevelSelection::PlayButtonClickSound);
    }

    void OnEnable() override;

    void OnLevelSelectionActive();
    void LevelButtonClicked(int num);
    void UnlockAllLevels();
    void NextButton();
    void BackBtn();
    void updateCoins();
    void PlayButtonClickSound();

    engine::Routine LoadingSceneManager(std::string SceneLoad);

private:
    // 5 locked, 1 current and newest, 2 current and passed, 3 newest, 4 passed.
    static int Status(int level, int current, int unlocked);
    void ShowButton(engine::Button& button, int status, bool last);
};

}  // namespace shell
