/*
 * Follows two wrecks through blast, fire and the late log line. One comes from a template and its
 * fire must go out; the other leaves alive_bool at its default of false and its fire must stay.
 */
#include "world/explosion_car.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"

namespace world {
namespace {

constexpr const char* kWrecks = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
    {"name": "Burning", "template": "CarWreck", "transform": {"position": [0, 0, 0]}},
    {"name": "Smouldering", "transform": {"position": [30, 0, 0]},
     "components": [{"type": "ExplosionCar", "explosionEffect": {"ref": "Smouldering/Fire"}}],
     "children": [{"name": "Fire", "active": false}]}]})";

TEST(ExplosionCar, TheWreckFliesApartAndItsFireGoesOutOnlyWhenSetTo) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kWrecks)) << world.log().Dump();
    auto* burning = world.Find("Burning")->GetComponent<ExplosionCar>();
    // OnEnable has already gathered the parts when loading ends, before any step is taken.
    ASSERT_EQ(burning->carParts.size(), 2u);
    world.StepSeconds(0.1f);
    EXPECT_TRUE(burning->hasExploded);
    // Find yields nothing for a switched-off object, so a hit means the fire is burning.
    EXPECT_TRUE(world.Find("Burning/Fire"));
    EXPECT_TRUE(world.Find("Smouldering/Fire"));
    EXPECT_GT(burning->carParts[0]->velocity().x, 0.1f) << "the door is blown off sideways";
    world.StepSeconds(2.0f);
    EXPECT_FALSE(world.Find("Burning/Fire"));
    EXPECT_TRUE(world.Find("Smouldering/Fire")) << "without alive_bool the fire stays";
    // The steps add up to 0.1 + 2 + 5 = 7.1 s, just past the 7 s timer that Explode sets.
    world.StepSeconds(5.0f);
    EXPECT_TRUE(world.log().Contains("here"));
}

}  // namespace
}  // namespace world
