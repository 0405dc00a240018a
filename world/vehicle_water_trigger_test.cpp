/*
 * Moves the city's car into the harbour, once ridden and once parked, and counts the trace lines
 * that follow. Only the ridden car may lead to a death and a revival.
 */
#include "world/vehicle_water_trigger.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/gameplay_script_handler.h"
#include "world/game_hero_test_world.h"

namespace world {
namespace {

using HarbourTest = testing::GameHeroTest;

TEST_F(HarbourTest, ACarDrivenIntoTheHarbourRevivesTheHeroOnce) {
    engine::GameObject* car = world.Find("PlayerCar");
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    // Gives the hero time to finish getting in; the splash counts only while he is riding.
    world.StepSeconds(2.5f);
    car->transform()->SetPosition({0.0f, 2.0f, 30.0f});
    world.StepSeconds(1.0f);
    EXPECT_EQ(trace.Count("PlayerCar falls into the water"), 1) << "one splash for all its colliders";
    EXPECT_EQ(trace.Count("death screen shown"), 1);
    EXPECT_FALSE(hub().isRiding);
    // Waits out the revival and shows that the car left in the water causes no second death.
    world.StepSeconds(8.0f);
    EXPECT_EQ(trace.Count("hero revived"), 1);
    EXPECT_EQ(trace.Count("death screen shown"), 1);
}

TEST_F(HarbourTest, AParkedVehicleInTheWaterKillsNobody) {
    engine::GameObject* car = world.Find("PlayerCar");
    // Nobody has entered the car, so its fall must go unreported.
    car->transform()->SetPosition({0.0f, 2.0f, 30.0f});
    world.StepSeconds(2.0f);
    EXPECT_FALSE(trace.Has("falls into the water"));
    EXPECT_FALSE(trace.Has("death screen shown"));
}

}  // namespace
}  // namespace world
