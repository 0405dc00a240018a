/*
 * Holds the wheel's configuration, the state of the running spin and the steps of a turn. Fields
 * registers the configured members by name and Methods the callable entry points, while spin state
 * such as startAngle stays out of both. A piece number becomes an angle through sectorsAngles, and
 * the stop angle is turned back into rewardIndex. The pieces, the pointer and the profile bar
 * reach this object through ins(), so PiecesOfWheel is shared with them.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/common/mini_game_totals.h"
#include "minigames/common/reward_game.h"
#include "minigames/common/wheel_piece.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace FortuneWheel {

// An eight-piece wheel of fortune: a paid turn spins five to seven times with an easing
// curve and stops with a piece under the pointer (by chance rows or uniformly); the piece
// is shown in a popup and paid on claim.
class MiniGameController : public minigames::RewardGame<MiniGameController> {
public:
    enum class RewardEnum { None = 0, Gold = 1, Life = 2, Energy = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };

    struct PieceFeatures {
        RewardEnum rewardCategory = RewardEnum::None;
        engine::Color backgroundColor{1.0f};
        std::string backgroundSprite;
        std::string rewardIcon;
        int rewardAmount = 0;
        // Handed to ChooseByChance by GetRewardIndex, so it matters when controlResultReward is
        // set.
        int rewardChance = 0;
        std::string confetiIcon;

        template <class F> void Fields(F& f) {
            f("rewardCategory", rewardCategory);
            f("backgroundColor", backgroundColor);
            f("backgroundSprite", backgroundSprite);
            f("rewardIcon", rewardIcon);
            f("rewardAmount", rewardAmount);
            f("rewardChance", rewardChance);
            f("confetiIcon", confetiIcon);
        }
    };

    using CategoryIcons = minigames::CategoryIcon<RewardEnum>;

    int totalGold = 0, totalEnergy = 0, totalLife = 0, totalGem1 = 0, totalGem2 = 0, totalGem3 = 0, totalGem4 = 0,
        totalMoney = 0;
    int previousGold = 0, previousEnergy = 0, previousLife = 0, previousGem1 = 0, previousGem2 = 0, previousGem3 = 0,
        previousGem4 = 0, previousMoney = 0;
    engine::Ref<engine::Text> totalGoldText, totalEnergyText, totalLifeText, totalGem1Text, totalGem2Text,
        totalGem3Text, totalGem4Text, totalMoneyText;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::ParticleSystem> confetiEffect;
    bool showAd = true;

    // Row i belongs to piece i and to sectorsAngles[i]. The wheel is laid from the size of this
    // list, but the angle tables cover eight pieces, so keep it at eight rows.
    std::vector<PieceFeatures> PiecesOfWheel;
    engine::Ref<engine::Transform> wheelParent;
    engine::Ref<engine::GameObject> piecePrefab;
    std::vector<std::string> CustomBackgrounds;
    std::vector<CategoryIcons> categoryIcons;
    int turnCost = 0;
    // True picks the target by the rows' rewardChance; false draws one of the eight pieces
    // uniformly.
    bool controlResultReward = false;
    bool useCustomBackgrounds = false;
    engine::Ref<engine::Button> turnButton;
    engine::Ref<engine::Image> rewardImageHeader;
    engine::Ref<engine::Image> rewardImagePopup;
    engine::Ref<engine::Text> rewardTextHeader;
    engine::Ref<engine::Text> rewardTextPopup;
    engine::Ref<engine::Text> turnCostText;

    // The wheel angle that puts piece i under the pointer.
    std::array<float, 8> sectorsAngles{-90.0f, -135.0f, -180.0f, -225.0f, -270.0f, -315.0f, -360.0f, -45.0f};
    // The last resting angle without its whole turns, above -360 and at most 0. The next spin
    // starts from it.
    float startAngle = 0.0f;
    // The target with its whole turns still in it, such as -1890 for piece 0 after five turns.
    float finalAngle = 0.0f;
    // Advances by two for each real second, whatever the time scale.
    float currentLerpRotationTime = 0.0f;
    // At double speed, 5 on this clock is a spin of 2.5 real seconds.
    float maxLerpRotationTime = 5.0f;
    // Found from the angle where the wheel stopped, not copied from selectedRewardIndex.
    // ClaimReward reads it again, so it must not change while the popup is open.
    int rewardIndex = 0;
    // Drawn from 0 to 2 for each paid turn: 0 selects the curve that only slows down, 1 and 2 the
    // one that also starts slowly.
    int randomChange = 0;
    int selectedRewardIndex = 0;
    // Keeps TurnRoutine looping; the routine clears it when the wheel reaches finalAngle.
    bool isStarted = false;
    bool firstSpin = true;
    bool rewardSelected = false;

    template <class F> void Fields(F& f) {
        totals_.LabelFields(f);
        f("popupPanel", popupPanel);
        f("confetiEffect", confetiEffect);
        f("PiecesOfWheel", PiecesOfWheel);
        f("wheelParent", wheelParent);
        f("piecePrefab", piecePrefab);
        f("CustomBackgrounds", CustomBackgrounds);
        f("categoryIcons", categoryIcons);
        f("turnCost", turnCost);
        f("controlResultReward", controlResultReward);
        f("useCustomBackgrounds", useCustomBackgrounds);
        f("turnButton", turnButton);
        f("rewardImageHeader", rewardImageHeader);
        f("rewardImagePopup", rewardImagePopup);
        f("rewardTextHeader", rewardTextHeader);
        f("rewardTextPopup", rewardTextPopup);
        f("turnCostText", turnCostText);
    }
    template <class M> static void Methods(M& m) {
        m("TurnWheel", &MiniGameController::TurnWheel);
        m("ClaimReward", &MiniGameController::ClaimReward);
        m("ClaimTurnCost", &MiniGameController::ClaimTurnCost);
        // DoubleReward and CallRewardedAd are inherited from RewardGame.
        m("DoubleReward", &MiniGameController::DoubleReward);
        m("CallRewardedAd", &MiniGameController::CallRewardedAd);
        m("UnloadMiniGame", &MiniGameController::UnloadMiniGame);
        m("UnloadMiniGameWithAd", &MiniGameController::UnloadMiniGameWithAd);
    }

    MiniGameController();

    void Awake() override;

    void TurnWheel();
    // The spin itself, once paid: `turns` full turns onto piece `target`.
    void TurnTo(int target, int turns);
    void ClaimReward();
    // Takes the cost without spinning. TurnWheel pays for itself, so calling both charges twice.
    void ClaimTurnCost();
    void UnloadMiniGame();
    void UnloadMiniGameWithAd();
    void GetPlayerProgress();
    void CreateWheel();
    int GetRewardIndex();
    void GiveAwardByAngle();
    // Shows a piece's icon and amount in the header above the wheel.
    void ShowInHeader(int piece);
    engine::Routine UpdateRewardAmount();
    engine::Routine TurnRoutine();
    engine::Routine RewardPopup(int rewardIndex);

    float wheelAngle() const;

private:
    void SetWheelAngle(float degrees);

    // Declared after the totals and labels it is bound to, because members are initialised in the
    // order of declaration.
    minigames::MiniGameTotals totals_;
};

}  // namespace FortuneWheel

// The names follow the enumerators in order. The profile bar is matched through them, so they must
// be spelled as they are there.
ENGINE_ENUM_NAMES(FortuneWheel::MiniGameController::RewardEnum, "None", "Gold", "Life", "Energy", "Gem1", "Gem2",
                  "Gem3", "Gem4", "Money");
