/*
 * Checks the pool against a plain scan over the same members, which serves as the reference. Both
 * get the same random seed before each pick, so they must return the same object, whatever was
 * switched, moved or destroyed before. One test walks through named changes, another makes random
 * ones among 200 members, and the last covers a member that lives longer than its pool.
 */
#include "combat/core/qor_idle_pool.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/random.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

using engine::GameObject;

// M3 and M5 are idle from the start. M2 and M3 also depend on Shelf, and Closed is a parent that
// is already off.
constexpr const char* kShelves = R"({"name": "Shelves", "objects": [
  {"name": "M0"}, {"name": "M1"},
  {"name": "Shelf", "children": [{"name": "M2"}, {"name": "M3", "active": false}]},
  {"name": "Closed", "active": false},
  {"name": "M4"}, {"name": "M5", "active": false}]})";

// Switched-off objects too, which a name search does not reach.
GameObject* AnyNamed(engine::testing::World& world, const std::string& name) {
    for (const auto& object : world.engine().objects())
        if (object && object->name == name) return object.get();
    return nullptr;
}

// Whatever changes a member's state, the pool draws what a scan over the same members draws.
TEST(QORIdlePool, PicksWhatTheScanPicksThroughEveryChange) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kShelves));
    std::vector<GameObject*> m;
    // M3 and M5 are switched off, so the world's own search by name would miss them.
    for (const char* name : {"M0", "M1", "M2", "M3", "M4", "M5"}) m.push_back(AnyNamed(world, name));
    // Declared after the world, so it is destroyed first, while the members it watches still
    // exist.
    QOR_IdlePool pool;
    std::vector<engine::Ref<GameObject>> scanned;
    for (GameObject* member : m) {
        pool.Add(*member);
        scanned.emplace_back(member);
    }
    GameObject* shelf = AnyNamed(world, "Shelf");
    GameObject* closed = AnyNamed(world, "Closed");
    // The changes run in order, each on the state the last one left. The idle members go from 3
    // and 5 to 1, 3, 5 and back, then 2, 3, 5 with the shelf off, where switching M3 on changes
    // nothing. With the shelf on only 5 is left, then 0 and 5, then 5 again, then none until the
    // last step makes 0, 1, 2 and 3 idle.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"as loaded", [] {}},
        {"member off", [&] { m[1]->SetActive(false); }},
        {"member on again", [&] { m[1]->SetActive(true); }},
        {"parent off", [&] { shelf->SetActive(false); }},
        {"member on under a parent that is off", [&] { m[3]->SetActive(true); }},
        {"parent on", [&] { shelf->SetActive(true); }},
        {"moved under a parent that is off", [&] { m[0]->transform()->SetParent(closed->transform()); }},
        {"moved out to the top", [&] { m[0]->transform()->SetParent(nullptr); }},
        {"idle member destroyed", [&] { m[5]->SetActive(false), engine::Destroy(m[5]), world.StepFrames(1); }},
        {"busy member destroyed", [&] { engine::Destroy(m[4]), world.StepFrames(1); }},
        {"every member out", [&] { m[1]->SetActive(true); }},
        {"all off at once", [&] {
             for (GameObject* member : {m[0], m[1]}) member->transform()->SetParent(shelf->transform());
             shelf->SetActive(false);
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        for (int seed = 0; seed < 6; ++seed) {
            engine::Random::InitState(seed);
            GameObject* picked = pool.RandomIdle();
            // One more value shows where the generator stands: it matches only if the pool and the
            // scan used up the same draws.
            const float after = engine::Random::value();
            engine::Random::InitState(seed);
            EXPECT_EQ(picked, QOR_Utilities::RandomIdleObject(scanned)) << name << ", seed " << seed;
            EXPECT_EQ(after, engine::Random::value()) << name << ": the same draws";
        }
    }
}

// A pool as large as a crowd's texts: members far apart in pool order, switched and destroyed
// at random, each draw compared with the scan's.
TEST(QORIdlePool, PicksWhatTheScanPicksAmongHundredsOfMembers) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kShelves));
    QOR_IdlePool pool;
    std::vector<engine::Ref<GameObject>> scanned;
    for (int i = 0; i < 200; ++i) {
        GameObject* member = world.engine().CreateGameObject(std::to_string(i));
        // Switched off before it is added, so Add itself has to list it: 67 of the 200 members
        // start out idle.
        if (i % 3 == 0) member->SetActive(false);
        pool.Add(*member);
        scanned.emplace_back(member);
    }
    // The fixed seed repeats the same changes on every run.
    std::mt19937 changes(7);
    for (int round = 0; round < 300; ++round) {
        // Every fiftieth round destroys the chosen member and the others toggle it; a member
        // already destroyed reads as null and the round changes nothing.
        if (GameObject* member = scanned[changes() % scanned.size()].get(); member && round % 50 == 49)
            engine::DestroyImmediate(member);
        else if (member)
            member->SetActive(!member->activeSelf());
        for (int seed = 0; seed < 3; ++seed) {
            // Gives every pick of the 300 rounds its own seed, from 0 to 899.
            engine::Random::InitState(round * 3 + seed);
            GameObject* picked = pool.RandomIdle();
            engine::Random::InitState(round * 3 + seed);
            ASSERT_EQ(picked, QOR_Utilities::RandomIdleObject(scanned)) << "round " << round << ", seed " << seed;
        }
    }
}

TEST(QORIdlePool, AMemberOutlivingItsPoolIsNoLongerWatched) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kShelves));
    GameObject* member = world.Find("M0");
    {
        QOR_IdlePool pool;
        pool.Add(*member);
        EXPECT_EQ(member->activityWatcher(), &pool);
    }
    EXPECT_EQ(member->activityWatcher(), nullptr);
    // The pool is gone by now, so this change would reach a dead object if the member still named
    // it as its watcher.
    member->SetActive(false);
}

}  // namespace
}  // namespace QORToolkit
