/*
 * Holds the state of the drop game's controller: fields filled from scene data through Fields,
 * methods registered by name through Methods, and the private state of the current round.
 * RewardSlots, rewardSpawnPosition and the coin's slot index share one numbering from 0, so their
 * order has to agree. The totals, previous values and labels are reached through totals_, which
 * refers to them in place.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/common/mini_game_totals.h"
#include "minigames/common/reward_game.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace DropGame {

// A coin slides along the top of the board; a paid drop lets it fall under 2D physics
// through the pegs into one of five slots, whose reward is shown and paid on claim.
class MiniGameController : public minigames::RewardGame<MiniGameController> {
public:
    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Gem1 = 3, Gem2 = 4, Gem3 = 5, Gem4 = 6, Money = 7 };

    // The reward of one slot: the prefab is laid out on the board, the icon appears in the popup,
    // and the type picks the total that is paid.
    struct MultiDimensionalArray {
        RewardEnum rewardType = RewardEnum::None;
        engine::Ref<engine::GameObject> rewardPrefab;
        std::string icon;
        std::string confetiIcon;
        // The amount for a single claim; ClaimReward applies the multiplier.
        int rewardAmount = 0;

        template <class F> void Fields(F& f) {
            f("rewardType", rewardType);
            f("rewardPrefab", rewardPrefab);
            f("icon", icon);
            f("confetiIcon", confetiIcon);
            f("rewardAmount", rewardAmount);
        }
    };

    int totalGold = 0, totalEnergy = 0, totalGem1 = 0, totalGem2 = 0, totalGem3 = 0, totalGem4 = 0, totalMoney = 0;
    // What the labels last counted up to. These are not in Fields, so they start at 0.
    int previousGold = 0, previousEnergy = 0, previousGem1 = 0, previousGem2 = 0, previousGem3 = 0, previousGem4 = 0,
        previousMoney = 0;
    engine::Ref<engine::Text> totalGoldText, totalEnergyText, totalGem1Text, totalGem2Text, totalGem3Text,
        totalGem4Text, totalMoneyText;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::ParticleSystem> confetiEffect;

    std::vector<MultiDimensionalArray> RewardSlots;
    std::vector<engine::Ref<engine::Transform>> rewardSpawnPosition;
    engine::Ref<engine::GameObject> coinObjectPrefab;
    engine::Ref<engine::Transform> coinContainer;
    // The coin in play, made by CreateCoin and replaced at every reset; it is not read from scene
    // data.
    engine::Ref<engine::GameObject> coinObject;
    // Relative to coinContainer.
    engine::Vector3 coinStartPosition{0.0f, 780.0f, 0.0f};
    // Turning points for the coin's local x. The check comes before a step of 10, so the coin can
    // pass a limit by less than 10. With both at 0, a coin at x = 0 stays put while its direction
    // flips.
    int minXLimit = 0;
    int maxXLimit = 0;
    // Real seconds between slide steps: 0.05 s with steps of 10 makes about 200 units a second.
    float coinSpeedTime = 0.05f;
    float waitTime = 0.1f;
    // Any value but "Left" or "Right" would leave the coin standing.
    std::string moveDirection = "Left";
    // True from an accepted drop until the reset; it blocks a second drop and ends the slide.
    bool isDrop = false;
    int dropCost = 0;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Button> dropButton;
    engine::Ref<engine::Text> dropCostText;
    // Real seconds a dropped coin may take to reach a slot before the drop counts as missed.
    float resultTimeout = 10.0f;

    // The strings are the names used in the data, so they must stay as they are even if a member
    // is renamed.
    template <class F> void Fields(F& f) {
        totals_.LabelFields(f);
        f("popupPanel", popupPanel);
        f("confetiEffect", confetiEffect);
        f("RewardSlots", RewardSlots);
        f("rewardSpawnPosition", rewardSpawnPosition);
        f("coinObjectPrefab", coinObjectPrefab);
        f("coinContainer", coinContainer);
        f("coinStartPosition", coinStartPosition);
        f("minXLimit", minXLimit);
        f("maxXLimit", maxXLimit);
        f("coinSpeedTime", coinSpeedTime);
        f("waitTime", waitTime);
        f("dropCost", dropCost);
        f("rewardIcon", rewardIcon);
        f("rewardAmount", rewardAmount);
        f("dropButton", dropButton);
        f("dropCostText", dropCostText);
        f("resultTimeout", resultTimeout);
    }
    template <class M> static void Methods(M& m) {
        m("DropCoin", &MiniGameController::DropCoin);
        m("ClaimReward", &MiniGameController::ClaimReward);
        m("ClaimDropCost", &MiniGameController::ClaimDropCost);
        m("DoubleReward", &MiniGameController::DoubleReward);
        m("CallRewardedAd", &MiniGameController::CallRewardedAd);
    }

    MiniGameController();

    void Awake() override;
    void Start() override;

    void DropCoin();
    void ClaimReward();
    void ClaimDropCost();
    void RewardResults();
    void ResetGame();
    void GetPlayerProgress();
    int CollectedRewardIndex() const { return collectedRewardIndex; }
    // Stores the index unchecked; RewardResults tests its range before using it.
    void CollectedRewardIndex(int index) { collectedRewardIndex = index; }
    engine::Routine UpdateRewardsAmount();
    engine::Routine SpawnRewards();
    engine::Routine MoveCoin();

private:
    void CreateCoin();
    void StartSliding();
    void SetRewardFly(bool flying);
    // Ends a drop whose coin reached no slot in time: the cost back, a warning, a new coin.
    engine::Routine MissWatch(int drop);

    minigames::MiniGameTotals totals_;
    int collectedRewardIndex = 0;
    // The running slide, kept so that StartSliding can stop it before starting another.
    engine::Coroutine sliding_;
    // The number of the latest drop, compared by MissWatch with the one it was started for.
    int drops_ = 0;
    // Set once a landing has a valid reward, cleared by the next drop.
    bool landed_ = false;
};

}  // namespace DropGame

// The names follow the order of the values, from 0 to 7, so a new value needs its name at the same
// place.
ENGINE_ENUM_NAMES(DropGame::MiniGameController::RewardEnum, "None", "Gold", "Energy", "Gem1", "Gem2", "Gem3", "Gem4",
                  "Money");
