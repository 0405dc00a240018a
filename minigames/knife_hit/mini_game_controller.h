/*
 * Holds the settings, run-time state and entry points of a game in which a paid throw picks one
 * piece of a turning wheel. Scene values arrive through Fields, and the handlers listed in Methods
 * can be reached by name. HitReward takes the cost and sends the current knife up; once it sticks,
 * the wheel slows to a stop and rewardIndex names the piece to pay. ClaimReward then pays it and
 * puts a new knife in play with the wheel turning again. A knife that meets nothing within
 * resultTimeout is refunded and replaced instead.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/common/mini_game_totals.h"
#include "minigames/common/reward_game.h"
#include "minigames/common/wheel_piece.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace HitReward {

// Knife hit: a wheel of eight pieces turns; a paid throw sends a knife up into it, the knife
// sticks in the piece it touches, the wheel winds down, and that piece is paid on claim.
class MiniGameController : public minigames::RewardGame<MiniGameController> {
public:
    // The values follow the order of the names given to ENGINE_ENUM_NAMES below, so a new category
    // has to be added in both places at the same position.
    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Life = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };
    using CategoryIcons = minigames::CategoryIcon<RewardEnum>;

    // The reward of one wheel piece. Its position in Rewards is the piece's index, so a knife in
    // the piece with index 3 pays Rewards[3].
    struct MultiDimensionalArray {
        RewardEnum rewardCategory = RewardEnum::None;
        engine::Color backgroundColor{1.0f};
        std::string backgroundSprite;
        std::string rewardIcon;
        int rewardAmount = 0;
        std::string confetiIcon;

        template <class F> void Fields(F& f) {
            f("rewardCategory", rewardCategory);
            f("backgroundColor", backgroundColor);
            f("backgroundSprite", backgroundSprite);
            f("rewardIcon", rewardIcon);
            f("rewardAmount", rewardAmount);
            f("confetiIcon", confetiIcon);
        }
    };

    int totalGold = 0, totalEnergy = 0, totalLife = 0, totalGem1 = 0, totalGem2 = 0, totalGem3 = 0, totalGem4 = 0,
        totalMoney = 0;
    int previousGold = 0, previousEnergy = 0, previousLife = 0, previousGem1 = 0, previousGem2 = 0, previousGem3 = 0,
        previousGem4 = 0, previousMoney = 0;
    engine::Ref<engine::Text> totalGoldText, totalEnergyText, totalLifeText, totalGem1Text, totalGem2Text,
        totalGem3Text, totalGem4Text, totalMoneyText;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::ParticleSystem> confetiEffect;

    std::vector<MultiDimensionalArray> Rewards;
    bool useCustomBackgrounds = false;
    std::vector<std::string> CustomBackgrounds;
    std::vector<CategoryIcons> rewardCategoryIcons;
    engine::Ref<engine::GameObject> piecePrefab;
    engine::Ref<engine::GameObject> knifePrefab;
    engine::Ref<engine::Transform> knifeContainer;
    engine::Ref<engine::Transform> wheelParent;
    int playCost = 0;
    engine::Ref<engine::Button> hitButton;
    engine::Ref<engine::Image> rewardImagePopup;
    engine::Ref<engine::Text> rewardTextPopup;
    engine::Ref<engine::Text> turnCostText;
    engine::Ref<engine::GameObject> WheelTable;
    engine::Ref<engine::Animator> animationHit;
    // The knife in play. A claim or a miss puts a new one here, so a pointer to the old knife must
    // not be kept across either.
    engine::Ref<engine::GameObject> knife;
    bool turnWheel = false;
    float turningSpeed = 0.0f;
    int rewardIndex = 0;
    // Real seconds a thrown knife may rise before the throw counts as missed.
    float resultTimeout = 10.0f;

    // The quoted names are the keys under which a scene stores these values, so renaming one cuts
    // it off from existing scenes. Members left out, such as knife, turnWheel and rewardIndex, are
    // run-time state.
    template <class F> void Fields(F& f) {
        totals_.LabelFields(f);
        f("popupPanel", popupPanel);
        f("confetiEffect", confetiEffect);
        f("Rewards", Rewards);
        f("useCustomBackgrounds", useCustomBackgrounds);
        f("CustomBackgrounds", CustomBackgrounds);
        f("rewardCategoryIcons", rewardCategoryIcons);
        f("piecePrefab", piecePrefab);
        f("knifePrefab", knifePrefab);
        f("knifeContainer", knifeContainer);
        f("wheelParent", wheelParent);
        f("playCost", playCost);
        f("hitButton", hitButton);
        f("rewardImagePopup", rewardImagePopup);
        f("rewardTextPopup", rewardTextPopup);
        f("turnCostText", turnCostText);
        f("WheelTable", WheelTable);
        f("resultTimeout", resultTimeout);
    }
    // Static, because it lists member pointers and needs no instance. DoubleReward and
    // CallRewardedAd are not declared in this class; they come from the RewardGame base.
    template <class M> static void Methods(M& m) {
        m("HitReward", &MiniGameController::HitReward);
        m("ClaimReward", &MiniGameController::ClaimReward);
        m("ClaimDropCost", &MiniGameController::ClaimDropCost);
        m("DoubleReward", &MiniGameController::DoubleReward);
        m("CallRewardedAd", &MiniGameController::CallRewardedAd);
    }

    MiniGameController();

    void Awake() override;

    void HitReward();
    void ClaimReward();
    void ClaimDropCost();
    void GetPlayerProgress();
    void CreateWheel();
    void CreateKnife();
    void PlayHitAnim();
    void SlowDownWheel();
    void RewardResults();
    void ResetGame();
    engine::Routine UpdateRewardAmount();
    engine::Routine TurnRoutine();
    engine::Routine SlowDown();
    // The parameter hides the member of the same name, so the routine works with the index it was
    // started with even if the member changes later.
    engine::Routine RewardPopup(int rewardIndex);

private:
    void StartTurning();
    void SetKnifeHit(bool hit);
    // throwNumber is copied when the watch starts, and comparing it with throws_ shows whether
    // that knife is still in play. A watch on throw 1 has nothing to refund once throw 2 is the
    // current one.
    engine::Routine MissWatch(int throwNumber);

    minigames::MiniGameTotals totals_;
    engine::Coroutine turning_;
    int throws_ = 0;  // the knife in play: a watch on any other knife has ended
};

}  // namespace HitReward

ENGINE_ENUM_NAMES(HitReward::MiniGameController::RewardEnum, "None", "Gold", "Energy", "Life", "Gem1", "Gem2",
                  "Gem3", "Gem4", "Money");
