/*
 * These tests run whole scenes, built from JSON text, through the engine step by step and compare
 * poses, velocities, contact calls and log lines with values worked out by hand. Most of them load
 * a world, let the bodies settle, act on one through Rigidbody or its transform, step again and
 * look at the result. Small behaviours placed in the scenes record what happens inside a step,
 * where the test body itself cannot look. Steps are counted in fixed steps of 0.02 s unless a test
 * changes Time, which is shared state and not part of the world object. The order of acting and
 * stepping matters throughout, since some calls take effect at once and others wait for the next
 * step.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/fields_json.h"
#include "engine/math/quat.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

#include "engine/core/register_type.h"

namespace engine {
namespace {

// Notes the game time when it first rests at or below its height on the floor, and when
// its first collision call comes.
class LandingProbe : public Behaviour {
public:
    // Negative means not yet seen in both fields. Game time starts at zero or later, so the sign
    // alone tells a recorded time from none.
    float touchedAt = -1.0f;
    float calledAt = -1.0f;
    void FixedUpdate() override {
        // FixedUpdate sees the pose the previous step left, so one step is taken off to get the
        // time that pose belongs to. The limit 0.505 is the ball's radius of 0.5 with 5 mm of
        // slack, because a landing ball need not come to exactly 0.5.
        if (touchedAt < 0.0f && transform()->position().y <= 0.505f) touchedAt = Time::fixedTime - Time::fixedDeltaTime;
    }
    // Keeps the first call alone; a later bounce must not overwrite the landing time.
    void OnCollisionEnter(const Collision&) override {
        if (calledAt < 0.0f) calledAt = Time::fixedTime;
    }
};
ENGINE_COMPONENT(LandingProbe);

class ContactCounter : public Behaviour {
public:
    // Counts the contacts that begin, not the steps they last, so a ball lying still adds nothing.
    // The pooling tests read it to tell a fresh contact from one carried over.
    int enters = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
};
ENGINE_COMPONENT(ContactCounter);

// The box is 1 m high with its centre at -0.5, so its top face is at y = 0 and a ball of radius
// 0.5 rests with its centre at y = 0.5. This is one object without a trailing comma, so a test
// that adds more objects has to supply the comma itself.
constexpr const char* kFloor =
    R"({"name": "Floor", "transform": {"position": [0, -0.5, 0]},
        "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})";

// Doubled braces come out of fmt as single ones. The objects are passed as an argument and not
// parsed as a format, so their own braces stay single unless the caller builds them with fmt too.
std::string Scene(const std::string& objects) { return fmt::format(R"({{"objects": [{}]}})", objects); }

// Step takes the frame time before scaling, so dividing by the time scale makes each frame worth
// one fixed step: at scale 0.5 and a step of 0.02 s, a frame of 0.04 s gives 0.02 s of game time.
// The step length is read again on each turn, so a test may change it between calls.
void StepFixed(testing::World& world, int steps) {
    for (int i = 0; i < steps; ++i) world.engine().Step(Time::fixedDeltaTime / Time::timeScale);
}

// The object must exist and carry a Rigidbody, since neither pointer is checked before use. The
// reference is good for as long as the world holds the component.
Rigidbody& BodyOf(testing::World& world, const std::string& name) {
    return *world.Find(name)->GetComponent<Rigidbody>();
}

TEST(Rigidbody, SphereDroppedOnFloorLandsAtFreeFallTimeAndRestsAtItsRadius) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
        {"name": "Ball", "transform": {"position": [0, 10, 0]}, "components": [
            {"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody"}, {"type": "LandingProbe"}]})")));
    // 250 steps are 5 s of game time. The fall takes about 1.4 s, which leaves the rest for the
    // ball to settle.
    StepFixed(world, 250);
    // The centre falls from 10 to 0.5, which is 9.5 m, so t = sqrt(2 * 9.5 / 9.81), about 1.392 s.
    // The landing can be seen only at step boundaries, hence the tolerance of one step.
    const float fallTime = std::sqrt(2.0f * 9.5f / 9.81f);
    const LandingProbe& probe = *world.Find("Ball")->GetComponent<LandingProbe>();
    EXPECT_NEAR(probe.touchedAt, fallTime, 0.02f + 1e-4f);
    // Contacts are found from the poses a step starts with.
    EXPECT_NEAR(probe.calledAt, probe.touchedAt + 0.02f, 1e-4f);
    EXPECT_NEAR(world.Find("Ball")->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(BodyOf(world, "Ball").velocity()), 0.0f, 0.01f);
}

// Free fall from 10 m, read at one second of game time.
float HeightAfterOneSecond(float timeScale) {
    testing::World world;
    // The fixed step shrinks with the time scale, so a step lasts 0.02 s of real time either way.
    // At scale 0.5 it is 0.01 s of game time, and the one second takes 100 steps in place of 50.
    Time::timeScale = timeScale;
    Time::fixedDeltaTime = 0.02f * timeScale;
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // float cannot do.
    EXPECT_TRUE(world.LoadSceneJson(Scene(R"({"name": "Ball", "transform": {"position": [0, 10, 0]},
        "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]})")));
    const float frame = 1.0f / 60.0f;
    int frames = 0;
    // Adding 0.02 fifty times in floats may stop just short of 1. The small margin keeps such a
    // rounding error from costing one more step, which near the end of the fall would move the
    // ball by about 0.2 m.
    while (Time::fixedTime < 1.0f - 1e-4f) {
        world.engine().Step(frame);
        ++frames;
    }
    // At scale 1 about 60 frames of 1/60 s are needed, at scale 0.5 about 120; multiplied by the
    // scale, both come to one second of game time.
    EXPECT_NEAR(frames * frame * timeScale, 1.0f, 0.02f) << "game time runs at the time scale";
    return world.Find("Ball")->transform()->position().y;
}

// Colliders listed before their Rigidbody (on its object or below) join the body when it
// comes, stacked at one point; under a switched-off Rigidbody they stand as scenery.
TEST(Rigidbody, CollidersThatWakeBeforeTheirBodyJoinIt) {
    testing::World world;
    std::string crates;
    // Each crate's text ends in a comma, so the post can follow directly. The braces are doubled
    // because this text is itself a format string.
    for (int i = 0; i < 3; ++i)
        crates += fmt::format(R"({{"name": "Crate{}", "transform": {{"position": [0, 3, 0]}}, "components": [
            {{"type": "SphereCollider", "radius": 0.5}}, {{"type": "Rigidbody"}}], "children": [
            {{"name": "Sensor", "components": [{{"type": "SphereCollider", "isTrigger": true}}]}}]}},)",
                              i);
    ASSERT_TRUE(world.LoadSceneJson(Scene(crates + R"({"name": "Post", "transform": {"position": [5, 3, 0]},
        "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "enabled": false}]}, )" + kFloor)));
    // Checked before the first step: the link from collider to body has to be there as soon as the
    // scene is loaded. The sensor has no Rigidbody of its own and belongs to the one on its
    // parent.
    for (int i = 0; i < 3; ++i) {
        GameObject& crate = *world.Find(fmt::format("Crate{}", i));
        EXPECT_EQ(crate.GetComponent<Collider>()->attachedRigidbody(), crate.GetComponent<Rigidbody>());
        EXPECT_EQ(crate.transform()->Find("Sensor")->gameObject()->GetComponent<Collider>()->attachedRigidbody(),
                  crate.GetComponent<Rigidbody>());
    }
    // A Rigidbody that is switched off does not claim the collider beside it, so the collider
    // reports no body at all.
    EXPECT_EQ(world.Find("Post")->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    world.StepSeconds(1.0f);
    EXPECT_LT(world.Find("Crate0")->transform()->position().y, 2.0f) << "the bodies fall";
    // The post starts at y = 3 with nothing under it. Finding it there after a second shows that
    // its collider takes part in queries without being moved by gravity.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(5, 3, 0), 0.1f)) << "the switched-off body's collider stands";
}

TEST(Rigidbody, HalfTimeScaleWithHalfStepFollowsTheSameTrajectoryInGameTime) {
    const float full = HeightAfterOneSecond(1.0f);
    const float half = HeightAfterOneSecond(0.5f);
    // The exact height is 10 - 4.905 = 5.095. If each step adds gravity before it moves the body,
    // fifty steps of 0.02 s fall 9.81 * 0.0004 * 1275, about 5.003 m, and a hundred steps of 0.01
    // s about 4.954 m. That is why the first tolerance is wide and why the two runs may differ by
    // about 0.05.
    EXPECT_NEAR(full, 10.0f - 0.5f * 9.81f, 0.15f);
    // The two differ only by the finer step's integration error.
    EXPECT_NEAR(half, full, 0.06f);
}

// With mass 2, push 10 and one step of 0.02 s: Force gives 10 / 2 * 0.02 = 0.1, Acceleration
// leaves out the mass and gives 0.2, Impulse leaves out the time and gives 5, and VelocityChange
// leaves out both and gives 10.
TEST(Rigidbody, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step of 0.02 s, mass 2, push 10
    };
    for (const Case& c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                          Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        // A new world for each mode, so that the velocity starts from zero and does not add up
        // over the cases.
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(Scene(R"({"name": "Box", "components": [
            {"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 2, "useGravity": false, "angularDrag": 0}]})")));
        Rigidbody& body = BodyOf(world, "Box");
        body.AddForce(Vector3(10.0f, 0.0f, 0.0f), c.mode);
        // Force and Acceleration are held until a step runs, so the velocity is read after one.
        // The other two have already acted by then, and the step leaves their x velocity as it is
        // because drag is 0 by default.
        StepFixed(world, 1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(Rigidbody, DragSlowsByItsFactorEachStep) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(R"({"name": "Box", "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody", "drag": 2, "useGravity": false}]})")));
    Rigidbody& body = BodyOf(world, "Box");
    body.SetVelocity(Vector3(0.0f, 0.0f, 10.0f));
    StepFixed(world, 10);
    // The factor for one step is 1 / (1 + drag * dt) = 1 / 1.04, so ten steps leave about 6.756 of
    // the 10 m/s. Other common forms miss the tolerance: exp(-0.4) would leave about 6.703 and
    // 0.96 to the tenth about 6.648.
    EXPECT_NEAR(body.velocity().z, 10.0f * std::pow(1.0f / (1.0f + 2.0f * 0.02f), 10.0f), 1e-3f);
}

// The pusher ends at x = 1 with its face at 1.5, so a crate half a metre deep on each side has to
// be near x = 2. The limit is 1.95 when MovePosition gives the pusher a speed, and 1.8 when its
// transform is set, where some overlap may remain.
TEST(Rigidbody, KinematicBodyMovedByCodePushesDynamicOnes) {
    for (const bool byMovePosition : {true, false}) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
            {"name": "Pusher", "transform": {"position": [-2, 0.5, 0]}, "components": [
                {"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]},
            {"name": "Crate", "transform": {"position": [0, 0.5, 0]}, "components": [
                {"type": "BoxCollider"}, {"type": "Rigidbody"}]})")));
        Rigidbody& pusher = BodyOf(world, "Pusher");
        for (int i = 1; i <= 100; ++i) {
            // Counting from 1 makes the first target 0.03 m ahead and the last exactly -2 + 100 *
            // 0.03 = 1. That is 1.5 m/s at the default step.
            const Vector3 to(-2.0f + i * 0.03f, 0.5f, 0.0f);
            if (byMovePosition) {
                pusher.MovePosition(to);
            } else {
                pusher.transform()->SetPosition(to);
            }
            // One step for each target: MovePosition waits for the next step, so several calls
            // without a step between them would not make a steady motion.
            StepFixed(world, 1);
        }
        EXPECT_NEAR(pusher.transform()->position().x, 1.0f, 1e-4f);
        // Placed by its transform, the pusher moves without speed and pushes by overlap alone.
        EXPECT_GT(world.Find("Crate")->transform()->position().x, byMovePosition ? 1.95f : 1.8f)
            << (byMovePosition ? "MovePosition" : "transform");
    }
}

TEST(Rigidbody, FrozenAxesStayFrozen) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
        {"name": "Upright", "transform": {"position": [0, 3, 0]}, "components": [
            {"type": "CapsuleCollider"}, {"type": "Rigidbody", "constraints": ["FreezeRotationX", "FreezeRotationZ"]}]},
        {"name": "Hover", "transform": {"position": [5, 3, 0]}, "components": [
            {"type": "BoxCollider"}, {"type": "Rigidbody", "constraints": ["FreezePositionY", "FreezeRotation"]}]})")));
    Rigidbody& upright = BodyOf(world, "Upright");
    Rigidbody& hover = BodyOf(world, "Hover");
    for (int i = 0; i < 100; ++i) {
        // The push acts 1 m above and 0.3 m in front of the centre, which turns the capsule by (0,
        // 1, 0.3) x (30, 0, 20) = (20, 9, -30). With the torque below added, it is driven hard
        // about the frozen X and Z axes and also about the free Y axis.
        upright.AddForceAtPosition(Vector3(30.0f, 0.0f, 20.0f),
                                   upright.transform()->position() + Vector3(0.0f, 1.0f, 0.3f));
        upright.AddTorque(Vector3(5.0f, 5.0f, 5.0f));
        hover.AddTorque(Vector3(5.0f, 5.0f, 5.0f));
        // This axis is free. Mass 1 pushed with 10 N for 2 s could travel some 20 m, so the check
        // for half a metre shows only that freezing Y and the rotation has not held X too.
        hover.AddForce(Vector3(10.0f, 0.0f, 0.0f));
        StepFixed(world, 1);
    }
    const Vector3 up = upright.transform()->up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "free to turn about Y only";
    // Without this, a body that could not turn at all would pass the check above.
    EXPECT_GT(std::abs(upright.angularVelocity().y), 0.1f);
    EXPECT_NEAR(hover.transform()->position().y, 3.0f, 1e-4f);
    EXPECT_GT(hover.transform()->position().x, 5.5f);
    // A quaternion and its negative are the same rotation, so the sign is dropped. The dot product
    // is the cosine of half the angle between them, which makes this limit a turn of less than
    // about 0.003 radians.
    EXPECT_GT(std::abs(Quat::Dot(hover.transform()->rotation(), Quat::identity())), 1.0f - 1e-6f);
}

TEST(Rigidbody, ExplosionPushesAwayAndFadesWithDistance) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(R"(
        {"name": "Near", "transform": {"position": [2, 0, 0]}, "components": [
            {"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]},
        {"name": "Far", "transform": {"position": [-5, 0, 0]}, "components": [
            {"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]},
        {"name": "Beyond", "transform": {"position": [0, 0, 9]}, "components": [
            {"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]})")));
    // All three get the same blast at the origin with radius 8. As an impulse it acts at once, so
    // the velocities are read below without a step, and with the default mass of 1 the impulse
    // equals the velocity.
    for (const char* name : {"Near", "Far", "Beyond"})
        BodyOf(world, name).AddExplosionForce(100.0f, Vector3(0.0f), 8.0f, 0.0f, ForceMode::Impulse);
    const float near = BodyOf(world, "Near").velocity().x;
    const float far = BodyOf(world, "Far").velocity().x;
    // Distance is measured to the collider's surface, not its centre. The near ball is at 2 - 0.5
    // = 1.5 m and gets 100 * (1 - 1.5 / 8) = 81.25; the far one is at 4.5 m and gets 43.75 towards
    // negative x.
    EXPECT_NEAR(near, 100.0f * (1.0f - 1.5f / 8.0f), 0.01f);
    EXPECT_NEAR(far, -100.0f * (1.0f - 4.5f / 8.0f), 0.01f);
    // Its nearest point is at 9 - 0.5 = 8.5 m, past the radius of 8. The result has to be exactly
    // zero, not merely small.
    EXPECT_EQ(BodyOf(world, "Beyond").velocity(), Vector3(0.0f));
}

// The Rigidbody sits on a parent without a collider, and the two balls on its children give it its
// shape. Queries must still tell the balls apart while naming the one body they belong to.
TEST(Rigidbody, CollidersOnChildrenMakeOneCompoundBody) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
        {"name": "Dumbbell", "transform": {"position": [0, 3, 0]}, "components": [{"type": "Rigidbody"}], "children": [
            {"name": "Left", "transform": {"position": [-1, 0, 0]}, "components": [{"type": "SphereCollider"}]},
            {"name": "Right", "transform": {"position": [1, 0, 0]}, "components": [{"type": "SphereCollider"}]}]})")));
    StepFixed(world, 150);
    EXPECT_NEAR(world.Find("Dumbbell")->transform()->position().y, 0.5f, 0.02f) << "rests on both balls";
    RaycastHit hit;
    // A ray straight down at x = 1 meets the right ball. The hit names the child's collider, but
    // its rigidbody and transform are those of the parent that carries the body.
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Right");
    EXPECT_EQ(hit.rigidbody, &BodyOf(world, "Dumbbell"));
    EXPECT_EQ(hit.transform, world.Find("Dumbbell")->transform());
    EXPECT_EQ(world.Find("Dumbbell/Left")->GetComponent<SphereCollider>()->attachedRigidbody(), hit.rigidbody);
    ASSERT_TRUE(Physics::SphereCast(Vector3(-1.0f, 5.0f, 0.0f), 0.2f, Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Left");

    // One solid of the body let through the floor: that end sinks, the other rests.
    Physics::IgnoreCollision(*world.Find("Dumbbell/Left")->GetComponent<Collider>(),
                             *world.Find("Floor")->GetComponent<Collider>());
    // The left ball now passes through the floor while the right one still holds, so the body
    // tips. Children follow the parent's pose, which is why their world heights show the tilt:
    // under 0.3 on one side, over 0.4 on the other.
    StepFixed(world, 30);
    EXPECT_LT(world.Find("Dumbbell/Left")->transform()->position().y, 0.3f);
    EXPECT_GT(world.Find("Dumbbell/Right")->transform()->position().y, 0.4f);
}

TEST(Rigidbody, SleepsWhenAtRestAndWakesWhenPushed) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
        {"name": "Box", "transform": {"position": [0, 0.5, 0]}, "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})")));
    Rigidbody& body = BodyOf(world, "Box");
    // 200 steps are 4 s, long enough for a box that starts in place on the floor to fall asleep.
    StepFixed(world, 200);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce(Vector3(0.0f, 0.0f, 5.0f), ForceMode::VelocityChange);
    // Asked before any step: a velocity change wakes the body within the call, not at the next
    // step.
    EXPECT_FALSE(body.IsSleeping());
    StepFixed(world, 10);
    EXPECT_GT(body.transform()->position().z, 0.3f);
}

// A sleeping, unmoved body skips most of its sync; each setting changed while it sleeps must
// still reach its next step, and a body made anew must be given its gravity again.
TEST(Rigidbody, ASleepingBodyHearsEverySettingChange) {
    struct Case {
        const char* name;
        std::function<void(testing::World&, Rigidbody&)> change;
        std::function<bool(const Vector3&)> after;  // where it is once pushed along z
    };
    // The first row is the plain hop: up at 2 m/s, down again after about 0.4 s, and at the end
    // back at y = 0.5 and well along z. The limits of the rows up to the kinematic one rule that
    // result out, so a setting that failed to arrive shows. With gravity off, for instance, the
    // box keeps rising, while the plain hop peaks near 0.7.
    const std::vector<Case> cases = {
        {"nothing", [](testing::World&, Rigidbody&) {},
         [](const Vector3& p) { return p.z > 0.3f && std::abs(p.y - 0.5f) < 0.01f; }},
        {"world gravity up", [](testing::World&, Rigidbody&) { Physics::SetGravity(Vector3(0.0f, 9.81f, 0.0f)); },
         [](const Vector3& p) { return p.y > 0.6f; }},
        {"gravity off", [](testing::World&, Rigidbody& body) { body.SetUseGravity(false); },
         [](const Vector3& p) { return p.y > 0.85f; }},
        {"drag", [](testing::World&, Rigidbody& body) { body.SetDrag(50.0f); },
         [](const Vector3& p) { return p.z < 0.05f; }},
        {"mass", [](testing::World&, Rigidbody& body) { body.SetMass(100.0f); },
         [](const Vector3& p) { return p.z < 0.05f; }},
        {"frozen along z",
         [](testing::World&, Rigidbody& body) { body.SetConstraints(RigidbodyConstraints::FreezePositionZ); },
         [](const Vector3& p) { return std::abs(p.z) < 1e-4f; }},
        {"kinematic", [](testing::World&, Rigidbody& body) { body.SetIsKinematic(true); },
         [](const Vector3& p) { return std::abs(p.z) < 1e-4f; }},
        {"switched off for a step, then on and lifted",
         [](testing::World& world, Rigidbody& body) {
             // The step in between makes the world see the body leave. Switched on again it has to
             // be given its gravity anew; without it, the push below would send the box up from y
             // = 2 and it would not come down to the floor.
             body.enabled = false;
             StepFixed(world, 1);
             body.enabled = true;
             body.transform()->SetPosition(Vector3(0.0f, 2.0f, 0.0f));
         },
         [](const Vector3& p) { return p.y < 0.6f; }},
    };
    for (const Case& c : cases) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
            {"name": "Box", "transform": {"position": [0, 0.5, 0]},
             "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})")));
        Rigidbody& body = BodyOf(world, "Box");
        StepFixed(world, 200);
        ASSERT_TRUE(body.IsSleeping());
        c.change(world, body);
        // The change has to be taken up by a step while nothing else has disturbed the body. If
        // the push came first, it would wake the box and the setting would arrive for that reason.
        StepFixed(world, 1);
        // With mass 1 this gives 5 m/s along z and 2 m/s upwards. The upward part lifts the box
        // off the floor, so that changes to gravity show in its height.
        body.AddForce(Vector3(0.0f, 2.0f, 5.0f), ForceMode::Impulse);
        StepFixed(world, 60);
        const Vector3 at = body.transform()->position();
        EXPECT_TRUE(c.after(at)) << c.name << " at " << at.x << ", " << at.y << ", " << at.z;
    }
}

// Writes every contact call's relative velocity, bit for bit, into a shared log.
class RelativeVelocityLog : public Behaviour {
public:
    // Not owned, and null until a run points it at its own string; until then calls are dropped.
    // Two boxes share one string, so the order of their calls is compared as well.
    std::string* log = nullptr;
    void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
    void OnCollisionStay(const Collision& c) override { Note("stay", c); }

private:
    void Note(const char* call, const Collision& c) {
        // With plain braces fmt prints the shortest text that reads back as the same float, so two
        // equal logs mean equal values and not merely close ones.
        if (log)
            *log += fmt::format("{} {} {} {} {}\n", gameObject()->name, call, c.relativeVelocity.x,
                                c.relativeVelocity.y, c.relativeVelocity.z);
    }
};
ENGINE_COMPONENT(RelativeVelocityLog);

// Sleeping, untouched bodies are left out of the step's passes over the bodies. Each change
// made to one while it sleeps, and each way it wakes, must give the very steps it gave when
// every body was looked at each step: the reference run has every body touched before every
// step (data read into it that changes nothing; for the case of data read, a setting given its
// own value), which keeps them all looked at. A box put to sleep in the air is woken by a box
// dropped onto it (Bullet wakes it inside the step) or by a wall moved beside it (woken before
// the step, so its gravity and drag act at once); one resting on the floor shows the velocity
// it had before the step in its contact calls.
TEST(Rigidbody, ABodyLeftOutAtRestStepsAsIfLookedAtEveryStep) {
    using Change = std::function<void(testing::World&, Rigidbody&)>;
    // The change is made while the box sleeps, and meanwhile runs three steps after it was given
    // cause to wake. referenceBySetter is for the case that reads data: its reference must not
    // rely on reading data as well, or a read that failed to reach the world would be missed by
    // both runs alike.
    struct Case {
        const char* name;
        bool inTheAir;
        Change change;
        Change meanwhile = [](testing::World&, Rigidbody&) {};
        bool referenceBySetter = false;
    };
    const std::vector<Case> cases = {
        {"nothing: woken by the box dropped on it", true, [](testing::World&, Rigidbody&) {}},
        {"nothing, on the floor", false, [](testing::World&, Rigidbody&) {}},
        {"mass", true, [](testing::World&, Rigidbody& body) { body.SetMass(4.0f); }},
        {"drag", true, [](testing::World&, Rigidbody& body) { body.SetDrag(2.0f); }},
        {"angular drag", true, [](testing::World&, Rigidbody& body) { body.SetAngularDrag(3.0f); }},
        {"gravity off", true, [](testing::World&, Rigidbody& body) { body.SetUseGravity(false); }},
        {"kinematic", true, [](testing::World&, Rigidbody& body) { body.SetIsKinematic(true); }},
        {"rotation frozen", true,
         [](testing::World&, Rigidbody& body) { body.SetConstraints(RigidbodyConstraints::FreezeRotation); }},
        {"data read into it", true,
         [](testing::World&, Rigidbody& body) {
             // Fields that the data leaves out keep their values. Given a FieldReader, Fields ends
             // by touching the body, and that is what lets the world hear of the new mass and
             // drag.
             const json data = {{"mass", 3.0f}, {"drag", 1.0f}};
             FieldReader reader(data, &RunTimeCopies(), false, "test");
             body.Fields(reader);
         },
         [](testing::World&, Rigidbody&) {}, true},
        {"world gravity", true, [](testing::World&, Rigidbody&) { Physics::SetGravity(Vector3(0.0f, -4.0f, 0.0f)); }},
        {"shorter steps", true, [](testing::World&, Rigidbody&) { Time::fixedDeltaTime = 0.01f; }},
        {"centre of mass", true,
         [](testing::World&, Rigidbody& body) { body.SetCenterOfMass(Vector3(0.2f, 0.0f, 0.0f)); }},
        {"transform moved", true,
         [](testing::World&, Rigidbody& body) { body.transform()->SetPosition(Vector3(0.1f, 3.05f, 0.0f)); }},
        {"MovePosition", true, [](testing::World&, Rigidbody& body) { body.MovePosition(Vector3(0.1f, 3.05f, 0.0f)); }},
        {"MoveRotation", true,
         [](testing::World&, Rigidbody& body) { body.MoveRotation(Quat::Euler(0.0f, 30.0f, 0.0f)); }},
        {"torque as acceleration", true,
         [](testing::World&, Rigidbody& body) { body.AddTorque(Vector3(0.0f, 50.0f, 0.0f), ForceMode::Acceleration); }},
        {"woken", true, [](testing::World&, Rigidbody& body) { body.WakeUp(); }},
        {"velocity", false, [](testing::World&, Rigidbody& body) { body.SetVelocity(Vector3(0.0f, 0.0f, 1.0f)); }},
        {"spin", false, [](testing::World&, Rigidbody& body) { body.SetAngularVelocity(Vector3(0.0f, 2.0f, 0.0f)); }},
        {"impulse", false,
         [](testing::World&, Rigidbody& body) { body.AddForce(Vector3(0.0f, 0.0f, 1.0f), ForceMode::Impulse); }},
        // The last body takes a freed slot, and must stay looked at if it was.
        {"a body before the dropped one switched off", true, [](testing::World&, Rigidbody&) {},
         [](testing::World& world, Rigidbody&) {
             // The move waits for the next step, so the dropped box still has something to be
             // looked at for when the other body leaves and slots change.
             BodyOf(world, "Dropped").MovePosition(Vector3(4.0f, 1.5f, 0.0f));
             BodyOf(world, "Other").enabled = false;
         }},
    };
    // Plays one case and returns everything it logged. The two flags pick what wakes the box and
    // whether this is the reference run; all else is the same, so a difference between logs comes
    // from bodies being left out.
    const auto run = [](const Case& c, bool byWall, bool touchAll) {
        testing::World world;
        const float height = c.inTheAir ? 3.0f : 0.5f;
        EXPECT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + fmt::format(R"(,
            {{"name": "Box", "transform": {{"position": [0, {}, 0]}},
             "components": [{{"type": "BoxCollider"}}, {{"type": "Rigidbody", "drag": 0.5}}, {{"type": "RelativeVelocityLog"}}]}},
            {{"name": "Other", "transform": {{"position": [-3, 0.5, 0]}},
             "components": [{{"type": "BoxCollider"}}, {{"type": "Rigidbody"}}]}},
            {{"name": "Wall", "transform": {{"position": [0, {}, 8]}}, "components": [{{"type": "BoxCollider"}}]}},
            {{"name": "Dropped", "transform": {{"position": [4, 0.5, 0]}},
             "components": [{{"type": "BoxCollider"}}, {{"type": "Rigidbody"}}, {{"type": "RelativeVelocityLog"}}]}})",
                                                                                height, height))));
        std::string log;
        for (const char* name : {"Box", "Dropped"}) world.Find(name)->GetComponent<RelativeVelocityLog>()->log = &log;
        // The order is relied on below: index 0 is the box under test and index 2 the one dropped
        // on it.
        std::vector<Rigidbody*> bodies;
        for (const char* name : {"Box", "Other", "Dropped"}) bodies.push_back(&BodyOf(world, name));
        const auto steps = [&](int count) {
            for (int i = 0; i < count; ++i) {
                for (Rigidbody* body : bodies) {
                    // One case switches a body off part way; from then on it is not touched, but
                    // its pose is still logged.
                    if (!touchAll || !body->enabled) continue;
                    if (c.referenceBySetter) {
                        // Giving the mass its own value changes nothing, yet the setter marks the
                        // body to be looked at without comparing old and new.
                        body->SetMass(body->mass());
                        continue;
                    }
                    const json nothing = json::object();
                    FieldReader reader(nothing, &RunTimeCopies(), false, "test");
                    body->Fields(reader);
                }
                StepFixed(world, 1);
                // Logged after each step for all three bodies, asleep or not, so a divergence
                // shows at the step where it begins and not only in the final pose.
                for (Rigidbody* body : bodies) {
                    const Vector3 p = body->transform()->position();
                    const Quaternion q = body->transform()->rotation();
                    const Vector3 v = body->velocity();
                    log += fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", body->gameObject()->name, p.x, p.y, p.z,
                                       q.w, q.x, q.y, q.z, v.x, v.y, v.z);
                }
            }
        };
        // Has to come before the first step, or gravity would start the box falling from y = 3.
        if (c.inTheAir) bodies[0]->Sleep();
        steps(200);
        // Holds for the reference run too, where the bodies were touched before each of the 200
        // steps: being looked at again must not by itself wake a body.
        EXPECT_TRUE(bodies[0]->IsSleeping() && bodies[2]->IsSleeping()) << c.name;
        if (c.inTheAir) {
            // Compared exactly, since a sleeping body must not drift by even one rounding.
            EXPECT_EQ(bodies[0]->transform()->position().y, height) << c.name;
        }
        c.change(world, *bodies[0]);
        // Three steps pass between the change and what wakes the box, so the change has to be kept
        // and not just happen to be read on waking.
        steps(3);
        // With boxes 1 m wide, the wall's centre at 1.06 leaves a gap of 0.06 m between the faces,
        // while the dropped box at 0.95 above overlaps by 0.05 m.
        if (byWall) {
            // Near enough to wake it, too far to touch it.
            world.Find("Wall")->transform()->SetPosition(Vector3(0.0f, height, 1.06f));
        } else {
            // Just into the box, so the step that wakes it pushes the two apart.
            bodies[2]->transform()->SetPosition(Vector3(0.3f, height + 0.95f, 0.1f));
        }
        steps(3);
        c.meanwhile(world, *bodies[0]);
        steps(60);
        // The step length outlives this world and one case sets it to 0.01, so it is put back
        // before the next run starts.
        Time::fixedDeltaTime = 0.02f;
        return log;
    };
    // Gives the log line around a difference, cut to 120 characters. On the first line no newline
    // is found and the text starts at 0. When one log is merely the start of the other, the
    // position is its end and the result is empty.
    const auto lineAt = [](const std::string& text, std::string::const_iterator at) {
        const std::size_t from = text.rfind('\n', static_cast<std::size_t>(at - text.begin()));
        return text.substr(from == std::string::npos ? 0 : from + 1, 120);
    };
    for (const Case& c : cases)
        for (const bool byWall : {false, true}) {
            const std::string reference = run(c, byWall, true);
            const std::string left = run(c, byWall, false);
            // The form with four iterators stops at the end of the shorter log, so logs of
            // different length are handled. They are equal only if both ends are reached together,
            // which is why both are checked.
            const auto differ = std::mismatch(left.begin(), left.end(), reference.begin(), reference.end());
            EXPECT_TRUE(differ.first == left.end() && differ.second == reference.end())
                << c.name << (byWall ? ", woken by the wall" : ", woken by the dropped box")
                << ": first difference at\n  " << lineAt(left, differ.first) << "\nwhere it was\n  "
                << lineAt(reference, differ.second);
        }
}

// Bodies touched at rest are looked at again in the order they joined, whatever the order of
// the touches.
TEST(Rigidbody, BodiesTouchedAtRestAreLookedAtInTheirOrder) {
    testing::World world;
    std::string objects = kFloor;
    // B0 to B3 are listed, and so join, in the order of their numbers. They stand 2 m apart so
    // that the boxes, 1 m wide, do not touch.
    for (int i = 0; i < 4; ++i)
        objects += fmt::format(R"(, {{"name": "B{}", "transform": {{"position": [{}, 0.5, 0]}},
            "components": [{{"type": "BoxCollider"}}, {{"type": "Rigidbody"}}]}})",
                               i, 2 * i);
    ASSERT_TRUE(world.LoadSceneJson(Scene(objects)));
    StepFixed(world, 200);
    // A mass that will be refused serves as a marker: the setter stores it, and the complaint
    // comes when the world looks at the body in a step. The touches run 3, 1, 2, 0 here and 2, 0,
    // 3, 1 below, so neither order could pass for the joining order.
    for (const char* name : {"B3", "B1", "B2", "B0"}) BodyOf(world, name).SetMass(-1.0f);
    for (const char* name : {"B2", "B0", "B3", "B1"})
        world.Find(name)->transform()->SetPosition(Vector3(0.0f, std::nanf(""), 0.0f));
    // Drops whatever was logged before, so that the lines read below come from the single step
    // that follows.
    world.log().Clear();
    StepFixed(world, 1);
    std::vector<std::string> order;
    // Takes the two characters after the first quote, which is the object's name, and adds which
    // of the two complaints it is. A line that names 'B2' and speaks of mass becomes "B2 mass".
    for (const auto& line : world.log().lines())
        order.push_back(line.text.substr(line.text.find('\'') + 1, 2) +
                        (line.text.find("mass") != std::string::npos ? " mass" : " pose"));
    // Bodies come in joining order, and for each one the pose is dealt with before the settings.
    EXPECT_EQ(order, (std::vector<std::string>{"B0 pose", "B0 mass", "B1 pose", "B1 mass", "B2 pose", "B2 mass",
                                               "B3 pose", "B3 mass"}))
        << world.log().Dump();
}

// Bad values in data stop the load, unlike bad values given to a live body, which are logged while
// the body keeps its old ones. The log has to name both the object and the reason, so that the
// scene's author can find the entry.
TEST(Rigidbody, BadValuesFailTheLoadWithTheirReason) {
    struct Case {
        const char* component;
        const char* reason;
    };
    for (const Case& c : {Case{R"({"type": "Rigidbody", "mass": 0})", "mass must be greater than zero"},
                          Case{R"({"type": "BoxCollider", "size": [1, -1, 1]})", "size must be greater than zero"},
                          Case{R"({"type": "SphereCollider", "radius": 0})", "radius must be greater than zero"},
                          Case{R"({"type": "CapsuleCollider", "height": -2})", "radius and height must be"},
                          Case{R"({"type": "MeshCollider", "triangles": [[0,0,0],[1,0,0]]})", "three corners"}}) {
        testing::World world;
        EXPECT_FALSE(world.LoadSceneJson(Scene(fmt::format(R"({{"name": "Bad", "components": [{}]}})", c.component))));
        EXPECT_TRUE(world.log().Contains("object 'Bad'")) << world.log().Dump();
        EXPECT_TRUE(world.log().Contains(c.reason)) << world.log().Dump();
    }
}

TEST(Rigidbody, NonFiniteInputIsRefusedAndTheWorldStaysFinite) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
        {"name": "Box", "transform": {"position": [0, 2, 0]}, "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})")));
    Rigidbody& body = BodyOf(world, "Box");
    StepFixed(world, 5);
    const float nan = std::nanf("");
    // These three calls are refused on the spot, one log line each, and make up the count of 3
    // below. The bad mass and the bad transform are stored first and dealt with at the next step.
    body.AddForce(Vector3(nan, 0.0f, 0.0f));
    body.SetVelocity(Vector3(0.0f, nan, 0.0f));
    body.MovePosition(Vector3(nan));
    body.SetMass(-1.0f);
    body.transform()->SetPosition(Vector3(0.0f, nan, 0.0f));
    StepFixed(world, 100);
    EXPECT_EQ(world.log().Count("the value is not finite; the call is ignored"), 3) << world.log().Dump();
    // One line each after 100 steps: a bad value is reported when it is met and not again at every
    // step that follows.
    EXPECT_EQ(world.log().Count("mass must be greater than zero; the body keeps mass 1"), 1);
    EXPECT_EQ(world.log().Count("not finite; the body keeps its last pose"), 1);
    const Vector3 at = body.transform()->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    // The box still lands, so refusing the values has not stopped the body. The 2 s are ample for
    // a fall of at most 1.5 m.
    EXPECT_NEAR(at.y, 0.5f, 0.02f);
}

// A pooled object: switched off at rest, put back up in the air and switched on again, it
// falls from there with fresh contacts, and takes up settings changed while it was off.
TEST(Rigidbody, ASwitchedOffBodyComesBackFreshWhereItsTransformIs) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
        {"name": "Pooled", "transform": {"position": [0, 0.5, 0]}, "components": [
            {"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody"}, {"type": "ContactCounter"}]})")));
    GameObject& pooled = *world.Find("Pooled");
    Rigidbody& body = BodyOf(world, "Pooled");
    const ContactCounter& counter = *pooled.GetComponent<ContactCounter>();
    StepFixed(world, 50);
    ASSERT_EQ(counter.enters, 1);
    for (int round = 0; round < 3; ++round) {
        pooled.SetActive(false);
        StepFixed(world, 1);
        pooled.transform()->SetPosition({0.0f, 3.0f, 0.0f});
        pooled.SetActive(true);
        StepFixed(world, 10);
        // Ten steps are 0.2 s, so the fall is 0.5 * 9.81 * 0.04, about 0.196 m. The stepped fall
        // is about 0.02 m longer, within the tolerance.
        const float fallen = 0.5f * 9.81f * 0.2f * 0.2f;
        EXPECT_NEAR(pooled.transform()->position().y, 3.0f - fallen, 0.05f) << round;
        // Free fall gives about 1.96 m/s after 0.2 s. A body that came back asleep or without
        // gravity would still be near zero.
        EXPECT_LT(body.velocity().y, -1.5f) << round;
        StepFixed(world, 100);
        EXPECT_NEAR(pooled.transform()->position().y, 0.5f, 0.02f) << round;
        // One contact from the first landing and one for each round: 2 after round 0 and 4 after
        // round 2. A contact remembered from before the switch-off would leave the count short.
        EXPECT_EQ(counter.enters, round + 2) << round;
    }

    pooled.SetActive(false);
    body.SetMass(4.0f);
    body.SetUseGravity(false);
    pooled.transform()->SetPosition({0.0f, 3.0f, 0.0f});
    pooled.SetActive(true);
    // Called before any step, and an impulse acts at once, so the body has to be taken in here
    // with its new settings. With mass 4 the push of 10 gives 2.5 m/s; the old mass of 1 would
    // give 10.
    body.AddForce(Vector3(0.0f, 0.0f, 10.0f), ForceMode::Impulse);
    StepFixed(world, 1);
    EXPECT_NEAR(body.velocity().z, 2.5f, 1e-4f) << "the new mass";
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f) << "no gravity";

    pooled.SetActive(false);
    body.SetIsKinematic(true);
    pooled.SetActive(true);
    StepFixed(world, 20);
    EXPECT_NEAR(pooled.transform()->position().y, 3.0f, 1e-4f) << "kinematic now";
}

// A pooled body joins the world at the next step or at the first call or query that needs it,
// where it stands then: taken and put back within a frame it leaves nothing behind, and taken
// and moved it meets what stands at its new place on the very next step.
TEST(Rigidbody, APooledBodyJoinsWhereItStandsWhenFirstNeeded) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(std::string(kFloor) + R"(,
        {"name": "Post", "transform": {"position": [10, 0.5, 0]}, "components": [{"type": "BoxCollider"}]},
        {"name": "Pooled", "transform": {"position": [0, 0.5, 0]}, "components": [
            {"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody"}, {"type": "ContactCounter"}]})")));
    GameObject& pooled = *world.Find("Pooled");
    const ContactCounter& counter = *pooled.GetComponent<ContactCounter>();
    StepFixed(world, 50);
    ASSERT_EQ(counter.enters, 1);
    pooled.SetActive(false);
    StepFixed(world, 1);

    // On and off again with no step between, so the body is still waiting to join when it is
    // switched off. The ray below must pass through the place where it stood and reach the floor.
    pooled.SetActive(true);
    pooled.SetActive(false);
    StepFixed(world, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Floor");

    pooled.SetActive(true);
    // The post's top is at y = 1 and the ball's lowest point at 1.3 - 0.5 = 0.8, so the two
    // overlap by 0.2 m. The move comes after switching on, so the body has to join at this place
    // and not where it was enabled.
    pooled.transform()->SetPosition({10.0f, 1.3f, 0.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3(10.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Pooled") << "a query takes it in at once";
    // From y = 5 down to the ball's top at 1.3 + 0.5 = 1.8 is 3.2 m, which also shows that the
    // query used the new pose.
    EXPECT_NEAR(hit.distance, 3.2f, 1e-3f);
    StepFixed(world, 1);
    EXPECT_EQ(counter.enters, 2) << "it met the post on the first step";
    EXPECT_GT(pooled.transform()->position().y, 1.3f) << "and was pushed up out of it";
}

}  // namespace
}  // namespace engine
