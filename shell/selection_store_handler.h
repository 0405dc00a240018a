#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "shell/rewarded_video_request.h"
#include "shell/screen_leave_fields.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace shell {

// The character shop: step through the characters, buy one with coins, select an owned one
// and go on through the loading bar; a rewarded video pays 500 coins. Ownership is stored
// as "UnlockedPlayer" + index = 1 (character 0 is always owned), the choice as
// "currentSelectedPlayer".
class SelectionStoreHandler : public engine::Behaviour, public ScreenLeaveFields {
public:
    static inline const std::string unlockedPlayerKey = "UnlockedPlayer";
    static inline const std::string currentSelectedPlayerKey = "currentSelectedPlayer";
    static constexpr int rewardedVideoCoins = 500;

    std::vector<engine::Ref<engine::GameObject>> objectSelected;  // one model per character
    std::vector<engine::Ref<engine::GameObject>> statsSelected;   // one stats panel per character
    int currentSelected = 0;
    engine::Ref<engine::GameObject> cameraLookingAtPlayer;
    engine::Ref<engine::GameObject> leftButton;
    engine::Ref<engine::GameObject> rightButton;
    engine::Ref<engine::GameObject> selectPlayer;
    engine::Ref<engine::GameObject> buyPlayer;
    engine::Ref<engine::GameObject> notEnoughCoins;
    engine::Ref<engine::Text> costOfPlayerText;
    int temp = 0;                         // the total left after the last purchase
    bool isRewardedVideoClicked = false;  // a video was asked for while one was available

    template <class F> void Fields(F& f) {
        ScreenLeaveFields::Fields(f);
        f("objectSelected", objectSelected);
        f("statsSelected", statsSelected);
        f("currentSelected", currentSelected);
        f("cameraLookingAtPlayer", cameraLookingAtPlayer);
        f("leftButton", leftButton);
        f("rightButton", rightButton);
        f("selectPlayer", selectPlayer);
        f("buyPlayer", buyPlayer);
        f("notEnoughCoins", notEnoughCoins);
        f("costOfPlayerText", costOfPlayerText);
    }
    template <class M> static void Methods(M& m) {
        m("leftRightState", &SelectionStoreHandler::leftRightState);
        m("delayedLeftRightState", &SelectionStoreHandler::delayedLeftRightState);
        m("checkUnlockedState", &SelectionStoreHandler::checkUnlockedState);
        m("buyProduct", &SelectionStoreHandler::buyProduct);
        m("BackPanel", &SelectionStoreHandler::BackPanel);
        m("UnlockAllGuns", &SelectionStoreHandler::UnlockAllGuns);
        m("selectedPlayer", &SelectionStoreHandler::selectedPlayer);
        m("BackBtn", &SelectionStoreHandler::BackBtn);
        m("PlayButtonClickSound", &SelectionStoreHandler::PlayButtonClickSound);
        m("updateCoins", &SelectionStoreHandler::updateCoins);
        m("RewardedAdCC", &SelectionStoreHandler::RewardedAdCC);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // true: the next character, false: the previous one. A step off either end is ignored.
    void leftRightState(bool next);
    void delayedLeftRightState();
    void checkUnlockedState();
    void buyProduct();
    void BackPanel();
    void UnlockAllGuns();
    void selectedPlayer();
    void BackBtn();
    void PlayButtonClickSound();
    void updateCoins();

    // Asks for a rewarded video; while one asked for is still out, another tap waits for it.
    void RewardedAdCC();
    void ShowRewardedAdCC();
    void GiveReward();
    void RewardMethod();

    engine::Routine LoadingSceneManager(std::string SceneLoad);

private:
    static bool IsUnlocked(int index);
    int lastIndex() const { return static_cast<int>(objectSelected.size()) - 1; }
    void ShowCharacter(bool shown);
    void ShowModel(bool shown);

    RewardedVideoRequest rewardedVideo_{*this, isRewardedVideoClicked, [this] { RewardMethod(); }};
};

}  // namespace shell
