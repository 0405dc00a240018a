#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/common/mini_game_totals.h"
#include "minigames/common/reward_game.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace ClawMachine {

class ClawController;

// A claw machine in 2D physics: prizes are thrown in, the player steers the claw and pays to
// pull; prizes resting in the claw's inner area when it is back at the top count one each,
// shown in a popup and paid on claim; then the machine is refilled.
class MiniGameController : public minigames::RewardGame<MiniGameController> {
public:
    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Gem1 = 3, Gem2 = 4, Gem3 = 5, Gem4 = 6, Life = 7, Star = 8 };

    struct MultiDimensionalArray {
        RewardEnum rewardType = RewardEnum::None;
        engine::Ref<engine::GameObject> rewardPrefab;
        std::string icon;
        int minCount = 0;
        int maxCount = 0;
        int rewardAmount = 0;  // prizes of the row caught in this game

        template <class F> void Fields(F& f) {
            f("rewardType", rewardType);
            f("rewardPrefab", rewardPrefab);
            f("icon", icon);
            f("minCount", minCount);
            f("maxCount", maxCount);
        }
    };

    int totalGold = 0, totalEnergy = 0, totalGem1 = 0, totalGem2 = 0, totalGem3 = 0, totalGem4 = 0, totalLife = 0,
        totalStar = 0;
    int previousGold = 0, previousEnergy = 0, previousGem1 = 0, previousGem2 = 0, previousGem3 = 0, previousGem4 = 0,
        previousLife = 0, previousStar = 0;
    engine::Ref<engine::Text> totalGoldText, totalEnergyText, totalGem1Text, totalGem2Text, totalGem3Text,
        totalGem4Text, totalLifeText, totalStarText;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::ParticleSystem> confetiEffect;

    engine::Ref<ClawController> clawController;
    std::vector<MultiDimensionalArray> Rewards;
    int pullCost = 0;
    int jumpForce = 0;
    engine::Ref<engine::Transform> rewardsContainer;
    engine::Ref<engine::Transform> popupParent;
    engine::Ref<engine::GameObject> popupRewardItem;
    engine::Ref<engine::Transform> spawnPositionL;
    engine::Ref<engine::Transform> spawnPositionR;
    engine::Ref<engine::Text> pullCostText;
    float waitTime = 0.08f;
    engine::Vector3 jump{0.0f};
    bool rewardsCollected = false;
    // Real seconds a pull may take to touch anything before it counts as missed.
    float resultTimeout = 10.0f;

    template <class F> void Fields(F& f) {
        totals_.LabelFields(f);
        f("popupPanel", popupPanel);
        f("confetiEffect", confetiEffect);
        f("clawController", clawController);
        f("Rewards", Rewards);
        f("pullCost", pullCost);
        f("jumpForce", jumpForce);
        f("rewardsContainer", rewardsContainer);
        f("popupParent", popupParent);
        f("popupRewardItem", popupRewardItem);
        f("spawnPositionL", spawnPositionL);
        f("spawnPositionR", spawnPositionR);
        f("pullCostText", pullCostText);
        f("waitTime", waitTime);
        f("resultTimeout", resultTimeout);
    }
    template <class M> static void Methods(M& m) {
        m("PullReward", &MiniGameController::PullReward);
        m("ClaimPullCost", &MiniGameController::ClaimPullCost);
        m("ClaimRewards", &MiniGameController::ClaimRewards);
        m("DoubleReward", &MiniGameController::DoubleReward);
        m("CallRewardedAd", &MiniGameController::CallRewardedAd);
    }

    MiniGameController();

    void Awake() override;
    void Start() override;

    void PullReward();
    void ClaimPullCost();
    void ClaimRewards();
    void RewardResults();
    void ResetGame();
    void GetPlayerProgress();
    bool RewardsCollected() const { return rewardsCollected; }
    void RewardsCollected(bool collected) { rewardsCollected = collected; }
    // A caught prize counts once, in the first row of its category.
    void CountCaught(RewardEnum category);
    engine::Routine UpdateRewardsAmount();
    engine::Routine SpawnRewards();

private:
    engine::Routine MissWatch(int pull);

    minigames::MiniGameTotals totals_;
    int pulls_ = 0;
    bool resulted_ = false;
};

}  // namespace ClawMachine

ENGINE_ENUM_NAMES(ClawMachine::MiniGameController::RewardEnum, "None", "Gold", "Energy", "Gem1", "Gem2", "Gem3",
                  "Gem4", "Life", "Star");
