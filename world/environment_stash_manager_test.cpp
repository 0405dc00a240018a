/*
 * Checks that scenery follows the viewer and that pooled crates go back when their holder is
 * hidden. The fixture loads a scene with respawners, a plain object and call-recording probes
 * spread over different sectors. Moving the camera makes the grid announce sector changes, which
 * the stash manager turns into shown and hidden objects. The tests read the outcome from active
 * flags, child counts, the pool's count and the recorded calls.
 */
#include "world/environment_stash_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/testing/world.h"
#include "world/grid_area_manager.h"
#include "world/i_initable.h"
#include "world/pool_manager.h"

namespace world {
namespace {

// Writes down each call with whether its object was shown at the time.
class InitProbe : public engine::Behaviour, public IInitable {
public:
    // Static, because the probes share one list so that their relative order can be checked. It
    // outlives a test, so SetUp empties it before loading.
    static inline std::vector<std::string> calls;
    void Init() override { calls.push_back(Line("Init")); }
    void DeInit() override { calls.push_back(Line("DeInit")); }

private:
    // Gives lines such as P2 DeInit shown. The last word tells whether the call came before or
    // after the object was switched.
    std::string Line(const char* what) const {
        return gameObject()->name + " " + what + (gameObject()->activeSelf() ? " shown" : " hidden");
    }
};
ENGINE_COMPONENT(InitProbe);

// The viewer starts in sector 55; A lies there, B and the probes in sector 0, C outside.
constexpr const char* kStashScene = R"({"objects": [
    {"name": "MainCamera"},
    {"name": "Grid", "components": [{"type": "GridAreaManager"}]},
    {"name": "Pools", "components": [{"type": "PoolManager"}]},
    {"name": "Templates", "active": false, "children": [
        {"name": "Crate", "components": [{"type": "Rigidbody"}]}]},
    {"name": "Props", "children": [
        {"name": "A", "transform": {"position": [50, 0, 50]},
         "components": [{"type": "ObjectRespawner", "ObjectPrefab": {"ref": "Templates/Crate"}, "ObjectType": 0}],
         "children": [{"name": "Placeholder"}]},
        {"name": "B", "transform": {"position": [-450, 0, -450]},
         "components": [{"type": "ObjectRespawner", "ObjectPrefab": {"ref": "Templates/Crate"}, "ObjectType": 0}]},
        {"name": "C", "transform": {"position": [700, 0, 0]}},
        {"name": "P1", "transform": {"position": [-440, 0, -440]}, "components": [{"type": "InitProbe"}]},
        {"name": "P2", "transform": {"position": [-430, 0, -430]}, "components": [{"type": "InitProbe"}]}]},
    {"name": "Stash", "components": [{"type": "EnvironmentStashManager", "ObjectsToManage": [
        {"ref": "Props/A"}, {"ref": "Props/B"}, {"ref": "Props/C"}, {"ref": "Props/P2"}, {"ref": "Props/P1"}]}]}]})";

class StashTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitProbe::calls.clear();
        ASSERT_TRUE(world.LoadSceneJson(kStashScene)) << world.log().Dump();
        world.StepFrames(1);
        a = world.Find("Props/A");
        b = prop("B");
        c = prop("C");
    }
    // B and C are already hidden when SetUp asks for them, so they are reached through their
    // parent, which stays shown.
    engine::GameObject* prop(const char* name) { return world.Find("Props")->transform()->Find(name)->gameObject(); }
    void ViewFrom(const engine::Vector3& at) {
        world.Find("MainCamera")->transform()->SetPosition(at);
        // At the grid's default settings evaluations are at most 2 s apart, so 2.1 s takes in at
        // least one at the new place.
        world.StepSeconds(2.1f);
    }

    engine::testing::World world;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    engine::GameObject* c = nullptr;
};

TEST_F(StashTest, ScenerySwitchesWithTheViewersNeighbourhood) {
    PoolManager& pools = PoolManager::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    ASSERT_EQ(a->transform()->childCount(), 1) << "the placeholder gives way to a pooled crate";
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject()->name, "Crate(Clone)");
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform()->childCount(), 0) << "hidden at start, its crate went back";
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(pools.ItemInUseCount, 1);
    // Both probes stand in sector 0: (-440 + 500) / 100 = 0.6, floored to 0. P2 comes first
    // because ObjectsToManage lists it first.
    EXPECT_EQ((std::vector<std::string>{"P2 DeInit shown", "P1 DeInit shown"}), InitProbe::calls);

    InitProbe::calls.clear();
    ViewFrom({-450.0f, 0.0f, -450.0f});
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->childCount(), 0);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform()->childCount(), 1);
    // A's crate went back and B took one, so the count is still 1.
    EXPECT_EQ(pools.ItemInUseCount, 1);
    EXPECT_EQ((std::vector<std::string>{"P2 Init shown", "P1 Init shown"}), InitProbe::calls) << "shown, then set up";

    InitProbe::calls.clear();
    ViewFrom({50.0f, 0.0f, 50.0f});
    EXPECT_EQ((std::vector<std::string>{"P2 DeInit shown", "P1 DeInit shown"}), InitProbe::calls)
        << "released, then hidden";
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // The grid ends at x = 500, so the viewer's sector becomes -1 and every active sector is left.
    // A gives its crate back and nothing takes a new one.
    ViewFrom({2000.0f, 0.0f, 0.0f});
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(c->activeSelf()) << "outside the grid nothing changes";
    EXPECT_EQ(pools.ItemInUseCount, 0);
}

TEST_F(StashTest, ARespawnerSwitchedBackOnGivesItsOldCopyBackFirst) {
    PoolManager& pools = PoolManager::Instance();
    a->SetActive(false);
    a->SetActive(true);
    // If the first crate were not given back, the second enabling would leave two children and a
    // count of 2.
    EXPECT_EQ(a->transform()->childCount(), 1);
    EXPECT_EQ(pools.ItemInUseCount, 1);
    EXPECT_FALSE(world.log().Contains("Object Return Failed"));
}

}  // namespace
}  // namespace world
