#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "shell/screen_leave_fields.h"

namespace engine {
class Button;
}  // namespace engine

namespace shell {

// The mode screen: one button per game mode. Only the first mode is playable, so every
// refresh stores 0 as the highest unlocked mode and going on stores 0 as the current one.
class ModeManager_Script : public engine::Behaviour, public ScreenLeaveFields {
public:
    // In mode order; each has an outline and, as child 1, its lock mark.
    std::vector<engine::Ref<engine::Button>> modeButtons;

    template <class F> void Fields(F& f) {
        ScreenLeaveFields::Fields(f);
        f("modeButtons", modeButtons);
    }
    template <class M> static void Methods(M& m) {
        m("Initialize", &ModeManager_Script::Initialize);
        m("ModeButtonClicked", &ModeManager_Script::ModeButtonClicked);
        m("GoNext", &ModeManager_Script::GoNext);
        m("GoBack", &ModeManager_Script::GoBack);
        m("updateCoins", &ModeManager_Script::updateCoins);
        m("PlayButtonClickSound", &ModeManager_Script::PlayButtonClickSound);
    }

    void Start() override;

    void Initialize();
    void ModeButtonClicked(int num);
    void GoNext();
    void GoBack();
    void updateCoins();
    void PlayButtonClickSound();

    engine::Routine LoadingSceneManager(std::string SceneLoad);

private:
    void ShowButton(engine::Button& button, bool unlocked, bool current);
};

}  // namespace shell
