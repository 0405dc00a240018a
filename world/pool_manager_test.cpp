/*
 * Runs the pool manager in a small scene with two inactive templates, a holder and the manager
 * itself. Requests and returns are checked straight after the call, while refills need simulated
 * seconds to pass. Both the manager's counters and the objects' own state are compared, so a
 * mismatch between bookkeeping and scene shows up.
 */
#include "world/pool_manager.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scene/scene.h"
#include "engine/testing/world.h"

namespace world {
namespace {

// The templates sit under an inactive parent, so they are out of play themselves and have to be
// found with FindIncludingInactive.
constexpr const char* kPoolScene = R"({"objects": [
    {"name": "Templates", "active": false, "children": [{"name": "Crate"}, {"name": "Barrel"}]},
    {"name": "Holder"},
    {"name": "Pools", "components": [{"type": "PoolManager"}]}]})";

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kPoolScene)) << world.log().Dump(); }
    PoolManager& pools() { return PoolManager::Instance(); }
    engine::GameObject* crate() { return world.engine().activeScene().FindIncludingInactive("Crate"); }
    engine::GameObject* barrel() { return world.engine().activeScene().FindIncludingInactive("Barrel"); }

    engine::testing::World world;
};

TEST_F(PoolTest, TheFirstRequestMakesThePoolWithOneCopyAndASpareFollows) {
    engine::Transform* holder = world.Find("Holder")->transform();
    engine::GameObject* copy = pools().GetFromPool(crate(), holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Crate(Clone)");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), holder);
    // The pool starts with one copy and that one is handed out, so the total is 1 and the idle
    // list is empty, which queues the spare.
    EXPECT_EQ(pools().TotalItemsCount, 1);
    EXPECT_EQ(pools().IdleCount("Crate"), 0);
    ASSERT_NE(world.Find("Pools/Crate_Pool"), nullptr);
    world.StepSeconds(1.0f);
    EXPECT_EQ(pools().IdleCount("Crate"), 1) << "a spare within a second";
    EXPECT_EQ(pools().TotalItemsCount, 2);
    world.StepSeconds(3.0f);
    EXPECT_EQ(pools().TotalItemsCount, 2) << "one spare for one emptied pool";
}

TEST_F(PoolTest, ABurstIsServedAtOnceAndCountsMatchAfterReturns) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 5; ++i) out.push_back(pools().GetFromPool(crate()));
    // The first request takes the initial copy and the other four each find the list empty and
    // make one at once: 1 + 4 = 5. No time has passed, so no spare has been added.
    EXPECT_EQ(pools().TotalItemsCount, 5);
    EXPECT_EQ(pools().ItemInUseCount, 5);
    EXPECT_EQ(pools().poolConfigsByName["Crate"].ItemsInUse(), 5);
    for (engine::GameObject* copy : out) ASSERT_NE(copy, nullptr);
    EXPECT_EQ(out[0]->transform()->parent(), nullptr) << "no parent: the scene root";

    EXPECT_TRUE(pools().ReturnToPool(out[1]));
    EXPECT_TRUE(pools().ReturnToPool(out[2]));
    EXPECT_EQ(pools().ItemInUseCount, 3);
    EXPECT_EQ(pools().IdleCount("Crate"), 2);
    EXPECT_FALSE(out[1]->activeSelf());
    EXPECT_EQ(out[1]->transform()->parent(), pools().poolConfigsByName["Crate"].Wrapper());
    // Idle copies are taken from the back of the list. out[1] was returned before out[2], so
    // out[2] is at the back, and reusing it leaves the total at 5.
    EXPECT_EQ(pools().GetFromPool(crate()), out[2]) << "the last returned goes out first";
    EXPECT_EQ(pools().TotalItemsCount, 5);

    world.log().Clear();
    // out[1] is already idle, so a second return must fail without adding it to the list twice.
    EXPECT_FALSE(pools().ReturnToPool(out[1]));
    EXPECT_TRUE(world.log().Contains("Object Return Failed Crate(Clone) Item In UseFalse Parent ---> Crate_Pool"))
        << world.log().Dump();
    EXPECT_FALSE(pools().ReturnToPool(world.Find("Holder")));
    EXPECT_FALSE(pools().ReturnToPool(nullptr));
    // Three were left after the two returns and one was taken again, giving 4; the refused returns
    // change nothing.
    EXPECT_EQ(pools().ItemInUseCount, 4);
    EXPECT_EQ(pools().IdleCount("Crate"), 1);
}

TEST_F(PoolTest, RefusesCopiesMissingTemplatesAndUnknownPools) {
    engine::GameObject* copy = pools().GetFromPool(crate());
    EXPECT_THROW(
        {
            try {
                // The copy is named "Crate(Clone)", which has no pool, so the call gets as far as
                // the name check and throws. The exception is thrown again after its text is
                // compared, so that the outer macro sees it.
                pools().GetFromPool(copy);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Prefab based objects are only allowed");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(pools().GetFromPool(nullptr), nullptr);
    EXPECT_EQ(pools().GetFromPoolNotInitable("Nope", nullptr), nullptr);
    EXPECT_TRUE(world.log().Contains("No such pool named Nope"));
}

TEST_F(PoolTest, AFullPoolWarnsEachSecondAndHoldsUpNoOtherPool) {
    PoolConfig config;
    config.Prefab = crate();
    config.InitialCount = 1;
    config.MaximumCount = 1;
    pools().InitCustomConfig(config);
    // Taking the only copy also queues a refill, which cannot be served while that copy is out.
    ASSERT_NE(pools().GetFromPoolNotInitable("Crate", nullptr), nullptr);
    world.log().Clear();
    EXPECT_EQ(pools().GetFromPoolNotInitable("Crate", nullptr), nullptr);
    EXPECT_TRUE(world.log().Contains("PoolManager: pool, named Crate exceed maximum object count 1"));
    EXPECT_FALSE(world.log().Contains("No such pool named"));

    ASSERT_NE(pools().GetFromPool(barrel()), nullptr);
    // Cleared so that the count below holds only the background warnings, one for each of the
    // three seconds.
    world.log().Clear();
    world.StepSeconds(3.0f);
    EXPECT_EQ(pools().IdleCount("Barrel"), 1) << "the barrels' spare comes behind the full crates";
    EXPECT_EQ(world.log().Count("exceed maximum object count 1"), 3);
    // One crate, the barrel handed out and its spare.
    EXPECT_EQ(pools().TotalItemsCount, 3);
}

TEST(PoolManagerInstance, WithoutAManagerAskingForItThrows) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": []})"));
    EXPECT_THROW(PoolManager::Instance(), std::logic_error);
}

}  // namespace
}  // namespace world
