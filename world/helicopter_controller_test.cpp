/*
 * Runs the helicopter in a small simulated world built from JSON and checks the engine force,
 * lift, steering, ground contact and the freeze after landing. Each test loads the scene,
 * sometimes with extra fields, sets the state or touch axes by hand, steps time and reads the
 * results back from the components. The expected numbers follow from the controller's default
 * settings and the 10 kg mass, so a change to either moves them.
 */
#include "world/helicopter_controller.h"

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "platform/touch_input/touch_input.h"
#include "world/heli_rotor_controller.h"

namespace world {
namespace {

using platform::TouchInput;

// A 10 kg helicopter standing on two slabs of ground, with its rotors, blur, landing point and
// the flight panel's engine read-out.
std::string HeliScene(const std::string& body = "", const std::string& heli = "") {
    // Both arguments are spliced in after an existing field, so a non-empty one must begin with a
    // comma. The slabs meet at x = 0 with their tops at y = 0, where the base of the helicopter's
    // box starts, so it rests on both at once.
    return fmt::format(R"({{"objects": [
        {{"name": "West", "transform": {{"position": [-50, -0.5, 0]}}, "components": [{{"type": "BoxCollider", "size": [100, 1, 100]}}]}},
        {{"name": "East", "transform": {{"position": [50, -0.5, 0]}}, "components": [{{"type": "BoxCollider", "size": [100, 1, 100]}}]}},
        {{"name": "Panel", "components": [{{"type": "UIViewController", "EngineForceView": {{"ref": "Panel/Force"}}}}],
         "children": [{{"name": "Force", "components": [{{"type": "Text"}}]}}]}},
        {{"name": "Heli", "components": [
            {{"type": "BoxCollider", "size": [2, 2, 4], "center": [0, 1, 0]}},
            {{"type": "Rigidbody", "mass": 10{}}},
            {{"type": "AudioSource"}},
            {{"type": "HelicopterController", "HelicopterModel": {{"ref": "Heli"}}, "HelicopterSound": {{"ref": "Heli"}},
             "MainRotorController": {{"ref": "Heli/Main"}}, "SubRotorController": {{"ref": "Heli/Tail"}},
             "RotorAlpha": {{"ref": "Heli/Blur"}}, "groundCheckTransform": {{"ref": "Heli/GroundCheck"}}{}}}],
         "children": [{{"name": "Main", "components": [{{"type": "HeliRotorController"}}]}},
                      {{"name": "Tail", "components": [{{"type": "HeliRotorController", "RotateAxis": "X"}}]}},
                      {{"name": "Blur", "active": false}},
                      {{"name": "GroundCheck", "transform": {{"position": [0, 0.2, 0]}}}}]}}]}})",
                       body, heli);
}

// Holds one world per test. Load has to come before the accessors, which dereference what they
// find in the scene.
class HeliTest : public ::testing::Test {
protected:
    void Load(const std::string& scene = HeliScene()) {
        ASSERT_TRUE(world.LoadSceneJson(scene)) << world.log().Dump();
        world.StepFrames(1);
    }
    HelicopterController& heli() { return *world.Find("Heli")->GetComponent<HelicopterController>(); }
    engine::GameObject& Blur() { return *world.Find("Heli")->transform()->Find("Blur")->gameObject(); }
    engine::Rigidbody& body() { return *world.Find("Heli")->GetComponent<engine::Rigidbody>(); }
    // Upward acceleration over a short while, in m/s^2.
    float Climb() {
        // Divides by the physics time that really passed, as whole steps need not add up to
        // exactly 0.1 s. The body must start with no vertical speed, since only the final velocity
        // is read.
        const float from = engine::Time::fixedTime;
        world.StepSeconds(0.1f);
        return body().velocity().y / (engine::Time::fixedTime - from);
    }

    engine::testing::World world;
};

TEST_F(HeliTest, TheEngineForceDrivesRotorsSoundBlurAndPanel) {
    Load();
    heli().SetEngineForce(40.0f);
    // 40 * 100 would be 4000, so the main rotor shows the cap, while the tail's 40 * 60 = 2400
    // stays under it.
    EXPECT_FLOAT_EQ(world.Find("Heli/Main")->GetComponent<HeliRotorController>()->RotarSpeed(), 3000.0f);
    EXPECT_FLOAT_EQ(world.Find("Heli/Tail")->GetComponent<HeliRotorController>()->RotarSpeed(), 2400.0f);
    EXPECT_FLOAT_EQ(world.Find("Heli")->GetComponent<engine::AudioSource>()->pitch, 1.0f);
    EXPECT_TRUE(Blur().activeSelf());
    EXPECT_EQ(world.Find("Panel/Force")->GetComponent<engine::Text>()->text, "Engine value [ 40 ] ");
    world.StepSeconds(0.1f);
    auto& tail = *world.Find("Heli/Tail")->GetComponent<HeliRotorController>();
    // 2400 * 0.1 = 240 degrees, short of a full turn, so no wrap hides the distance. The tolerance
    // of 48 is 0.02 s of spin.
    EXPECT_NEAR(tail.rotateDegree, 240.0f, 48.0f) << "2400 degrees a second";

    heli().isStartEngine = true;
    // Switching the component off and on runs OnEnable, which must stop the engine and clear the
    // force with its effects.
    heli().enabled = false;
    heli().enabled = true;
    EXPECT_FALSE(heli().isStartEngine);
    EXPECT_FLOAT_EQ(heli().EngineForce(), 0.0f);
    EXPECT_FALSE(Blur().activeSelf());
}

TEST_F(HeliTest, TheLiftAxisRaisesTheEngineToItsTopAndLowersItToIdle) {
    // A kinematic body stays put however high the force climbs, so only the engine value changes.
    Load(HeliScene(R"(, "isKinematic": true)"));
    // From 0, steps of 0.3 reach 99.9 after 333 and stop at 100.2 after one more. From 20, whole
    // steps end on 8 exactly, while 8.5 is still above 8 and takes a full step to 7.5. An axis
    // that is not a number moves nothing.
    const struct {
        float from;
        float axis;
        float low;
        float high;
    } cases[] = {{0.0f, 1.0f, 100.0001f, 100.3001f},
                 {20.0f, -1.0f, 8.0f, 8.0f},
                 {8.5f, -1.0f, 7.5f, 7.5f},
                 {20.0f, std::nanf(""), 20.0f, 20.0f}};
    for (const auto& c : cases) {
        TouchInput::SetAxis("DownSmooth", 0.0f);
        world.StepSeconds(1.0f);  // the touch axis eases back to rest before the next case
        // Set only after the rest, because the engine still runs from the case before and a fading
        // axis would shift the starting force.
        heli().SetEngineForce(c.from);
        heli().isStartEngine = true;
        TouchInput::SetAxis("DownSmooth", c.axis);
        world.StepSeconds(8.0f);
        EXPECT_GE(heli().EngineForce(), c.low) << c.from << " " << c.axis;
        EXPECT_LE(heli().EngineForce(), c.high) << c.from << " " << c.axis;
    }
}

TEST_F(HeliTest, LiftFadesWithHeightAndIsGoneAtTheEffectiveHeight) {
    // Without gravity the measured climb is the lift alone.
    Load(HeliScene(R"(, "useGravity": false)"));
    // At 50 half the lift remains: 0.5 * 40 * 10 = 200 on 10 kg. At 100 the fraction is 0, and at
    // 150 the clamp keeps it from turning into a downward push.
    const struct {
        float height;
        float climb;  // engine force 40 on 10 kg
    } cases[] = {{50.0f, 200.0f / 10.0f}, {100.0f, 0.0f}, {150.0f, 0.0f}};
    for (const auto& c : cases) {
        // Speed left from the previous height would count as climb.
        body().SetVelocity(engine::Vector3(0.0f));
        world.Find("Heli")->transform()->SetPosition({0.0f, c.height, 0.0f});
        heli().isStartEngine = true;
        heli().SetEngineForce(40.0f);
        EXPECT_NEAR(Climb(), c.climb, 0.5f) << c.height;
    }
    // The last case left it at 150, within the 200 reach of the ray, with the slab tops at 0.
    EXPECT_NEAR(heli().DistanceToGround(), 150.0f, 0.5f) << "the lift ray found the ground below";
}

TEST_F(HeliTest, TheStickTurnsAndTiltsButNeverPushesBackwards) {
    Load(HeliScene(R"(, "useGravity": false)"));
    world.Find("Heli")->transform()->SetPosition({0.0f, 30.0f, 0.0f});
    // The stick is read only off the ground, so the flag is cleared by hand after the move into
    // the air.
    heli().IsOnGround = false;
    heli().isStartEngine = true;
    TouchInput::SetAxis("Horizontal", 1.0f);
    TouchInput::SetAxis("Vertical", 1.0f);
    world.StepSeconds(3.0f);
    // Full turn with full forward aims for 3 * (1.5 - 1) = 1.5.
    EXPECT_NEAR(heli().hTurn, 1.5f, 0.01f);
    // The tilt closes in slowly: after 3 s about 95% of 30 is reached, some 28.5, hence the wide
    // tolerance.
    EXPECT_NEAR(heli().hTilt.x, 30.0f, 2.0f);

    // Drops the speed gained flying forward, so it cannot be mistaken for motion under backward
    // input.
    body().SetVelocity(engine::Vector3(0.0f));
    TouchInput::SetAxis("Horizontal", 0.0f);
    TouchInput::SetAxis("Vertical", -1.0f);
    world.StepSeconds(6.0f);
    EXPECT_NEAR(heli().hTilt.y, -20.0f, 0.5f) << "the nose comes up";
    const engine::Vector3 local = world.Find("Heli")->transform()->InverseTransformDirection(body().velocity());
    EXPECT_NEAR(local.z, 0.0f, 0.01f) << "no force backwards";
}

TEST_F(HeliTest, OnTheGroundTheStickIsNotReadUntilLiftOff) {
    Load();
    world.StepSeconds(0.5f);
    heli().isStartEngine = true;
    TouchInput::SetAxis("Vertical", 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(heli().IsOnGround);
    EXPECT_FLOAT_EQ(heli().hMove.y, 0.0f);
    // With gravity at 9.81 the helicopter rises once the force passes that, about 33 steps of 0.3,
    // which leaves most of the 3 s for the stick to be read.
    TouchInput::SetAxis("DownSmooth", 1.0f);
    world.StepSeconds(3.0f);
    EXPECT_FALSE(heli().IsOnGround);
    EXPECT_GT(heli().hMove.y, 0.9f);
}

TEST_F(HeliTest, WhileOneSlabIsStillTouchedItStaysOnTheGround) {
    Load();
    world.StepSeconds(0.5f);
    ASSERT_TRUE(heli().IsOnGround);
    // Ends one of the two ground contacts; the set still holds the east collider, so IsOnGround
    // must not drop.
    world.Find("West")->GetComponent<engine::Collider>()->enabled = false;
    world.StepSeconds(0.1f);
    EXPECT_TRUE(heli().IsOnGround) << "the east slab still carries it";
}

TEST_F(HeliTest, AfterTheExitItSettlesAndFreezesASecondAfterFindingGround) {
    Load();
    // The check point sits at 3.2 and its ray reaches 0.6, so ground is found after a fall of 2.6,
    // about 0.73 s under normal gravity. That is after the first look at 0.3 s and before the
    // second at 1.3 s; the freeze follows near 1.73 s, before the last at 2.3 s.
    world.Find("Heli")->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    heli().checkGroundOnExit = true;
    world.StepSeconds(0.3f);
    EXPECT_GT(world.log().Count("checking ground"), 3) << "each physics step while it falls";
    EXPECT_FALSE(world.log().Contains("found ground"));
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.log().Contains("found ground"));
    EXPECT_FALSE(heli().checkGroundOnExit);
    EXPECT_FALSE(body().isKinematic());
    world.StepSeconds(1.0f);
    EXPECT_TRUE(body().isKinematic());
}

TEST_F(HeliTest, BoardedAgainWithinTheSecondItIsNotFrozen) {
    Load();
    world.StepSeconds(0.5f);
    heli().checkGroundOnExit = true;
    world.StepSeconds(0.5f);
    ASSERT_TRUE(world.log().Contains("found ground"));
    // The freeze is already scheduled here. It still comes due, and OnKinematic must decline it
    // because the engine runs.
    heli().isStartEngine = true;
    world.StepSeconds(1.0f);
    EXPECT_FALSE(body().isKinematic());
}

TEST_F(HeliTest, ANonPositiveEffectiveHeightIsRefused) {
    // Lift divides by EffectiveHeight, so the scene must fail to load, with an error that names
    // the field.
    const auto result = world.LoadSceneJson(HeliScene("", R"(, "EffectiveHeight": 0)"));
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("EffectiveHeight"), std::string::npos) << result.error();
}

}  // namespace
}  // namespace world
