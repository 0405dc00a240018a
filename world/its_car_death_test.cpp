/*
 * Adds health and a death watch to the hero world's player car, sets the health by hand and steps
 * a frame so the watch can react. The checks follow the death through to the pool, the wreck, the
 * saved kill count and analytics.
 */
#include "world/its_car_death.h"

#include <gtest/gtest.h>

#include "combat/core/qor_state_manager.h"
#include "engine/store/player_prefs.h"
#include "world/game_hero_test_world.h"

namespace world {
namespace {

class CarDeathTest : public testing::GameHeroTest {
protected:
    void SetUp() override {
        GameHeroTest::SetUp();
        car = world.Find("PlayerCar");
        health = car->AddComponent<QORToolkit::QOR_StateManager>();
        watch = car->AddComponent<ITSCarDeath>();
        watch->state = health;
        world.StepFrames(1);
    }
    bool WreckShown() { return world.Find("CarWreck(Clone)") != nullptr; }

    engine::GameObject* car = nullptr;
    QORToolkit::QOR_StateManager* health = nullptr;
    ITSCarDeath* watch = nullptr;
};

TEST_F(CarDeathTest, OnlyHealthOfExactlyZeroDestroysTheCar) {
    // 0.4 would round to 0, so this fails if the watch ever compares a rounded health.
    for (float alive : {300.0f, 0.5f, 0.4f}) {
        health->currentHealth(alive);
        world.StepFrames(1);
        EXPECT_FALSE(watch->Died) << alive;
    }
    health->currentHealth(0.0f);
    world.StepFrames(1);
    EXPECT_TRUE(watch->Died);
    EXPECT_TRUE(world.log().Contains("------i am here"));
    EXPECT_TRUE(world.log().Contains("here----------CarDeath"));
    EXPECT_FALSE(car->activeSelf());
    // The car is put away in its pool and not deleted, which is why the pointers held here stay
    // usable.
    EXPECT_EQ(car->transform()->parent(), hub().playerCarPool.get());
    EXPECT_TRUE(WreckShown());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("total_punch_car_kills", 0), 1);
    EXPECT_TRUE(trace.Has("analytics 1_car_destroyed"));
}

// A car taken again from its pool is a new car and can be destroyed again.
TEST_F(CarDeathTest, ACarBackFromItsPoolCanDieAgain) {
    health->currentHealth(0.0f);
    world.StepFrames(1);
    car->SetActive(true);
    EXPECT_FALSE(watch->Died);
    // Health is still 0 after the return, so it is raised before the next frame; otherwise the
    // rearmed watch would fire at once.
    health->currentHealth(100.0f);
    world.StepFrames(1);
    health->currentHealth(0.0f);
    world.StepFrames(1);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("total_punch_car_kills", 0), 2);
}

}  // namespace
}  // namespace world
