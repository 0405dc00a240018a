/*
 * Defines the data and interface of a slot machine whose reels and slot types share one numbering:
 * row i of a reel is SlotTypes[i]. Fields reads the setup from the scene and rejects a wrong
 * number of types, Methods exposes the handlers by name, and the run-time members carry the totals
 * and the state of a spin. A reel asks NextSlotSelected and NextSlotIndex for its target when it
 * starts, and the controller reads the result from the reel's currentSlot.
 */
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/common/mini_game_totals.h"
#include "minigames/common/reward_game.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace SlotMachine {

class Column;

// A three-reel slot machine paid in its own coins. A pull is a sure win by `chanceRatio`:
// then a slot type is chosen by the rows' chances and the reels are steered to it;
// otherwise they stop at random. Three reels on one symbol pay that symbol on claim.
class MiniGameController : public minigames::RewardGame<MiniGameController> {
public:
    enum class RewardEnum { None = 0, Coin = 1, Diamond = 2 };

    // One symbol with its reward. A category of None pays nothing on a claim and leaves a warning
    // in the log.
    struct MultiDimensionalArray {
        RewardEnum rewardCategory = RewardEnum::None;
        int rewardValue = 0;
        int rewardChance = 0;
        std::string slotIcon;

        template <class F> void Fields(F& f) {
            f("rewardCategory", rewardCategory);
            f("rewardValue", rewardValue);
            f("rewardChance", rewardChance);
            f("slotIcon", slotIcon);
        }
    };

    // One line of the pay table.
    struct RewarTable {
        // These images all show the same symbol, because line i of the table belongs to
        // SlotTypes[i].
        std::vector<engine::Ref<engine::Image>> rewardImages;
        engine::Ref<engine::Text> rewardText;
        engine::Ref<engine::Image> rewardCurrencyIcon;

        template <class F> void Fields(F& f) {
            f("rewardImages", rewardImages);
            f("rewardText", rewardText);
            f("rewardCurrencyIcon", rewardCurrencyIcon);
        }
    };

    static constexpr float seconds = 0.5f;

    std::vector<MultiDimensionalArray> SlotTypes;
    bool showRewardListTable = false;
    engine::Ref<engine::GameObject> rewardTablePanel;
    std::vector<RewarTable> RewardListTable;
    int pullCost = 0;
    // Compared with a fresh draw from 0 up to 100 on each pull; a ratio of 0 steers no spin.
    int chanceRatio = 0;
    std::vector<engine::Ref<Column>> rows;
    engine::Ref<engine::GameObject> popupPanel;
    std::string rewardIconGold;
    std::string rewardIconDiamond;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> currentCoinsText;
    engine::Ref<engine::Text> currentDiamondsText;
    engine::Ref<engine::Text> rewardTextPopup;
    engine::Ref<engine::Image> rewardImagePopup;
    engine::Ref<engine::Button> pullButton;
    engine::Ref<engine::Button> pullHandle;
    engine::Ref<engine::ParticleSystem> confetiEffect;

    int currentCoin = 0, previousCoin = 0, currentDiamond = 0, previousDiamond = 0;
    // Steers the reels only while nextSlotSelected is true; otherwise it may still hold the choice
    // of an earlier pull.
    int nextSlotIndex = 0;
    bool rewardSelected = false;
    bool nextSlotSelected = false;
    // True from a paid pull until Update finds every reel stopped.
    bool gameStarted = false;
    bool showAd = true;

    template <class F> void Fields(F& f) {
        f("SlotTypes", SlotTypes);
        // The branch exists only for a reader, so other visitors need no Fail. The count must be 7
        // because a reel wraps after seven rows while a steered spin counts a turn as
        // SlotTypes.size() steps: with six types, going from row 5 to slot 2 would take 2 - 5 + 6
        // = 3 steps and stop on row 1.
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (SlotTypes.size() != 7) f.Fail("SlotTypes", "the reels need 7 slot types, one per row");
        f("showRewardListTable", showRewardListTable);
        f("rewardTablePanel", rewardTablePanel);
        f("RewardListTable", RewardListTable);
        f("pullCost", pullCost);
        f("chanceRatio", chanceRatio);
        f("rows", rows);
        f("popupPanel", popupPanel);
        f("rewardIconGold", rewardIconGold);
        f("rewardIconDiamond", rewardIconDiamond);
        f("priceText", priceText);
        totals_.LabelFields(f);
        f("rewardTextPopup", rewardTextPopup);
        f("rewardImagePopup", rewardImagePopup);
        f("pullButton", pullButton);
        f("pullHandle", pullHandle);
        f("confetiEffect", confetiEffect);
    }
    template <class M> static void Methods(M& m) {
        m("CheckResults", &MiniGameController::CheckResults);
        m("ClaimReward", &MiniGameController::ClaimReward);
        m("DoubleReward", &MiniGameController::DoubleReward);
        m("CallRewardedAd", &MiniGameController::CallRewardedAd);
        m("UnloadMiniGame", &MiniGameController::UnloadMiniGame);
        m("UnloadMiniGameWithAd", &MiniGameController::UnloadMiniGameWithAd);
    }

    MiniGameController();

    void Awake() override;
    void Start() override;
    void Update() override;

    int NextSlotIndex() const { return nextSlotIndex; }
    bool NextSlotSelected() const { return nextSlotSelected; }

    void CheckResults();
    bool CheckGivingReward();
    void SelectReward();
    void SpinSlots();
    void RewardTableSettings();
    void ActivatePullButtons();
    void GiveReward();
    void ClaimReward();
    void UnloadMiniGame();
    void UnloadMiniGameWithAd();
    void GetPlayerProgress();
    engine::Routine UpdatePlayerProgress();
    engine::Routine RewardPopup(int rewardIndex);

    // The slot type the pending reward pays: the symbol the reels lined up on.
    int paidSlotIndex() const { return paidSlotIndex_; }

private:
    void SetPullButtons(bool interactable);
    std::string CurrencyIcon(RewardEnum category, const std::string& otherwise) const;

    minigames::MiniGameTotals totals_;
    // Set by RewardPopup before the reward is offered, so a claim finds it in place.
    int paidSlotIndex_ = 0;
};

}  // namespace SlotMachine

// UIProfileController matches categories by these names and has a longer enum with other values,
// so Coin and Diamond must be spelled the same in both.
ENGINE_ENUM_NAMES(SlotMachine::MiniGameController::RewardEnum, "None", "Coin", "Diamond");
