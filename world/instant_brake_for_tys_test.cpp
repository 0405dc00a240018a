/*
 * Takes a traffic car from the shared hero test world, calls its brake sensor's trigger methods
 * directly and checks the flag, then the wheel torques the car derives from it.
 */
#include "world/instant_brake_for_tys.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "world/game_hero_test_world.h"
#include "world/m_ts_simple_car.h"

namespace world {
namespace {

using BrakeTest = testing::GameHeroTest;

TEST_F(BrakeTest, ACarInFrontHoldsTheTrafficCarOnItsBrakesUntilItMovesOff) {
    engine::GameObject* car = world.Find("TrafficCars/TrafficCar1");
    auto& brake = *car->transform()->Find("BrakeSensor")->gameObject()->GetComponent<InstantBrakeForTYS>();
    auto& driving = *car->GetComponent<MTSSimpleCar>();
    engine::Collider& ahead = *world.Find("TrafficCars/TrafficCar2")->GetComponent<engine::Collider>();
    engine::Collider& prop = *world.Find("City/Streets")->GetComponent<engine::Collider>();

    // A street collider must leave the flag alone; this comes first, while addBrake is still
    // unset.
    brake.OnTriggerEnter(prop);
    EXPECT_FALSE(driving.addBrake);
    brake.OnTriggerEnter(ahead);
    EXPECT_TRUE(driving.addBrake);
    EXPECT_TRUE(world.log().Contains("-------------------detect player"));

    // The same driving call is made again after the exit, so the flag alone accounts for the
    // change from brake torque to motor torque.
    driving.OnAIUpdate(0.0f, 0.0f, 1.0f, false);
    for (const auto& wheel : driving.BackWheels) {
        EXPECT_EQ(wheel->motorTorque, 0.0f);
        EXPECT_EQ(wheel->brakeTorque, driving.brakeTorque);
    }
    brake.OnTriggerExit(ahead);
    EXPECT_FALSE(driving.addBrake);
    driving.OnAIUpdate(0.0f, 0.0f, 1.0f, false);
    EXPECT_GT(driving.BackWheels[0]->motorTorque, 0.0f);
}

}  // namespace
}  // namespace world
