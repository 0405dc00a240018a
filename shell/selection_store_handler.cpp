/*
 * Drives the character shop from one index, currentSelected, and from the ownership flags in the
 * preferences. A step hides the old character, moves the index and refreshes the arrows, the buy
 * or select button and the price. Buying writes the wallet's total and the ownership flag;
 * selecting stores the choice and starts the loading coroutine. Rewarded videos run through the
 * request object, which calls back RewardMethod to pay the coins.
 */
#include "shell/selection_store_handler.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ad_controller.h"
#include "services/my_ads_script.h"
#include "services/remote_config.h"
#include "shell/loading_bar_routine.h"
#include "shell/screen_services.h"
#include "shell/store_script_handler.h"

namespace shell {

using engine::Debug;
using engine::PlayerPrefs;
using services::MyAdsScript;

namespace {

// Indexes out of range and unset entries are skipped, so the stats list may be shorter than the
// model list.
void SetShown(const std::vector<engine::Ref<engine::GameObject>>& list, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (engine::GameObject* object = list[static_cast<std::size_t>(index)].get()) object->SetActive(shown);
}

}  // namespace

bool SelectionStoreHandler::IsUnlocked(int index) {
    return PlayerPrefs::GetInt(unlockedPlayerKey + std::to_string(index), 0) == 1;
}

// ---------------------------------------------------------------- lifecycle

void SelectionStoreHandler::Start() {
    // Must come before delayedLeftRightState, which reads this flag to choose between the buy and
    // select buttons.
    if (PlayerPrefs::GetInt(unlockedPlayerKey + "0", 0) == 0) PlayerPrefs::SetInt(unlockedPlayerKey + "0", 1);
    ShowCharacter(true);
    delayedLeftRightState();
    ScreenServices::Report("CharacterSelection");
    updateCoins();
}

// Clears a request left over from before, since a raised flag would turn away the next tap.
void SelectionStoreHandler::OnEnable() { rewardedVideo_.End(); }

// A reward that arrives after the shop was hidden pays nothing here.
void SelectionStoreHandler::OnDisable() { rewardedVideo_.Cancel(); }

// ---------------------------------------------------------------- browsing

void SelectionStoreHandler::ShowCharacter(bool shown) {
    ShowModel(shown);
    SetShown(statsSelected, currentSelected, shown);
}

void SelectionStoreHandler::ShowModel(bool shown) { SetShown(objectSelected, currentSelected, shown); }

void SelectionStoreHandler::leftRightState(bool next) {
    // Checked before anything is hidden, so a refused step leaves the current character on show.
    // Among three characters, a step on from index 2 gives 3 and is refused.
    const int target = currentSelected + (next ? 1 : -1);
    if (target < 0 || target > lastIndex()) {
        Debug::LogWarning(
            fmt::format("SelectionStoreHandler: no character {} among {}", target, objectSelected.size()));
        return;
    }
    // Hidden before the index moves, because ShowCharacter works on currentSelected and could no
    // longer reach the old one.
    ShowCharacter(false);
    currentSelected = target;
    delayedLeftRightState();
    ShowCharacter(true);
}

// At the last index the left arrow keeps the state it had.
void SelectionStoreHandler::delayedLeftRightState() {
    // Both arrows are shown first and then taken away at an end: among three characters, index 0
    // loses the left one and index 1 keeps both. A lone character is both ends and loses both.
    if (currentSelected < lastIndex()) {
        leftButton->SetActive(true);
        rightButton->SetActive(true);
    }
    if (currentSelected == 0) leftButton->SetActive(false);
    if (currentSelected == lastIndex()) rightButton->SetActive(false);
    checkUnlockedState();
}

void SelectionStoreHandler::checkUnlockedState() {
    const bool owned = IsUnlocked(currentSelected);
    buyPlayer->SetActive(!owned);
    selectPlayer->SetActive(owned);
    if (owned) return;
    if (StoreScriptHandler* wallet = StoreScriptHandler::storeScript.get())
        costOfPlayerText->text = std::to_string(wallet->returnCostOfProduct(currentSelected));
}

// ---------------------------------------------------------------- buying and choosing

void SelectionStoreHandler::buyProduct() {
    StoreScriptHandler* wallet = StoreScriptHandler::storeScript.get();
    if (!wallet) return;
    const int index = currentSelected;
    if (!wallet->buyCurrentProduct(index)) {
        // Only the model gives way to the notice; the stats panel stays, and BackPanel brings the
        // model back.
        ShowModel(false);
        notEnoughCoins->SetActive(true);
        return;
    }
    const int total = wallet->getTotalEarnedCoins();
    const int price = wallet->returnCostOfProduct(index);
    // A total of 1200 and a price of 500 leave 700, which becomes the wallet's new total.
    temp = total - price;
    wallet->setTotalEarnedCoins(temp);
    // Reports count characters from 1 and stored keys from 0: index 2 is kept under
    // UnlockedPlayer2 and reported as Character_Unlocked_3.
    ScreenServices::Report(fmt::format("Character_Unlocked_{}", index + 1));
    buyPlayer->SetActive(false);
    selectPlayer->SetActive(true);
    PlayerPrefs::SetInt(unlockedPlayerKey + std::to_string(index), 1);
    updateCoins();
}

void SelectionStoreHandler::BackPanel() {
    notEnoughCoins->SetActive(false);
    ShowModel(true);
}

void SelectionStoreHandler::UnlockAllGuns() {
    // Writes the flags directly and takes no coins; the refresh afterwards swaps the buttons of
    // the character on show.
    for (std::size_t i = 0; i < objectSelected.size(); ++i)
        PlayerPrefs::SetInt(unlockedPlayerKey + std::to_string(i), 1);
    checkUnlockedState();
}

void SelectionStoreHandler::selectedPlayer() {
    PlayerPrefs::SetInt(currentSelectedPlayerKey, currentSelected);
    ShowCharacter(false);
    const services::RemoteConfig* remote = services::RemoteConfig::instance.get();
    // The ad depends on the remote switch, and without a remote configuration there is none;
    // loading starts either way.
    if (remote && remote->inter_ad_character_next)
        if (MyAdsScript* ads = MyAdsScript::Instance()) ads->ShowInterstatialAd();
    ScreenServices::Report(fmt::format("Selected_Player_{}", currentSelected + 1));
    StartCoroutine(LoadingSceneManager(SceneNext));
}

void SelectionStoreHandler::BackBtn() { engine::SceneManager::LoadScene(ScenePrevious); }

void SelectionStoreHandler::PlayButtonClickSound() { ScreenServices::Click(); }

void SelectionStoreHandler::updateCoins() {
    if (!ScreenServices::ShowCoins(UserCoinsText.get())) Debug::Log(ScreenServices::noWalletLine);
}

// ---------------------------------------------------------------- rewarded video

void SelectionStoreHandler::RewardedAdCC() { rewardedVideo_.Ask(); }

void SelectionStoreHandler::ShowRewardedAdCC() { rewardedVideo_.Show(); }

void SelectionStoreHandler::GiveReward() { rewardedVideo_.Give(); }

void SelectionStoreHandler::RewardMethod() {
    // Give has lowered the flag but left the handlers subscribed, so End removes them here.
    rewardedVideo_.End();
    ScreenServices::Report("Rewarded_Video_Watched_Character");
    StoreScriptHandler* wallet = StoreScriptHandler::storeScript.get();
    if (!wallet) {
        Debug::LogError("SelectionStoreHandler: no store to pay the rewarded coins into");
        return;
    }
    wallet->setRewardforPlayer(rewardedVideoCoins);
    updateCoins();
}

// ---------------------------------------------------------------- loading bar

engine::Routine SelectionStoreHandler::LoadingSceneManager(std::string SceneLoad) {
    co_await LoadingBarRoutine::ShowAndLoad(LoadingPanel, LoadingBar, loadingDelayTime, 0.5f, SceneLoad);
}

ENGINE_COMPONENT(SelectionStoreHandler);

}  // namespace shell
