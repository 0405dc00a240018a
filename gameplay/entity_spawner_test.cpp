/*
 * Runs the spawner in a small scene and checks the order of effect, entity and clean-up, and the
 * distance from the hero.
 */
#include "gameplay/entity_spawner.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/vec.h"
#include "engine/testing/world.h"

namespace gameplay {
namespace {

TEST(EntitySpawnerTest, TheEntityShowsAFifthOfASecondAfterItsEffectNearTheHero) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Hero", "tag": "Player", "transform": {"position": [10, 0, 0]}},
        {"name": "Dog", "active": false}, {"name": "Puff", "active": false},
        {"name": "Spawner", "components": [{"type": "EntitySpawner", "spawnableEntities": [
            {"spawnID": 4, "spawnObject": {"ref": "Dog"}, "spawnRadius": 2, "spawnGraphic": {"ref": "Puff"}}]}]}]})"))
        << world.log().Dump();
    auto* spawner = world.Find("Spawner")->GetComponent<EntitySpawner>();
    // No entry has ID 3, so neither clone may appear.
    spawner->SpawnEntity(3);
    world.StepFrames(1);
    EXPECT_EQ(world.Find("Dog(Clone)"), nullptr);
    EXPECT_EQ(world.Find("Puff(Clone)"), nullptr);

    spawner->SpawnEntity(4);
    engine::GameObject* effect = world.Find("Puff(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(world.Find("Dog(Clone)"), nullptr);  // made, but hidden
    world.StepSeconds(0.25f);
    engine::GameObject* dog = world.Find("Dog(Clone)");
    ASSERT_NE(dog, nullptr);
    // The farthest corner for radius 2 is 2 times the square root of 2, about 2.8284; the factor
    // 1.4143 leaves a little room for rounding.
    EXPECT_LE(engine::Vec::Distance(dog->transform()->position(), {10.0f, 0.0f, 0.0f}), 2.0f * 1.4143f);
    EXPECT_NEAR(effect->transform()->position().y, 1.3f, 1e-4f);
    // Now 2.35 s after the spawn, past the 2.2 s at which the effect is destroyed.
    world.StepSeconds(2.1f);
    EXPECT_EQ(world.Find("Puff(Clone)"), nullptr);
}

}  // namespace
}  // namespace gameplay
