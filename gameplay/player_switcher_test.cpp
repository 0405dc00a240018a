/*
 * Builds a scene with two pairs, Hero and Car, and counts which of their four objects are active
 * after a switch. All four start active, so both a switch that does nothing and one that leaves a
 * single pair can be seen in the count.
 */
#include "gameplay/player_switcher.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"

namespace gameplay {
namespace {

class PlayerSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "A"}, {"name": "CamA"}, {"name": "B"}, {"name": "CamB"},
            {"name": "Switcher", "components": [{"type": "PlayerSwitcher", "switchEntities": [
                {"name": "Hero", "switchID": 1, "entityObject": {"ref": "A"}, "entityCamera": {"ref": "CamA"}},
                {"name": "Car", "switchID": 2, "entityObject": {"ref": "B"}, "entityCamera": {"ref": "CamB"}}]}]}]})"))
            << world.log().Dump();
        // This order fixes the indexes used below: 0 and 1 are the Hero pair, 2 and 3 the Car
        // pair.
        for (const char* name : {"A", "CamA", "B", "CamB"}) objects.push_back(world.Find(name));
        switcher = world.Find("Switcher")->GetComponent<PlayerSwitcher>();
    }
    int ActiveCount() {
        int count = 0;
        for (engine::GameObject* object : objects) count += object->activeSelf() ? 1 : 0;
        return count;
    }
    engine::testing::World world;
    std::vector<engine::GameObject*> objects;
    PlayerSwitcher* switcher = nullptr;
};

TEST_F(PlayerSwitcherTest, AnUnknownIdChangesNothingAndAKnownOneLeavesOnePairActive) {
    // No entry has id 7, so all four objects must stay active.
    switcher->SwitchToEntity(7);
    EXPECT_EQ(ActiveCount(), 4);
    // The name leads to id 2, which hides A and CamA and keeps B and CamB.
    switcher->SwitchToEntity("Car");
    EXPECT_EQ(ActiveCount(), 2);
    EXPECT_TRUE(objects[2]->activeSelf());
    EXPECT_TRUE(objects[3]->activeSelf());
}

// With two entries the draw is Range(0, 1), so the result is index 0, the Hero, on every round.
TEST_F(PlayerSwitcherTest, TheRandomSwitchNeverPicksTheLastEntry) {
    for (int i = 0; i < 10; ++i) {
        // Set again each round, because Update clears it when it switches.
        switcher->randomSwitch = true;
        world.StepFrames(1);
        EXPECT_TRUE(objects[0]->activeSelf());
        EXPECT_FALSE(objects[2]->activeSelf());
    }
}

}  // namespace
}  // namespace gameplay
