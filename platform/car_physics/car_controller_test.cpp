/*
 * Drives a template car through a small headless level and checks its motion from outside:
 * position, speed, gears, input and log. The fixture loads the level and lets the car settle; each
 * test then sets input, steps simulated time and compares against loose physical bounds. Input
 * stays in force between steps until something replaces it, so the order of input calls and steps
 * is part of each scenario. The later suites build their own worlds from JSON to cover cars that
 * are refused at load or cannot drive.
 */
#include "platform/car_physics/car_controller.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/testing/world.h"
#include "platform/car_physics/c_camera.h"
#include "platform/car_physics/car_camera.h"
#include "platform/car_physics/car_scene_manager.h"
#include "platform/car_physics/car_settings.h"
#include "platform/car_physics/car_wheel.h"
#include "platform/touch_input/touch_input.h"

namespace platform {
namespace {

// The floor is one metre thick and centred at -0.5, so its top lies at y = 0 and the car drops
// onto it. The panel under the canvas supplies the on-screen buttons that the touch test presses.
constexpr const char* kLevel = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
    {"template": "TestCar", "name": "Car", "transform": {"position": [0, 1, 0]}},
    {"template": "DriveCam", "transform": {"position": [0, 3, -8]}},
    {"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [{"template": "DriveGamePanel"}]}]})";

// Gives each test a fresh world. The car is looked up by name on each call, and the lookups are
// dereferenced unchecked, so the level must hold an object called Car with these components.
class CarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here is fatal, so the test body does not run against a half-loaded
        // level.
        ASSERT_TRUE(world.LoadSceneJson(kLevel)) << world.log().Dump();
        Drive(1.0f);  // settles on its springs
    }
    void Drive(float seconds) { world.StepSeconds(seconds); }
    CarController& car() { return *world.Find("Car")->GetComponent<CarController>(); }
    engine::Rigidbody& body() { return *world.Find("Car")->GetComponent<engine::Rigidbody>(); }
    engine::Vector3 At() { return world.Find("Car")->transform()->position(); }

    engine::testing::World world;
};

TEST_F(CarTest, StartsAcceleratesSteersBrakesAndStops) {
    // Full throttle goes in before the engine starts and is not repeated afterwards, so the drive
    // below also shows that the input is kept.
    car().SetInput(1.0f, 0.0f, 0.0f);
    Drive(1.0f);
    EXPECT_LT(At().z, 0.1f) << "no drive before the engine runs";

    car().StartEngine();
    EXPECT_TRUE(car().engineRunning);
    Drive(4.0f);
    // Forward speed is in metres per second, so 6 is about 22 km/h.
    EXPECT_GT(car().forwardSpeed(), 6.0f);
    EXPECT_GT(At().z, 10.0f);
    EXPECT_NEAR(At().x, 0.0f, 0.3f);
    EXPECT_GT(car().engineRPM(), car().minEngineRPM);
    EXPECT_GT(car().currentGear(), 0) << "it shifted up on the way";

    car().SetInput(0.6f, 0.0f, 1.0f);
    Drive(2.0f);
    EXPECT_GT(At().x, 1.0f) << "steering right turns toward +x";

    // The loop ends at 0.5 m/s rather than at zero because a brake held on a stopped car backs it
    // up. The cap of 600 frames makes a car that never slows fail instead of hanging; at 60 frames
    // a second the 180 allowed are three seconds.
    car().SetInput(0.0f, 1.0f, 0.0f);
    int frames = 0;
    for (; car().forwardSpeed() > 0.5f && frames < 600; ++frames) world.StepFrames(1);
    EXPECT_LT(frames, 180) << "full brakes stop it within three seconds";
    car().SetInput(0.0f, 0.0f, 0.0f);
    // One second without input absorbs the remaining roll before the position is taken, so the
    // next two seconds measure drift alone. The speed limit of 1 is in km/h, about 0.28 m/s.
    Drive(1.0f);
    EXPECT_LT(car().speed(), 1.0f);
    const engine::Vector3 stopped = At();
    Drive(2.0f);
    EXPECT_LT(glm::distance(At(), stopped), 0.2f) << "the wheels' drag holds it";
}

// The brake is held from rest with no throttle, so the car must choose reverse by itself; heading
// and world z agree here, hence both the speed and z turn negative.
TEST_F(CarTest, BrakingWhileStoppedBacksUp) {
    car().StartEngine();
    car().SetInput(0.0f, 1.0f, 0.0f);
    Drive(3.0f);
    EXPECT_TRUE(car().reversing());
    EXPECT_LT(car().forwardSpeed(), -1.0f);
    EXPECT_LT(At().z, -1.0f);
}

TEST_F(CarTest, AKilledEngineLeavesItRollingToRest) {
    car().StartEngine();
    car().SetInput(1.0f, 0.0f, 0.0f);
    Drive(3.0f);
    const float speed = car().forwardSpeed();
    ASSERT_GT(speed, 5.0f);
    // The flag is cleared by hand first, so KillEngine must still bring the RPM to zero when the
    // engine already counts as off.
    car().engineRunning = false;
    car().KillEngine();
    EXPECT_EQ(car().engineRPM(), 0.0f);
    const float killedAt = At().z;
    // The first second guards against drag that is too strong, the next eight against drag that is
    // too weak. The final limit is in km/h, unlike the forward speed compared above.
    Drive(1.0f);
    EXPECT_GT(car().forwardSpeed(), speed * 0.5f) << "it rolls on";
    EXPECT_GT(At().z, killedAt + 3.0f);
    Drive(8.0f);
    EXPECT_LT(car().speed(), 0.5f) << "and comes to rest, throttle held or not";
}

TEST_F(CarTest, AParkedCarIsKinematicAndStaysPut) {
    car().StartEngine();
    car().SetInput(1.0f, 0.0f, 0.0f);
    Drive(2.0f);
    // Parking as the seat controller does on exit.
    body().SetVelocity(engine::Vector3(0.0f));
    car().KillEngine();
    car().enabled = false;
    body().SetIsKinematic(true);
    // The torques are read before another step runs, so the shutdown calls themselves must have
    // cleared them.
    for (CarWheel* wheel : world.Find("Car")->GetComponentsInChildren<CarWheel>())
        EXPECT_EQ(wheel->collider()->motorTorque, 0.0f);
    const engine::Vector3 parked = At();
    Drive(3.0f);
    // Exact equality is intended: a kinematic body is not moved by forces, so not even a small
    // drift is accepted.
    EXPECT_EQ(At(), parked);
}

TEST_F(CarTest, ThePlayersCarDrivesFromTheCarControlsAndTheCameraFollowsIt) {
    EXPECT_TRUE(TouchInput::ButtonExists("Gas"));
    EXPECT_TRUE(TouchInput::ButtonExists("SteerRight"));
    // Set before the car is registered, since the default controller type reads the keyboard axes
    // instead of these buttons.
    CarSettings::Current().controllerType = CarControllerType::Mobile;
    CarSceneManager::Current().RegisterPlayerVehicle(car());
    EXPECT_TRUE(car().canControl);
    car().StartEngine();
    TouchInput::PressButton("Gas");
    Drive(3.0f);
    EXPECT_GT(car().forwardSpeed(), 4.0f);
    TouchInput::PressButton("SteerRight");
    // At a steerSpeed of 4 per second full lock takes 0.25 seconds, so one second leaves ample
    // room and the value must sit exactly at its clamp.
    Drive(1.0f);
    EXPECT_FLOAT_EQ(car().steerInput(), 1.0f) << "touch steering reaches full lock in a quarter second";
    TouchInput::ReleaseButton("SteerRight");
    TouchInput::ReleaseButton("Gas");
    TouchInput::PressButton("Brake");
    Drive(4.0f);
    TouchInput::ReleaseButton("Brake");

    engine::GameObject& rig = *world.Find("DriveCam");
    EXPECT_EQ(rig.GetComponent<CarCamera>()->followed(), &car());
    EXPECT_LT(glm::distance(rig.transform()->position(), At()), 10.0f) << "the rig keeps up";

    // The two cameras share one rig, so the following one is switched off before the stunt view
    // takes over. The position is taken before the next step, which makes it the base for the
    // expected rise of 3.
    rig.GetComponent<CarCamera>()->enabled = false;
    rig.GetComponent<C_Camera>()->enabled = true;
    const engine::Vector3 stunt = rig.transform()->position();
    car().SetInput(0.0f, 0.0f, 0.0f);
    TouchInput::PressButton("Gas");
    Drive(2.0f);
    EXPECT_NEAR(rig.transform()->position().y, stunt.y + 3.0f, 1e-3f) << "the stunt view holds its place";
    const engine::Vector3 toCar = glm::normalize(At() - rig.transform()->position());
    // Both vectors have unit length, so a dot product above 0.99 means the view points within
    // about 8 degrees of the car.
    EXPECT_GT(glm::dot(rig.transform()->forward(), toCar), 0.99f) << "and frames the car";
}

// Leaves the controller type alone, so it also covers the keyboard default, and then checks that
// deregistering takes away both control and the active vehicle.
TEST_F(CarTest, KeyboardControllerReadsTheAxes) {
    CarSceneManager::Current().RegisterPlayerVehicle(car());
    car().StartEngine();
    TouchInput::SetAxis("Vertical", 1.0f);
    Drive(3.0f);
    EXPECT_GT(car().forwardSpeed(), 3.0f);
    TouchInput::SetAxis("Vertical", 0.0f);
    CarSceneManager::Current().DeRegisterPlayerVehicle(car());
    EXPECT_FALSE(car().canControl);
    EXPECT_EQ(CarSceneManager::Current().activePlayerVehicle(), nullptr);
}

TEST_F(CarTest, InputsThatAreNotFiniteAreIgnoredAndBadFiguresStopTheCar) {
    car().StartEngine();
    car().SetInput(0.5f, 0.0f, 0.0f);
    // The whole call is dropped rather than just the bad value, so the throttle stays at the
    // earlier 0.5.
    car().SetInput(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f);
    EXPECT_EQ(car().throttleInput(), 0.5f);
    EXPECT_TRUE(world.log().Contains("ignored an input that is not finite"));

    // Writing the field directly bypasses the check made while fields are read at load, so the
    // controller has to notice the bad figure as it runs, before it reaches a wheel collider.
    car().maxEngineTorque = std::numeric_limits<float>::infinity();
    Drive(0.1f);
    EXPECT_FALSE(car().enabled);
    EXPECT_TRUE(world.log().Contains("CarController on 'Car' stops"));
    for (CarWheel* wheel : world.Find("Car")->GetComponentsInChildren<CarWheel>())
        EXPECT_TRUE(std::isfinite(wheel->collider()->motorTorque));
}

// One refused component: the test's name suffix, which googletest limits to letters, digits and
// underscores, the component's JSON, and text the log must contain.
struct BadCar {
    const char* name;
    const char* car;
    const char* problem;
};

class BadCars : public ::testing::TestWithParam<BadCar> {};

TEST_P(BadCars, AreRefusedAtLoad) {
    engine::testing::World world;
    // The Rigidbody comes first so that the component under test is what gets the scene refused.
    // The closing brackets end the component list, the object, the object list and the scene.
    const std::string scene =
        std::string(R"({"objects": [{"name": "Car", "components": [{"type": "Rigidbody"}, )") + GetParam().car + "]}]}";
    EXPECT_FALSE(world.LoadSceneJson(scene));
    EXPECT_TRUE(world.log().Contains(GetParam().problem)) << world.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(CarController, BadCars,
                         ::testing::Values(BadCar{"NoGears", R"({"type": "CarController", "gearRatios": []})",
                                                  "gearRatios needs at least one gear"},
                                           BadCar{"NegativeTorque", R"({"type": "CarController", "brakeTorque": -5})",
                                                  "torques must be zero or more"},
                                           BadCar{"ZeroRatio", R"({"type": "CarController", "gearRatios": [3, 0]})",
                                                  "gear ratios must be finite and above zero"},
                                           BadCar{"CameraBehind", R"({"type": "CarCameraConfig", "distance": -1})",
                                                  "distance must be zero or more"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A car that cannot drive says so once at wake and stays inert, also when entering it turns the
// controller on again.
TEST(CarControllerThatCannotDrive, LogsOnceAndStaysParked) {
    // Each entry pairs a JSON fragment with the expected reason. The first adds a Rigidbody and an
    // empty child list; the second closes the component list at once and adds a wheel child.
    const std::pair<const char*, const char*> cars[] = {
        {R"({"type": "Rigidbody", "useGravity": false}], "children": [])", "has no wheels"},
        {R"(], "children": [{"name": "Wheel", "components": [{"type": "CarWheel"}]}])", "has no Rigidbody"},
    };
    for (const auto& [parts, reason] : cars) {
        // A new world for each case keeps the log counts below from adding up across cases.
        engine::testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(
            std::string(R"({"objects": [{"name": "Shell", "components": [{"type": "BoxCollider"}, )") +
            R"({"type": "CarController", "engineRunning": true})" + (parts[0] == ']' ? "" : ", ") + parts + "}]}"))
            << reason << world.log().Dump();
        world.StepFrames(2);
        auto& car = *world.Find("Shell")->GetComponent<CarController>();
        EXPECT_FALSE(car.enabled) << reason;
        // Repeats what entering the car does; the error count must still be one after five more
        // seconds.
        car.canControl = true;
        car.enabled = true;
        world.StepSeconds(5.0f);
        EXPECT_TRUE(world.log().Contains(std::string("CarController on 'Shell' ") + reason + ": it will not drive"));
        EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 1) << world.log().Dump();
        EXPECT_EQ(world.log().CountOf(engine::LogType::Exception), 0) << world.log().Dump();
    }
}

}  // namespace
}  // namespace platform
