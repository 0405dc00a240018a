/*
 * Checks that a change of maximum health reaches subscribers as the resulting maximum, not as the
 * amount of the change.
 */
#include "movement/tq_health_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "movement/tq_third_person_controller.h"

namespace com::quillon::games {
namespace {

TEST(tqHealthController, AChangeOfTheMaximumIsAnnouncedWithTheNewValue) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Hero", "components": [
        {"type": "Rigidbody"}, {"type": "CapsuleCollider"}, {"type": "tqThirdPersonController"}]}]})"));
    world.StepFrames(1);
    auto& hero = *world.Find("Hero")->GetComponent<tqThirdPersonController>();
    std::vector<int> announced;
    hero.onChangeMaxHealth.Subscribe([&](int value) { announced.push_back(value); });
    hero.ChangeMaxHealth(20);
    // The first change of 20 gave 120; taking 500 from that would go far below zero, but the
    // maximum stops at 1 and current health comes down with it.
    hero.ChangeMaxHealth(-500);
    EXPECT_EQ(announced, (std::vector<int>{120, 1}));
    EXPECT_FLOAT_EQ(hero.currentHealth, 1.0f);
}

}  // namespace
}  // namespace com::quillon::games
