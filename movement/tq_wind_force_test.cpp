/*
 * Blows wind at small spheres and reads their speed after one physics step to see who was pushed.
 * A body of mass 1 under the default force of 300 reaches 300 × 0.02 = 6, while a target left out
 * stays at 0. The tests cover direction, the target limit, multipliers and stopping.
 */
#include "movement/tq_wind_force.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "engine/math/vec.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"

namespace com::quillon::games {
namespace {

using engine::Vector3;

// Targets of mass 1 without gravity, placed in order; a body-less one and one with two
// colliders on request.
std::string Target(int index, Vector3 at, const std::string& extra = R"(, {"type": "Rigidbody", "useGravity": false})") {
    // `extra` goes inside the component list, so it must start with a comma or be empty; empty
    // gives a target without a body.
    return fmt::format(R"(, {{"name": "T{}", "transform": {{"position": [{}, {}, {}]}},
        "components": [{{"type": "SphereCollider", "radius": 0.1}}, {{"type": "tqWindForceTarget"}}{}]}})",
                       index, at.x, at.y, at.z, extra);
}

class WindTest : public ::testing::Test {
protected:
    // Each target text starts with a comma and follows the wind object. The two frames let Start
    // run before a test calls the wind.
    void Load(const std::string& targets) {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Wind", "components": [
            {"type": "tqWindForce", "forceRadius": 3}]})" + targets + "]}"))
            << world.log().Dump();
        world.StepFrames(2);
    }
    tqWindForce& wind() { return *world.Find("Wind")->GetComponent<tqWindForce>(); }
    float Speed(int index) {
        const auto* body = world.Find(fmt::format("T{}", index))->GetComponent<engine::Rigidbody>();
        // A target without a body counts as standing still.
        return body ? engine::Vec::Magnitude(body->velocity()) : 0.0f;
    }
    // Speed of mass 1 after one physics step of the default push.
    static constexpr float kPushed = 300.0f * 0.02f;

    engine::testing::World world;
};

TEST_F(WindTest, ATargetStraightAboveTheCentreIsNotPushed) {
    // Both lie 2 away, inside the radius of 3, so only the direction can tell them apart.
    Load(Target(0, Vector3(0.0f, 2.0f, 0.0f)) + Target(1, Vector3(2.0f, 0.0f, 0.0f)));
    wind().StartOneTimeForce(true);
    world.StepSeconds(0.02f);
    EXPECT_FLOAT_EQ(Speed(0), 0.0f);
    EXPECT_NEAR(Speed(1), kPushed, 0.05f);
}

TEST_F(WindTest, OnlyTheFirstTargetsFoundUpToTheLimitArePushedEachCountingOnce) {
    std::string targets;
    for (int i = 0; i < 12; ++i) {
        // Half a radian apart on a circle of radius 2, the twelve targets never touch and are all
        // in range.
        const float angle = static_cast<float>(i) * 0.5f;
        const Vector3 at(2.0f * std::cos(angle), 0.0f, 2.0f * std::sin(angle));
        std::string extra = R"(, {"type": "Rigidbody", "useGravity": false})";
        if (i == 0) extra += R"(, {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]})";
        if (i == 1) extra = "";
        targets += Target(i, at, extra);
    }
    Load(targets);
    wind().StartOneTimeForce(false);
    // Target 1 has no body and target 0 counts once, so the ten places go to 0 and 2 to 10, and 11
    // is left out. This relies on the search returning targets in the order they were placed.
    EXPECT_EQ(wind().forceTargetList.size(), 10u);
    world.StepSeconds(0.02f);
    EXPECT_NEAR(Speed(0), kPushed, 0.05f) << "two colliders, one push";
    for (int i = 2; i <= 10; ++i) EXPECT_NEAR(Speed(i), kPushed, 0.05f) << i;
    EXPECT_FLOAT_EQ(Speed(11), 0.0f);
}

TEST_F(WindTest, AMultiplierBeforeABlastNarrowsTheSearchButNotThePush) {
    std::string targets;
    for (int i = 0; i < 4; ++i) targets += Target(i, Vector3(2.0f, 0.0f, static_cast<float>(i) * 0.5f - 0.75f));
    Load(targets);
    wind().SetMaxForceTargetsMultiplier(0.2f);
    wind().SetForceMultiplier(2.0f);
    wind().StartOneTimeForce(true);
    // 10 × 0.2 leaves room for two. The doubled force is already undone before the push, so the
    // speed stays near 6 rather than 12.
    EXPECT_EQ(wind().forceTargetList.size(), 2u);
    EXPECT_FLOAT_EQ(wind().force, 300.0f);
    EXPECT_EQ(wind().maxForceTargets, 10);
    world.StepSeconds(0.02f);
    EXPECT_NEAR(Speed(0), kPushed, 0.2f);
    EXPECT_FLOAT_EQ(Speed(3), 0.0f);
}

TEST_F(WindTest, DisablingStopsTheBlastsAndRestoresTheSettings) {
    Load(Target(0, Vector3(2.0f, 0.0f, 0.0f)));
    wind().StartContinuousForce(true);
    // Shorter than the default delay of 1 second, so only the first blast has happened.
    world.StepSeconds(0.5f);
    EXPECT_GT(Speed(0), 0.0f);
    wind().SetForceMultiplier(3.0f);
    wind().SetMaxForceTargetsMultiplier(0.1f);
    wind().enabled = false;
    // Checked without stepping a frame, so disabling has to restore the values at once.
    EXPECT_FLOAT_EQ(wind().force, 300.0f);
    EXPECT_EQ(wind().maxForceTargets, 10);
    auto* body = world.Find("T0")->GetComponent<engine::Rigidbody>();
    body->SetVelocity(Vector3(0.0f));
    // Longer than the delay, so a loop still running would have pushed the stopped body again.
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Speed(0), 0.0f);
}

}  // namespace
}  // namespace com::quillon::games
