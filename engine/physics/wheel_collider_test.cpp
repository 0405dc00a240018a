/*
 * Runs a four-wheeled car on a flat floor and checks its rest height, driving, steering, braking
 * and response to layer changes. The fixture loads a new world for each test and lets the car
 * settle before the test body starts, so the tests begin from a standing car.
 */
#include "engine/physics/wheel_collider.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// The floor is 1 m thick and centred at -0.5, so its top is at y = 0. The front wheels are at
// positive z, the direction in which the car drives.
constexpr const char* kCar = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
    {"name": "Car", "transform": {"position": [0, 1, 0]},
     "components": [{"type": "BoxCollider", "size": [2, 0.5, 4]}, {"type": "Rigidbody", "mass": 1000}],
     "children": [
        {"name": "FL", "transform": {"position": [-0.9, 0, 1.5]}, "components": [{"type": "WheelCollider", "radius": 0.4}]},
        {"name": "FR", "transform": {"position": [0.9, 0, 1.5]}, "components": [{"type": "WheelCollider", "radius": 0.4}]},
        {"name": "RL", "transform": {"position": [-0.9, 0, -1.5]}, "components": [{"type": "WheelCollider", "radius": 0.4}]},
        {"name": "RR", "transform": {"position": [0.9, 0, -1.5]}, "components": [{"type": "WheelCollider", "radius": 0.4}]}]}]})";

class WheelColliderCar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kCar));
        for (const char* name : {"FL", "FR", "RL", "RR"})
            wheels.push_back(world.Find(std::string("Car/") + name)->GetComponent<WheelCollider>());
        // Gives the car time to drop from y = 1 and stop bouncing.
        Drive(2.0f);
    }
    void Drive(float seconds) {
        // Steps are fixed at 0.02 s, so 2 seconds make 100 steps; a leftover fraction of a step is
        // dropped.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) world.engine().Step(0.02f);
    }
    Vector3 At() { return world.Find("Car")->transform()->position(); }

    testing::World world;
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderCar, RestsOnItsSprungWheels) {
    // 1000 kg on four springs of 35000 N/m, resting halfway along 0.3 m of travel.
    const float compression = 1000.0f * 9.81f / 4.0f / 35000.0f;
    // Each spring carries 2452.5 N and gives about 0.07 m, so the car rests near 0.4 + 0.15 - 0.07
    // = 0.48.
    EXPECT_NEAR(At().y, 0.4f + 0.15f - compression, 0.02f);
    for (WheelCollider* wheel : wheels) {
        EXPECT_TRUE(wheel->isGrounded());
        Vector3 position;
        Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.4f, 0.02f) << "the wheel's centre is a radius above the floor";
    }
}

TEST_F(WheelColliderCar, MotorTorqueDrivesForwardAndSteeringTurnsRight) {
    for (WheelCollider* wheel : wheels) wheel->motorTorque = 400.0f;
    Drive(3.0f);
    const float speed = world.Find("Car")->GetComponent<Rigidbody>()->velocity().z;
    EXPECT_GT(At().z, 2.0f);
    // Equal torque on both sides must not pull the car off its line.
    EXPECT_NEAR(At().x, 0.0f, 0.05f);
    // A wheel that rolls without slipping turns once per 2.51 m, so 5 m/s would be about 119 turns
    // per minute.
    EXPECT_NEAR(wheels[2]->rpm(), speed / (2.0f * Mathf::PI * 0.4f) * 60.0f, 5.0f);
    // Wheels 0 and 1 are the front pair, from the order of names in SetUp.
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20.0f;
    Drive(2.0f);
    EXPECT_GT(At().x, 0.5f);

    // The full length is used because after the turn the car no longer moves along z alone.
    const float before = glm::length(world.Find("Car")->GetComponent<Rigidbody>()->velocity());
    for (WheelCollider* wheel : wheels) {
        // Torque and steering are cleared so that only the brakes act on the speed.
        wheel->motorTorque = 0.0f;
        wheel->steerAngle = 0.0f;
        wheel->brakeTorque = 5000.0f;
    }
    Drive(3.0f);
    EXPECT_LT(glm::length(world.Find("Car")->GetComponent<Rigidbody>()->velocity()), before * 0.05f) << before;
}

// The wheels' rays see each change of the layers, made between any two steps, at the next step.
TEST_F(WheelColliderCar, WheelsMeetWhatTheCarsLayerMeetsAtTheNextStep) {
    // The layer changes are made on the car object, not on the wheel objects below it, yet the
    // wheels must follow them.
    GameObject* car = world.Find("Car");
    // The order matters, as each entry starts from the layers the one before left behind.
    const struct {
        const char* change;
        std::function<void()> make;
        bool grounded;
    } steps[] = {
        {"the car's layer stops meeting the floor's", [] { Physics::IgnoreLayerCollision(0, 0); }, false},
        {"the two layers meet again", [] { Physics::IgnoreLayerCollision(0, 0, false); }, true},
        {"the car moves to a layer that ignores the floor's",
         [car] {
             Physics::IgnoreLayerCollision(11, 0);
             car->SetLayer(11);
         },
         false},
        {"the car comes back to the floor's layer", [car] { car->SetLayer(0); }, true},
    };
    for (const auto& step : steps) {
        step.make();
        // A single step after each change, so a wheel still using the old layers would fail.
        world.engine().Step(0.02f);
        for (WheelCollider* wheel : wheels) EXPECT_EQ(wheel->isGrounded(), step.grounded) << step.change;
    }
}

}  // namespace
}  // namespace engine
