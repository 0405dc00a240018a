#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/random_generator.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/common/mini_game_totals.h"
#include "minigames/common/reward_game.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace TreasureHunt {

// The treasure hunt: each reward row hides in one box of a shuffled board; keys open boxes,
// and after the last key the finds are summed per category into a popup whose claim pays
// them and lays out a new board. The game holds time still while it is enabled.
class MiniGameController : public minigames::RewardGame<MiniGameController> {
public:
    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Life = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };

    struct MultiDimensionalRewards {
        RewardEnum rewardType = RewardEnum::None;
        std::string icon;
        std::string confetiIcon;
        int rewardAmount = 0;
        int lootboxId = 0;  // the box it hides in

        template <class F> void Fields(F& f) {
            f("rewardType", rewardType);
            f("icon", icon);
            f("confetiIcon", confetiIcon);
            f("rewardAmount", rewardAmount);
            f("lootboxId", lootboxId);
        }
    };

    int totalGold = 0, totalEnergy = 0, totalGem1 = 0, totalGem2 = 0, totalGem3 = 0, totalGem4 = 0, totalLife = 0,
        totalMoney = 0;
    int previousGold = 0, previousEnergy = 0, previousGem1 = 0, previousGem2 = 0, previousGem3 = 0, previousGem4 = 0,
        previousLife = 0, previousMoney = 0;
    engine::Ref<engine::Text> totalGoldText, totalEnergyText, totalGem1Text, totalGem2Text, totalGem3Text,
        totalGem4Text, totalLifeText, totalMoneyText;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::ParticleSystem> confetiEffect;
    bool showAd = true;

    std::vector<MultiDimensionalRewards> LootboxRewards;
    engine::Ref<engine::GameObject> lootboxPrefab;
    // One per box; its parent holds the "opened" marker at child index 1.
    std::vector<engine::Ref<engine::Transform>> lootboxContainers;
    int keyCount = 0;
    engine::Ref<engine::Transform> popupParent;
    engine::Ref<engine::GameObject> popupRewardItem;
    engine::Ref<engine::GameObject> keyObject;
    engine::Ref<engine::GameObject> noMoreKeyLabel;
    engine::Ref<engine::GameObject> noMoreKeyText;
    engine::Ref<engine::Text> keyCountText;

    std::vector<int> selectedRewardIds;
    std::vector<int> LootboxIndex;
    int openedLootboxCount = 0;
    int collectedGold = 0, collectedEnergy = 0, collectedGem1 = 0, collectedGem2 = 0, collectedGem3 = 0,
        collectedGem4 = 0, collectedLife = 0, collectedMoney = 0;
    int goldIndex = 0, energyIndex = 0, gem1Index = 0, gem2Index = 0, gem3Index = 0, gem4Index = 0, moneyIndex = 0,
        lifeIndex = 0;

    template <class F> void Fields(F& f) {
        totals_.LabelFields(f);
        f("popupPanel", popupPanel);
        f("confetiEffect", confetiEffect);
        f("LootboxRewards", LootboxRewards);
        f("lootboxPrefab", lootboxPrefab);
        f("lootboxContainers", lootboxContainers);
        f("keyCount", keyCount);
        f("popupParent", popupParent);
        f("popupRewardItem", popupRewardItem);
        f("keyObject", keyObject);
        f("noMoreKeyLabel", noMoreKeyLabel);
        f("noMoreKeyText", noMoreKeyText);
        f("keyCountText", keyCountText);
    }
    template <class M> static void Methods(M& m) {
        m("LootboxSelected", &MiniGameController::LootboxSelected);
        m("AddKey", &MiniGameController::AddKey);
        m("ClaimRewards", &MiniGameController::ClaimRewards);
        m("DoubleReward", &MiniGameController::DoubleReward);
        m("CallRewardedAd", &MiniGameController::CallRewardedAd);
        m("UnloadMiniGame", &MiniGameController::UnloadMiniGame);
        m("UnloadMiniGameWithAd", &MiniGameController::UnloadMiniGameWithAd);
    }

    MiniGameController();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void LootboxSelected(int index);
    void AddKey();
    void ClaimRewards();
    void UnloadMiniGame();
    void UnloadMiniGameWithAd();

    void GetPlayerProgress();
    void SpawnLootboxes();
    void SetLootboxIndexes();
    void SetRewardPositions();
    void CreateRewardItem(int index, int count);
    void ResetGame();
    engine::Routine UpdateRewardsAmount();
    engine::Routine RewardResults();
    engine::Routine SetAnimationFalse();

    // The class's one generator, seeded from the run's seed.
    static engine::RandomGenerator& _random();
    // In place: each position from the first swaps with one drawn from itself to the last.
    template <class T> static void Shuffle(std::vector<T>& array);

private:
    struct Category {
        RewardEnum type;
        int& collected;
        int& iconRow;
        const char* key;
    };
    // Popup order: gold, energy, gem1 to gem4, money, life.
    std::vector<Category> Categories();
    Category* Find(std::vector<Category>& categories, RewardEnum type);
    void SetKeyUsed(bool used);

    minigames::MiniGameTotals totals_;
};

template <class T> void MiniGameController::Shuffle(std::vector<T>& array) {
    for (std::size_t i = 0; i + 1 < array.size(); ++i) {
        const auto j = i + static_cast<std::size_t>(_random().Range(0, static_cast<int>(array.size() - i)));
        std::swap(array[i], array[j]);
    }
}

}  // namespace TreasureHunt

ENGINE_ENUM_NAMES(TreasureHunt::MiniGameController::RewardEnum, "None", "Gold", "Energy", "Life", "Gem1", "Gem2",
                  "Gem3", "Gem4", "Money");
