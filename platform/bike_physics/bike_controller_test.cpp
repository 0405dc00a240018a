/*
 * Checks the bike controller in a simulated world, with button presses and stick values fed
 * through TouchInput. The expected numbers follow from the controller's default rates, which the
 * scene leaves unchanged.
 */
#include "platform/bike_physics/bike_controller.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace platform {
namespace {

// The ground's top and the underside of the bike's box both lie at y = 0, so the bike starts
// resting on the ground.
constexpr const char* kRide = R"({"objects": [
    {"name": "Ground", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
    {"name": "Bike", "components": [
        {"type": "BoxCollider", "size": [0.6, 1, 2], "center": [0, 0.5, 0]},
        {"type": "Rigidbody", "mass": 200, "constraints": ["FreezeRotation"]},
        {"type": "BikeController"}]}]})";

class BikeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kRide)) << world.log().Dump();
        // Lets the physics settle before a test takes its readings.
        world.StepSeconds(0.2f);
    }
    engine::Transform& bike() { return *world.Find("Bike")->transform(); }
    BikeController& controls() { return *world.Find("Bike")->GetComponent<BikeController>(); }
    void Hold(const char* button, float seconds) {
        TouchInput::PressButton(button);
        world.StepSeconds(seconds);
        TouchInput::ReleaseButton(button);
    }

    engine::testing::World world;
};

TEST_F(BikeTest, GasDrivesItAlongItsHeadingAndItRollsToRestOffTheGas) {
    Hold("Gas", 2.0f);
    // 4 m/s² for 2 s gives 8 m/s, and half of 4 times 2 squared gives the 8 m travelled. The
    // tolerances leave room for stepwise integration.
    EXPECT_NEAR(controls().speed(), 8.0f, 0.2f);
    EXPECT_NEAR(bike().position().z, 8.0f, 0.6f);
    EXPECT_NEAR(bike().position().x, 0.0f, 0.01f);
    // Rolling off 8 m/s at 1.5 m/s² takes about 5.3 s, so 6 s is enough to reach exactly zero.
    world.StepSeconds(6.0f);
    EXPECT_FLOAT_EQ(controls().speed(), 0.0f);
    const float stopped = bike().position().z;
    world.StepSeconds(1.0f);
    EXPECT_NEAR(bike().position().z, stopped, 0.01f);
}

TEST_F(BikeTest, BrakeStopsItThenBacksItUp) {
    Hold("Gas", 1.0f);
    // One second of gas gives 4 m/s, which braking at 8 m/s² removes in this half second.
    Hold("Brake", 0.5f);
    EXPECT_NEAR(controls().speed(), 0.0f, 0.2f);
    // Reaching 3 m/s in reverse at 4 m/s² takes 0.75 s; the rest of the time shows that the limit
    // holds.
    Hold("Brake", 2.0f);
    EXPECT_NEAR(controls().speed(), -3.0f, 0.01f) << "backing up at its reverse limit";
}

TEST_F(BikeTest, TheStickSteersOnlyOnceUnderWayAndTheBikeStaysUpright) {
    TouchInput::SetAxis("Horizontal", 1.0f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(bike().eulerAngles().y, 0.0f, 0.01f) << "standing still, it does not turn";
    TouchInput::PressButton("Gas");
    // Tips the bike on purpose, so the angle checks below prove that the controller levels it.
    bike().SetRotation(engine::Quat::Euler(25.0f, 0.0f, -30.0f));
    world.StepSeconds(2.0f);
    TouchInput::ReleaseButton("Gas");
    const engine::Vector3 angles = bike().eulerAngles();
    // The turn grows to its full rate over the first second, about 35 degrees, and adds 70 in the
    // next, so roughly 105 is expected.
    EXPECT_GT(angles.y, 45.0f) << "turned right";
    EXPECT_LT(angles.y, 180.0f);
    // Adding 360 before the remainder makes 0 and 360 both read as 0.
    EXPECT_NEAR(std::fmod(angles.x + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_NEAR(std::fmod(angles.z + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_GT(bike().position().x, 1.0f);

    TouchInput::SetAxis("Horizontal", std::nanf(""));
    world.StepSeconds(1.0f);  // the touch axis eases from full right to the 0 it now reads
    const float heading = bike().eulerAngles().y;
    // The bike still rolls at over 5 m/s here, so an unchanged heading is not merely the effect of
    // standing still.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(bike().eulerAngles().y, heading, 0.01f) << "a stick that reads no number steers nowhere";
}

TEST_F(BikeTest, SwitchedOffItStopsWhereItIs) {
    Hold("Gas", 1.0f);
    controls().enabled = false;
    const engine::Vector3 at = bike().position();
    world.StepSeconds(1.0f);
    EXPECT_LT(engine::Vec::Distance(bike().position(), at), 0.05f);
}

TEST(BikeSettings, NegativeRatesAreRefused) {
    engine::testing::World world;
    std::string scene = kRide;
    // 26 is the length of the component text being replaced, closing brace included.
    scene.replace(scene.find(R"({"type": "BikeController"})"), 26, R"({"type": "BikeController", "maxSpeed": -1})");
    const auto result = world.LoadSceneJson(scene);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("finite and zero or more"), std::string::npos) << result.error();
}

}  // namespace
}  // namespace platform
