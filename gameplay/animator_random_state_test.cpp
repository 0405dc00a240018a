/*
 * Plays an animator in and out of a state group that carries the behaviour and reads the parameter
 * after every move.
 */
#include "gameplay/animator_random_state.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/testing/world.h"

namespace gameplay {
namespace {

TEST(AnimatorRandomStateTest, PicksWithinBothEndsInsideTheGroupAndZeroOutside) {
    engine::testing::TempDir dir;
    // The default of 7 lies outside both 1..3 and the 0 written on exit, so reading 7 shows that
    // the behaviour has not run yet.
    dir.Write("resources/Idles.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "IdleVariant", "type": "Int", "defaultInt": 7}],
        "layers": [{"states": [{"name": "Walk"}, {"name": "IdleA"}, {"name": "IdleB"}],
          "stateMachines": [{"name": "Idles", "states": ["IdleA", "IdleB"], "behaviours": [
            {"type": "AnimatorRandomState", "animationTransitionName": "IdleVariant", "minRange": 1, "maxRange": 3}]}]}]})");
    engine::testing::World world(dir.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Npc", "components": [
        {"type": "Animator", "runtimeAnimatorController": {"asset": "Idles"}}]}]})")) << world.log().Dump();
    auto* animator = world.Find("Npc")->GetComponent<engine::Animator>();
    world.StepFrames(1);
    EXPECT_EQ(animator->GetInteger("IdleVariant"), 7) << "not in the group yet";

    std::set<int> seen;
    // With even picks, the chance that 60 entries miss one of the three values is below one in a
    // billion.
    for (int i = 0; i < 60; ++i) {
        // No frame is stepped between Play and the read, so the test relies on the enter and exit
        // callbacks running within Play.
        animator->Play("IdleA");
        seen.insert(animator->GetInteger("IdleVariant"));
        animator->Play("IdleB");
        seen.insert(animator->GetInteger("IdleVariant"));
        animator->Play("Walk");
        ASSERT_EQ(animator->GetInteger("IdleVariant"), 0);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "one pick per entry, none while moving inside";
}

}  // namespace
}  // namespace gameplay
