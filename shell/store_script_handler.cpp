/*
 * Keeps the coin total in PlayerPrefs and looks up prices and rewards in lists filled from the
 * scene. The stored number is the truth and the field a copy that getTotalEarnedCoins refreshes,
 * so readers should go through that method. Buying takes two steps: buyCurrentProduct just
 * answers, and the caller deducts the price.
 */
#include "shell/store_script_handler.h"

#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/store/player_prefs.h"

namespace shell {

using engine::PlayerPrefs;

namespace {

// Gives nothing for an index outside the list, which lets callers choose their own fallback: a
// refusal or 0.
std::optional<int> At(const std::vector<int>& list, int index, const char* listName) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
    engine::Debug::LogError(
        fmt::format("StoreScriptHandler: no entry {} in {} ({} entries)", index, listName, list.size()));
    return std::nullopt;
}

int SaturatingAdd(int total, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(total, amount, &sum)) return sum;
    // A sum can overflow only when both numbers have the same sign, so the sign of the amount
    // tells which limit was passed.
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace

void StoreScriptHandler::Awake() {
    engine::ClaimSingleton(storeScript, this, engine::SingletonClaim::FirstWinsDestroyCopy);
    engine::DontDestroyOnLoad(gameObject());
}

int StoreScriptHandler::getTotalEarnedCoins() {
    totalEarnedCoins = PlayerPrefs::GetInt(totalCoinsKey, 0);
    return totalEarnedCoins;
}

void StoreScriptHandler::setTotalEarnedCoins(int temp) {
    totalEarnedCoins = temp;
    PlayerPrefs::SetInt(totalCoinsKey, temp);
}

void StoreScriptHandler::firstTimeComing(int temp) { setTotalEarnedCoins(temp); }

void StoreScriptHandler::setRewardforPlayer(int temp) {
    PlayerPrefs::SetInt(totalCoinsKey, SaturatingAdd(getTotalEarnedCoins(), temp));
}

bool StoreScriptHandler::buyCurrentProduct(int temp) {
    const auto price = At(costOfProduct, temp, "costOfProduct");
    // The price is tested first, so an unknown product is refused before its missing price is
    // read.
    return price && getTotalEarnedCoins() >= *price;
}

int StoreScriptHandler::returnCostOfProduct(int temp) { return At(costOfProduct, temp, "costOfProduct").value_or(0); }

int StoreScriptHandler::getRewardOfLevel(int temp) { return At(rewardPerLevels, temp, "rewardPerLevels").value_or(0); }

ENGINE_COMPONENT(StoreScriptHandler);

}  // namespace shell
