/*
 * Checks the traffic car in both driving modes, then its horn, its cover-point hold and its gear
 * rules. The wheel-mode tests mostly call the car's methods directly and read the result without a
 * frame between, which keeps the numbers exact. The timed tests step the world to just before and
 * just after a timer is due. TrafficCarTest uses a kinematic car that stays put, RollingCarTest a
 * free body on a street, where forces really move it.
 */
#include "world/m_ts_simple_car.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"
#include "platform/traffic/traffic_ai.h"

namespace world {
namespace {

// The body is kinematic, so it neither falls nor rolls, and the box starts as a trigger, which the
// horn test relies on. `extra` lands inside the MTSSimpleCar object after BackWheels, so it must
// begin with a comma.
std::string Car(bool simplified, const std::string& extra = "") {
    // This fragment also closes the wheel's own object, so each child in the scene below opens a
    // brace and leaves it open.
    const std::string wheel = R"(, "components": [{"type": "WheelCollider", "radius": 0.3}]})";
    return R"({"objects": [
        {"name": "Hero", "tag": "Player", "components": [{"type": "CapsuleCollider"}]},
        {"name": "Car", "transform": {"position": [0, 0.6, 0]}, "components": [
            {"type": "Rigidbody", "mass": 1000, "isKinematic": true},
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 0.5, 4]},
            {"type": "TrafficAI"},
            {"type": "MTSSimpleCar", "superSimplePhysics": )" +
           std::string(simplified ? "true" : "false") + R"(,
             "FrontWheels": [{"ref": "Car/FL"}, {"ref": "Car/FR"}], "BackWheels": [{"ref": "Car/RL"}, {"ref": "Car/RR"}])" +
           extra + R"(}],
         "children": [{"name": "FL")" +
           wheel + R"(, {"name": "FR")" + wheel + R"(, {"name": "RL")" + wheel + R"(, {"name": "RR")" + wheel + "]}]}";
}

class TrafficCarTest : public ::testing::Test {
protected:
    void Load(bool simplified, const std::string& extra = "") {
        ASSERT_TRUE(world.LoadSceneJson(Car(simplified, extra))) << world.log().Dump();
        // One frame lets Start subscribe to the AI and set up the chosen mode before a test
        // touches the car.
        world.StepFrames(1);
    }
    MTSSimpleCar& car() { return *world.Find("Car")->GetComponent<MTSSimpleCar>(); }
    engine::WheelCollider& wheel(const char* name) {
        return *world.Find(std::string("Car/") + name)->GetComponent<engine::WheelCollider>();
    }
    engine::Collider& hero() { return *world.Find("Hero")->GetComponent<engine::Collider>(); }

    engine::testing::World world;
};

TEST_F(TrafficCarTest, AnAIUpdateSteersDrivesAndBrakesTheWheels) {
    Load(false);
    // The steer is clamped to 1 for the wheels, times a maxSteering of 55. Full throttle on two
    // driven wheels gives 1500 / (2 * 0.5) = 1500 each.
    car().OnAIUpdate(1.5f, 0.0f, 1.0f, false);
    EXPECT_EQ(wheel("FL").steerAngle, 55.0f);
    EXPECT_EQ(car().steering, 1.5f) << "stored unclamped";
    EXPECT_EQ(wheel("RL").motorTorque, 1500.0f);
    EXPECT_EQ(wheel("RR").motorTorque, 1500.0f);
    car().OnAIUpdate(0.0f, 0.0f, -0.5f, false);
    EXPECT_EQ(wheel("RL").motorTorque, 0.0f) << "a negative throttle only lets go";
    car().OnAIUpdate(0.0f, 1.0f, 0.0f, false);
    EXPECT_EQ(car().brake, 1.0f);
    EXPECT_EQ(wheel("FL").brakeTorque, 1500.0f);
    // Five updates without braking take 0.05 each off the 1 left by the braking above.
    for (int i = 0; i < 5; ++i) car().OnAIUpdate(0.0f, 0.0f, 0.0f, false);
    EXPECT_NEAR(car().brake, 0.75f, 1e-5f);
    car().OnAIUpdate(std::nanf(""), 0.0f, std::nanf(""), false);
    EXPECT_EQ(wheel("FL").steerAngle, 0.0f) << "a value that is not finite reads 0";

    // Held for something in front, it brakes fully; switched off, it lets go of its wheels.
    car().addBrake = true;
    car().OnAIUpdate(0.0f, 0.0f, 1.0f, false);
    EXPECT_EQ(wheel("RL").motorTorque, 0.0f);
    EXPECT_EQ(wheel("RL").brakeTorque, 1500.0f);
    // Switching off releases the wheels through OnDisable at once, so no frame is stepped before
    // the check.
    car().enabled = false;
    EXPECT_EQ(wheel("RL").brakeTorque, 0.0f);
}

TEST_F(TrafficCarTest, GearsShiftToTheFirstGearUnderTheTopOrTheLastOverTheBottom) {
    Load(false);
    // Up: 1000 in gear 0 makes 3500, over the top of 3000, and gear 1 with 2500 is the first below
    // it. Down: 500 in gear 4 makes 500; from the top gear the products are 500, 750, 1000 and
    // 1250, and only the last exceeds 1000, so gear 1 again.
    for (const auto& [rpm, from, to] : std::vector<std::tuple<float, int, int>>{{1000.0f, 0, 1}, {500.0f, 4, 1}}) {
        SCOPED_TRACE(rpm);
        car().RPM = rpm;
        car().CurrentGear = from;
        // Set by hand and not by a frame, because Update would replace RPM with the reading of the
        // wheels.
        car().EngineRPM = rpm * car().GearRatio[static_cast<std::size_t>(from)];
        car().ShiftGears();
        EXPECT_EQ(car().CurrentGear, to);
    }
}

TEST_F(TrafficCarTest, TheSimplifiedCarGripsLessAndSitsLowerWithSpeed) {
    Load(true);
    EXPECT_FALSE(wheel("FL").enabled) << "the wheels are off in the simplified mode";
    auto* body = world.Find("Car")->GetComponent<engine::Rigidbody>();
    body->SetIsKinematic(false);
    // Grip drops from 100 to the default carGrip of 70 over speeds 0 to 50: 25 * 0.02 = 0.5, so
    // half of the 30 is lost.
    for (const auto& [speed, grip] :
         std::vector<std::pair<float, float>>{{0.0f, 100.0f}, {25.0f, 85.0f}, {50.0f, 70.0f}}) {
        // A sideways velocity serves as well as a forward one, since `mySpeed` is the length of
        // the whole horizontal velocity.
        body->SetVelocity({speed, 0.0f, 0.0f});
        car().SuperSimplePhysicsUpdate(0.0f, 0.0f);
        EXPECT_NEAR(car().actualGrip, grip, 1e-3f) << speed;
    }
    // The height is -(speed - 10) / 35 within limits: 10 / 35 = 0.286 at rest, -35 / 35 = -1 at
    // 45, and at 100 the 2.57 is cut to 2.
    for (const auto& [speed, y] :
         std::vector<std::pair<float, float>>{{0.0f, 0.286f}, {45.0f, -1.0f}, {100.0f, -2.0f}}) {
        body->SetVelocity({speed, 0.0f, 0.0f});
        car().Update();
        EXPECT_NEAR(body->centerOfMass().y, y, 1e-3f) << speed;
    }
}

// Honks 0.5 s after the contact and every 4 s; the fifth lets it push through for 10 s.
TEST_F(TrafficCarTest, FiveHornsLetTheCarIgnoreTheHeroForTenSeconds) {
    Load(false);
    platform::TrafficAI& ai = *world.Find("Car")->GetComponent<platform::TrafficAI>();
    car().OnTriggerEnter(hero());
    EXPECT_TRUE(car().addBrake);
    // Steps are measured from this moment, so that the rounding of each step to whole frames does
    // not add up over the loop.
    const float contact = engine::Time::time;
    int horns = 0;
    for (const float at : {0.5f, 4.5f, 8.5f, 12.5f, 16.5f}) {
        world.StepSeconds(contact + at - 0.1f - engine::Time::time);
        // Looks 0.1 s before and 0.1 s after each horn is due, so one that is early, late or
        // doubled fails.
        EXPECT_EQ(world.log().Count("Played Sound Horn"), horns) << at;
        world.StepSeconds(0.2f);
        EXPECT_EQ(world.log().Count("Played Sound Horn"), ++horns) << at;
    }
    auto* box = world.Find("Car")->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(box->isTrigger());
    EXPECT_EQ(ai.playerTag, "");
    EXPECT_EQ(ai.playerLayerMask.value, 0);
    // The fifth horn at 16.5 s puts the return at 26.5 s; this stops just short of it.
    world.StepSeconds(contact + 26.4f - engine::Time::time);
    EXPECT_FALSE(box->isTrigger());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(ai.playerTag, "Player");
    // Bit 8 of the mask, 1 << 8.
    EXPECT_EQ(ai.playerLayerMask.value, 256);
    // The horns at 20.5 and 24.5 s had raised the count to 2 before RegainAI cleared it.
    EXPECT_EQ(car().count, 0);
}

TEST_F(TrafficCarTest, AHeroLeavingBeforeTheFirstHornLeavesItArmed) {
    Load(false);
    car().OnTriggerEnter(hero());
    // Leaves 0.2 s before the first horn is due.
    world.StepSeconds(0.3f);
    car().OnTriggerExit(hero());
    EXPECT_FALSE(car().addBrake);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(world.log().Contains("Played Sound Horn"));
    // The second contact can honk only because leaving set `isToHorn` again; otherwise
    // OnTriggerEnter would return before starting the timer.
    car().OnTriggerEnter(hero());
    world.StepSeconds(0.6f);
    EXPECT_TRUE(world.log().Contains("Played Sound Horn"));
}

// The city's traffic car has one solid box: after pushing through it stays solid, so a car
// turned over on the street rests on it instead of dropping through.
TEST(TrafficCar, ASolidCarIsStillSolidAfterPushingThroughTheHero) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Street", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
        {"name": "Hero", "tag": "Player", "components": [{"type": "CapsuleCollider"}]},
        {"name": "Car", "template": "CityTrafficCar", "transform": {"position": [20, 0.6, 0]}}]})"))
        << world.log().Dump();
    world.StepFrames(1);
    engine::GameObject* car = world.Find("Car");
    auto* box = car->GetComponent<engine::BoxCollider>();
    // The test means something only if the box is solid from the start.
    ASSERT_FALSE(box->isTrigger());
    car->GetComponent<MTSSimpleCar>()->OnTriggerEnter(*world.Find("Hero")->GetComponent<engine::Collider>());
    // By 27 s the fifth horn's 10 s have ended, at 26.5 s, so the box has been handed back.
    world.StepSeconds(27.0f);
    // Seven horns, at 0.5 s and every 4 s up to 24.5 s: they go on while the car ignores the hero.
    ASSERT_EQ(world.log().Count("Played Sound Horn"), 7);
    EXPECT_FALSE(box->isTrigger());

    car->transform()->SetPositionAndRotation({20.0f, 1.0f, 0.0f}, engine::Quat::Euler(0.0f, 0.0f, 180.0f));
    world.StepSeconds(2.0f);
    // The top of the street is at height 0, so a car that fell through would be below it.
    EXPECT_GT(car->transform()->position().y, 0.0f);
}

// A cover point holds the car until it leaves, or for 10 s at most.
TEST_F(TrafficCarTest, ACoverPointHoldsTheCarUntilItLeavesOrTenSecondsPass) {
    Load(false);
    platform::TrafficAI& ai = *world.Find("Car")->GetComponent<platform::TrafficAI>();
    engine::GameObject* cover = world.engine().CreateGameObject("Cover");
    cover->tag = "CoverPoint";
    engine::Collider& point = *cover->AddComponent<engine::BoxCollider>();
    car().OnTriggerEnter(point);
    EXPECT_TRUE(world.log().Contains("------<><><><>BlaastCounter"));
    // Paused by hand, so that the checks below can tell whether the release also wakes the AI.
    ai.Pause();
    world.StepSeconds(9.9f);
    EXPECT_TRUE(car().addBrake);
    // Crosses the 10 s mark at which MTESTing runs.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(car().addBrake);
    EXPECT_FALSE(ai.paused());
    EXPECT_TRUE(world.log().Contains("------!!!!MTesting"));

    car().OnTriggerEnter(point);
    ai.Pause();
    // No time passes here, so it is the exit that releases the car and not the timer.
    car().OnTriggerExit(point);
    EXPECT_FALSE(car().addBrake);
    EXPECT_FALSE(ai.paused());
    EXPECT_TRUE(world.log().Contains("------!!!!BlaastCounter"));
}

// A simplified car standing on a street, driven by the AI's values each frame.
class RollingCarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Street", "transform": {"position": [0, -0.5, 0]},
             "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
            {"name": "Car", "transform": {"position": [0, 0.3, 0]}, "components": [
                {"type": "Rigidbody", "mass": 1000}, {"type": "BoxCollider", "size": [2, 0.5, 4]},
                {"type": "MTSSimpleCar", "superSimplePhysics": true}]}]})"))
            << world.log().Dump();
        // The box starts 0.05 above the street; this lets it settle before a test drives it.
        world.StepSeconds(0.5f);
    }
    MTSSimpleCar& car() { return *world.Find("Car")->GetComponent<MTSSimpleCar>(); }
    engine::Rigidbody& body() { return *world.Find("Car")->GetComponent<engine::Rigidbody>(); }
    // Gives the car one AI update per frame, in place of the TrafficAI this scene lacks. `seconds`
    // assumes 60 frames a second.
    void Drive(float throttle, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            car().OnAIUpdate(0.0f, 0.0f, throttle, false);
            world.StepFrames(1);
        }
    }

    engine::testing::World world;
};

TEST_F(RollingCarTest, ThrottlePushesItAheadGripTakesOutASlideAndAHoldStopsTheForces) {
    Drive(1.0f, 0.5f);
    EXPECT_GT(body().velocity().z, 5.0f) << "ahead";
    EXPECT_NEAR(body().velocity().x, 0.0f, 0.1f);
    // The drive stops only once `mySpeed` has reached maxSpeed, so the last push can overshoot:
    // 1500 * 10 * 1000 * 0.02 = 300000 on a mass of 1000 adds about 6 in a step of 0.02 s.
    EXPECT_LE(car().mySpeed, car().maxSpeed + 10.0f);

    body().SetVelocity({6.0f, 0.0f, 0.0f});
    Drive(0.0f, 0.3f);
    EXPECT_LT(std::abs(body().velocity().x), 0.5f) << "the grip takes out the sideways slide";

    // Stopped by hand first, as a held simplified car gets no braking force from FixedUpdate; what
    // is checked is that full throttle does not move it.
    body().SetVelocity({0.0f, 0.0f, 0.0f});
    car().addBrake = true;
    Drive(1.0f, 0.5f);
    EXPECT_LT(glm::length(body().velocity()), 0.1f) << "held, it gets no drive";
}

TEST(TrafficCar, ACarWithoutGearsIsRefusedAndOneWithoutDrivenWheelsReadsNoRPM) {
    engine::testing::World world;
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [{"name": "C", "components": [
        {"type": "MTSSimpleCar", "GearRatio": []}]}]})"));
    EXPECT_TRUE(world.log().Contains("a car needs at least one gear"));
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "C", "components": [{"type": "MTSSimpleCar"}]}]})"));
    // Two frames are enough for Update to compute RPM. Dividing by zero driven wheels would give
    // NaN, which equals nothing, so the check below would fail.
    world.StepFrames(2);
    EXPECT_EQ(world.Find("C")->GetComponent<MTSSimpleCar>()->RPM, 0.0f);
}

}  // namespace
}  // namespace world
