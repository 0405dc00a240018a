/*
 * Runs a board of boxes from start-up to payout. Start places the boxes and shuffles which row
 * hides in which container; opening a box spends a key and records its row, and the last key
 * starts a delayed routine that sums the recorded rows and fills the popup. ClaimRewards then pays
 * those sums into the totals and resets the board. selectedRewardIds and the collected fields
 * carry the finds between these steps, so they must stay untouched until the claim has read them.
 */
#include "minigames/treasure_hunt/mini_game_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/schedule/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/common/popup_reward_line.h"
#include "minigames/treasure_hunt/lootbox.h"

namespace TreasureHunt {

ENGINE_COMPONENT_NAMED(MiniGameController, "TreasureHunt.MiniGameController");

using engine::GameObject;
using engine::Transform;
namespace keys = minigames::keys;

namespace {

// One generator per run for the class, as the board shuffles draw apart from the game's own.
struct ShuffleRandom final : engine::EngineModule {
    // Starts from the run's seed, so the same seed gives the same sequence of shuffles.
    engine::RandomGenerator generator{engine::Engine::Current().options().seed};
};

// Keys plus opened boxes never exceed the nine boxes of a board.
constexpr int kBoxes = 9;

// Gives null for a missing parent or an index past the last child, so callers test one pointer.
// The index must not be negative.
Transform* ChildOrNull(const Transform* parent, int index) {
    return parent && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

}  // namespace

// Ties each stored key to its total, previous value and label, so what totals_ loads or adds shows
// up in these fields. totals_ is declared after them, so they are already constructed here.
MiniGameController::MiniGameController()
    : totals_({{keys::gold, totalGold, previousGold, totalGoldText},
               {keys::energy, totalEnergy, previousEnergy, totalEnergyText},
               {keys::life, totalLife, previousLife, totalLifeText},
               {keys::money, totalMoney, previousMoney, totalMoneyText},
               {keys::gem1, totalGem1, previousGem1, totalGem1Text},
               {keys::gem2, totalGem2, previousGem2, totalGem2Text},
               {keys::gem3, totalGem3, previousGem3, totalGem3Text},
               {keys::gem4, totalGem4, previousGem4, totalGem4Text}}) {}

engine::RandomGenerator& MiniGameController::_random() {
    return engine::Engine::Current().Module<ShuffleRandom>().generator;
}

// Entries refer to the game's own fields, so a write through one, even in a temporary list,
// changes the sum or icon row itself.
std::vector<MiniGameController::Category> MiniGameController::Categories() {
    return {{RewardEnum::Gold, collectedGold, goldIndex, keys::gold},
            {RewardEnum::Energy, collectedEnergy, energyIndex, keys::energy},
            {RewardEnum::Gem1, collectedGem1, gem1Index, keys::gem1},
            {RewardEnum::Gem2, collectedGem2, gem2Index, keys::gem2},
            {RewardEnum::Gem3, collectedGem3, gem3Index, keys::gem3},
            {RewardEnum::Gem4, collectedGem4, gem4Index, keys::gem4},
            {RewardEnum::Money, collectedMoney, moneyIndex, keys::money},
            {RewardEnum::Life, collectedLife, lifeIndex, keys::life}};
}

// The result points into the given vector and holds only as long as that vector is alive and not
// resized. A type without an entry, such as None, gives null.
MiniGameController::Category* MiniGameController::Find(std::vector<Category>& categories, RewardEnum type) {
    const auto it = std::find_if(categories.begin(), categories.end(), [type](const Category& c) { return c.type == type; });
    return it == categories.end() ? nullptr : &*it;
}

void MiniGameController::Awake() {
    ClaimInstance();
    if (keyCountText) keyCountText->text = std::to_string(keyCount);
    GetPlayerProgress();
}

// With scaled time at a standstill, the waits in this class must count real seconds and the
// count-up must use the real clock.
void MiniGameController::OnEnable() { engine::Time::timeScale = 0.0f; }

// Goes back to normal speed, whatever the scale was before the game was enabled.
void MiniGameController::OnDisable() { engine::Time::timeScale = 1.0f; }

void MiniGameController::Start() {
    SpawnLootboxes();
    SetLootboxIndexes();
}

void MiniGameController::GetPlayerProgress() {
    totals_.Load();
    StartCoroutine(UpdateRewardsAmount());
}

engine::Routine MiniGameController::UpdateRewardsAmount() { return totals_.CountUp(minigames::CountUpClock::Real); }

// Stops at the shorter list: nine rows and six containers give six boxes. LootboxSelected looks
// for the box at child 0, so a container should be empty before its box is added.
void MiniGameController::SpawnLootboxes() {
    for (std::size_t i = 0; i < LootboxRewards.size() && i < lootboxContainers.size(); ++i) {
        GameObject* box = engine::Instantiate(*lootboxPrefab, lootboxContainers[i].get());
        box->transform()->localPosition = engine::Vector3(0.0f);
        box->transform()->SetRotation(transform()->rotation());
    }
}

// Starts from 0, 1, 2 and so on, so that shuffling only reorders the numbers and no two rows share
// a box.
void MiniGameController::SetLootboxIndexes() {
    LootboxIndex.resize(LootboxRewards.size());
    for (std::size_t i = 0; i < LootboxIndex.size(); ++i) LootboxIndex[i] = static_cast<int>(i);
    SetRewardPositions();
}

void MiniGameController::SetRewardPositions() {
    // Row i then hides in box LootboxIndex[i]: with {2, 0, 1}, row 0 is in box 2 and row 1 in box
    // 0. On later boards this reshuffles the previous order, which still holds each number once.
    Shuffle(LootboxIndex);
    for (std::size_t i = 0; i < LootboxRewards.size() && i < LootboxIndex.size(); ++i)
        LootboxRewards[i].lootboxId = LootboxIndex[i];
}

void MiniGameController::SetKeyUsed(bool used) {
    if (!keyObject) return;
    if (auto* animator = keyObject->GetComponent<engine::Animator>()) animator->SetBool("KeyUsed", used);
}

// A box already opened, or one no row hides in, uses up nothing.
void MiniGameController::LootboxSelected(int index) {
    // Comes before the checks, so a tap that opens nothing also clears the key flag a second
    // later.
    StartCoroutine(SetAnimationFalse());
    if (keyCount <= 0) return;
    // A row's id is its position in the list, worked out from its address. The row must therefore
    // be taken by reference, as a copy would have an unrelated address.
    const auto row = std::find_if(LootboxRewards.begin(), LootboxRewards.end(), [&](const auto& r) {
        const int id = static_cast<int>(&r - LootboxRewards.data());
        return r.lootboxId == index &&
               std::find(selectedRewardIds.begin(), selectedRewardIds.end(), id) == selectedRewardIds.end();
    });
    // There can be more rows than containers, so a matching row alone does not prove that the
    // index names a container.
    if (row == LootboxRewards.end() || index < 0 || index >= static_cast<int>(lootboxContainers.size())) return;
    SetKeyUsed(true);
    ++openedLootboxCount;
    engine::Debug::Log(fmt::format("Selected lootbox contains {} {}", row->rewardAmount,
                                   minigames::CategoryName(row->rewardType)));
    Transform& container = *lootboxContainers[static_cast<std::size_t>(index)];
    if (Transform* boxTransform = ChildOrNull(&container, 0)) {
        GameObject* box = boxTransform->gameObject();
        if (auto* animator = box->GetComponent<engine::Animator>()) animator->Play("Loot Box Open");
        if (auto* lootbox = box->GetComponent<Lootbox>()) {
            if (lootbox->rewardImage) lootbox->rewardImage->sprite = row->icon;
            if (lootbox->rewardText) lootbox->rewardText->text = std::to_string(row->rewardAmount);
        }
    }
    // The marker sits beside the container, not inside it, so discarding the container's children
    // leaves it in place to be hidden again.
    if (Transform* marker = ChildOrNull(container.parent(), 1)) marker->gameObject()->SetActive(true);
    // From here on the search above skips this row, so a second tap on its box finds nothing.
    selectedRewardIds.push_back(static_cast<int>(row - LootboxRewards.begin()));
    --keyCount;
    if (keyCountText) keyCountText->text = std::to_string(keyCount);
    if (keyCount > 0) {
        engine::Debug::Log("Player can continue to open lootboxes");
        return;
    }
    StartCoroutine(RewardResults());
    if (noMoreKeyLabel) noMoreKeyLabel->SetActive(true);
    if (noMoreKeyText) noMoreKeyText->SetActive(true);
}

engine::Routine MiniGameController::SetAnimationFalse() {
    co_await engine::WaitForSecondsRealtime{1.0f};
    SetKeyUsed(false);
}

void MiniGameController::AddKey() {
    // With 4 keys and 5 opened boxes the sum is 9, above 8, so no key is added; 3 and 5 make 8,
    // and the count becomes 4.
    if (keyCount + openedLootboxCount > kBoxes - 1) return;
    ++keyCount;
    if (keyCountText) keyCountText->text = std::to_string(keyCount);
    if (noMoreKeyText) noMoreKeyText->SetActive(false);
    // Any added key hides the text, but the label goes only when that key brings the sum to nine.
    if (openedLootboxCount + keyCount == kBoxes && noMoreKeyLabel) noMoreKeyLabel->SetActive(false);
}

engine::Routine MiniGameController::RewardResults() {
    co_await engine::WaitForSecondsRealtime{2.0f};
    auto categories = Categories();
    for (int id : selectedRewardIds) {
        const MultiDimensionalRewards& row = LootboxRewards[static_cast<std::size_t>(id)];
        Category* category = Find(categories, row.rewardType);
        // The row is logged and left out, so it gets no popup line and pays nothing.
        if (!category) {
            engine::Debug::LogWarning(fmt::format("{}{}", minigames::kCategoryMissing, id));
            continue;
        }
        // Rows come in the order they were opened, so a later row of the same category replaces
        // the icon: gold 50, then gold 70, gives 120 with the second row's icon.
        category->collected += row.rewardAmount;
        category->iconRow = id;
    }
    for (const Category& category : categories)
        if (category.collected > 0) CreateRewardItem(category.iconRow, category.collected);
    showAd = false;
    if (popupPanel) popupPanel->SetActive(true);
    // From now on AddKey counts only the keys held, so keys for the next board can be added while
    // the popup is still open.
    openedLootboxCount = 0;
    pending_.Offer();
}

// The index picks the row that lends its icon, while the count is the sum for the whole category.
void MiniGameController::CreateRewardItem(int index, int count) {
    minigames::PopupRewardLine::Add(*popupRewardItem, popupParent.get(), transform()->rotation(),
                                    LootboxRewards[static_cast<std::size_t>(index)].icon, count);
}

void MiniGameController::ClaimRewards() {
    // Taking the offer first makes it pay once: a repeated claim returns here before it reaches
    // the totals.
    if (!pending_.Take(rewardMultiplier)) return;
    // Must run before ResetGame zeroes the sums. With 120 gold collected and a multiplier of 2,
    // 240 is added.
    for (const Category& category : Categories())
        if (category.collected != 0) totals_.Add(category.key, category.collected * rewardMultiplier);
    // Keeps a doubled claim from doubling the next one too.
    rewardMultiplier = 1;
    if (confetiEffect) confetiEffect->Play();
    StartCoroutine(UpdateRewardsAmount());
    ResetGame();
}

void MiniGameController::UnloadMiniGame() { StartCoroutine(minigames::UnloadActiveScene("TreasureHunt")); }

void MiniGameController::UnloadMiniGameWithAd() { UnloadMiniGame(); }

// Old boxes and lines leave their parents at once, so the new board is the only one there
// before they are gone at the end of the frame.
void MiniGameController::ResetGame() {
    if (popupPanel) popupPanel->SetActive(false);
    // Ids left over from the old board would make their rows impossible to open on the new one.
    selectedRewardIds.clear();
    // The entry is const, but its collected member is a reference, so this still zeroes the game's
    // field.
    for (const Category& category : Categories()) category.collected = 0;
    minigames::DiscardChildren(popupParent.get());
    for (const auto& container : lootboxContainers) {
        if (!container) continue;
        if (Transform* marker = ChildOrNull(container->parent(), 1)) marker->gameObject()->SetActive(false);
        minigames::DiscardChildren(container.get());
    }
    SpawnLootboxes();
    // Boxes get their icon and amount only when opened, so the rows can be shuffled after the
    // boxes are placed.
    SetRewardPositions();
}

}  // namespace TreasureHunt
