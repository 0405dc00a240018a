/*
 * Exercises the coin wallet on its own, with a scene of three prices and two level rewards. The
 * fixture loads that scene and makes sure the shared wallet exists before each test; balances are
 * then set, spent or rewarded and read back through the wallet or straight from the stored value.
 */
#include "shell/store_script_handler.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"

namespace shell {
namespace {

constexpr const char* kShopScene = R"({"name": "Shop", "objects": [
    {"name": "Store", "components": [
        {"type": "StoreScriptHandler", "costOfProduct": [0, 500, 1000], "rewardPerLevels": [100, 200]}]}]})";

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kShopScene));
        ASSERT_TRUE(StoreScriptHandler::storeScript);
    }
    StoreScriptHandler& wallet() { return *StoreScriptHandler::storeScript; }
    // A purchase as the screens make it: ask, then deduct the price.
    bool Buy(int product) {
        // The answer has to come first, since setTotalEarnedCoins stores whatever it is given,
        // even a negative rest.
        if (!wallet().buyCurrentProduct(product)) return false;
        wallet().setTotalEarnedCoins(wallet().getTotalEarnedCoins() - wallet().returnCostOfProduct(product));
        return true;
    }

    engine::testing::World world;
};

TEST_F(WalletTest, FreshInstallationCanOnlyBuyFreeProducts) {
    EXPECT_EQ(wallet().getTotalEarnedCoins(), 0);
    EXPECT_TRUE(wallet().buyCurrentProduct(0));
    EXPECT_FALSE(wallet().buyCurrentProduct(1));
}

TEST_F(WalletTest, SpendingExactlyTheTotalLeavesZero) {
    wallet().setTotalEarnedCoins(500);
    EXPECT_TRUE(Buy(1));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalCoinsEarned", -1), 0);
}

TEST_F(WalletTest, TooFewCoinsChangesNothing) {
    wallet().setTotalEarnedCoins(999);
    EXPECT_FALSE(Buy(2));
    EXPECT_EQ(wallet().getTotalEarnedCoins(), 999);
}

TEST_F(WalletTest, RewardAddsToTheStoredTotal) {
    wallet().setTotalEarnedCoins(1000);
    wallet().setRewardforPlayer(250);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalCoinsEarned"), 1250);
    EXPECT_EQ(wallet().getTotalEarnedCoins(), 1250);
}

TEST_F(WalletTest, RewardPastTheLargestTotalStopsThere) {
    wallet().setTotalEarnedCoins(INT_MAX - 10);
    // INT_MAX - 10 + 500 does not fit an int, so the total must stop at INT_MAX instead of
    // wrapping to a negative balance.
    wallet().setRewardforPlayer(500);
    EXPECT_EQ(wallet().getTotalEarnedCoins(), INT_MAX);
}

TEST_F(WalletTest, UnknownIndexIsLoggedAndSkipped) {
    wallet().setTotalEarnedCoins(5000);
    EXPECT_FALSE(wallet().buyCurrentProduct(3));
    EXPECT_FALSE(wallet().buyCurrentProduct(-1));
    EXPECT_EQ(wallet().returnCostOfProduct(7), 0);
    EXPECT_EQ(wallet().getRewardOfLevel(2), 0);
    EXPECT_EQ(wallet().getRewardOfLevel(1), 200);
    // Products 3, -1 and 7 and level 2 lie outside their lists and log one line each; level 1 is
    // valid and adds none.
    EXPECT_EQ(world.log().Count("StoreScriptHandler: no entry"), 4);
    EXPECT_EQ(wallet().getTotalEarnedCoins(), 5000);
}

TEST_F(WalletTest, CoinsSurviveARestart) {
    wallet().setRewardforPlayer(300);
    world.StepFrames(1);
    world.Restart();
    ASSERT_TRUE(world.LoadSceneJson(kShopScene));
    EXPECT_EQ(wallet().getTotalEarnedCoins(), 300);
}

TEST_F(WalletTest, LaterWalletRemovesItselfAndTheFirstStays) {
    StoreScriptHandler* first = &wallet();
    wallet().setTotalEarnedCoins(40);
    ASSERT_TRUE(world.LoadSceneJson(kShopScene));
    // Gives the second wallet a frame to be destroyed before the objects are counted.
    world.StepFrames(1);
    // The same pointer as before the load shows that the first wallet itself survived, not a new
    // one that read the same 40 coins.
    EXPECT_EQ(StoreScriptHandler::storeScript.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<StoreScriptHandler>().size(), 1u);
    EXPECT_EQ(wallet().getTotalEarnedCoins(), 40);
}

}  // namespace
}  // namespace shell
