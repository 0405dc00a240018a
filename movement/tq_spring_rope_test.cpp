/*
 * Checks the spring, the spring rope, the plain rope and the rope counter through their public
 * members. Apart from the spring's own step, the cases load JSON scenes into a test world and
 * check what loading, calls and stepped time leave in the components, the line renderer and the
 * log. SpringRopeTest shares one world between Load and its accessors, so Load must come before
 * rope(), line() or hand(), which dereference what they find in the scene.
 */
#include "movement/tq_spring_rope.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "movement/tq_grappling_rope_ui.h"
#include "movement/tq_rope.h"
#include "movement/tq_spring.h"
#include "engine/math/vec.h"
#include "engine/ui/text.h"

namespace com::quillon::games {
namespace {

using engine::Vector3;

TEST(tqSpring, OneStepAfterTheKickFollowsTheDampedSpring) {
    tqSpring spring{.strength = 100.0f, .damper = 3.0f};
    spring.SetVelocity(60.0f);
    spring.Update(0.02f);
    // Starting at value 0 the pull is 0, so damping alone acts: 60 - 0.02 * 60 * 3 = 56.4, and the
    // value becomes 0.02 * 56.4 = 1.128.
    EXPECT_NEAR(spring.velocity, 56.4f, 1e-4f);
    EXPECT_NEAR(spring.Value(), 1.128f, 1e-5f);
}

class SpringRopeTest : public ::testing::Test {
protected:
    void Load(const std::string& rope = R"({"type": "tqSpringRope"})") {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Hand", "transform": {"position": [0, 1, 0]}},
            {"name": "Rope", "components": [{"type": "LineRenderer"}, )" + rope + R"(]}]})"))
            << world.log().Dump();
        world.StepFrames(1);
    }
    tqSpringRope& rope() { return *world.Find("Rope")->GetComponent<tqSpringRope>(); }
    engine::LineRenderer& line() { return *world.Find("Rope")->GetComponent<engine::LineRenderer>(); }
    engine::Transform* hand() { return world.Find("Hand")->transform(); }

    engine::testing::World world;
};

TEST_F(SpringRopeTest, WithoutAHandEachThrowSaysSoOnceAndNothingIsDrawn) {
    Load();
    rope().Throw(Vector3(0.0f, 5.0f, 10.0f));
    world.StepFrames(3);
    rope().Throw(Vector3(0.0f, 5.0f, 10.0f));
    world.StepFrames(3);
    // Throw logs the error itself and LateUpdate returns quietly, so two throws give two entries
    // however many frames pass.
    EXPECT_EQ(world.log().Count("[EPH-GrapplingRope]throwTransform must be set"), 2);
    EXPECT_EQ(line().positionCount(), 0);
}

TEST_F(SpringRopeTest, AThrowDrawsItsQualityInPointsAndASecondThrowDoesNotKickAgain) {
    Load(R"({"type": "tqSpringRope", "quality": 20})");
    rope().SetThrowTransform(hand());
    rope().Throw(Vector3(0.0f, 5.0f, 10.0f));
    world.StepFrames(1);
    // Quality counts segments, so 20 of them need 21 points.
    EXPECT_EQ(line().positionCount(), 21);
    EXPECT_EQ(line().GetPosition(0), hand()->position());
    world.StepFrames(10);
    const float settling = rope().spring.velocity;
    rope().Throw(Vector3(5.0f, 5.0f, 10.0f));
    world.StepFrames(1);
    // The line still has points, so DrawThrown skips the kick; a kick would set the velocity back
    // to 60 before the step.
    EXPECT_LT(rope().spring.velocity, 40.0f) << "was " << settling;
}

TEST_F(SpringRopeTest, AReleasedRopeFliesBackAndIsGoneOnceItsEndReachesTheHand) {
    Load(R"({"type": "tqSpringRope", "quality": 20})");
    rope().SetThrowTransform(hand());
    rope().Throw(Vector3(0.0f, 5.0f, 10.0f));
    world.StepSeconds(1.0f);
    // Passing false lets the rope fly back; true would clear the line on the next LateUpdate.
    rope().Release(false);
    world.StepFrames(2);
    EXPECT_GT(line().positionCount(), 0);
    world.StepSeconds(3.0f);
    EXPECT_EQ(line().positionCount(), 0);
    EXPECT_LT(engine::Vec::Distance(rope().currentGrapplePosition, hand()->position()), 0.01f);
}

// Data holds no number that is not finite: such a curve key never gets past the reader.
TEST_F(SpringRopeTest, BadSettingsAreRefusedAtLoadNamingTheField) {
    // Each pair is a component and a text its load error must contain; 1e999 is beyond the range
    // of a double, so that case expects a malformed document rather than a field name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"type": "tqSpringRope", "quality": 0})", "quality"},
        {R"({"type": "tqGrapplingRopeBasic", "moveSpeed": 0})", "moveSpeed"},
        {R"({"type": "tqGrapplingRopeBasic", "moveSpeed": -1})", "moveSpeed"},
        {R"({"type": "tqSpringRope", "affectCurve": {"keys": [{"time": 0, "value": 1e999}]}})", "malformed"},
    };
    for (const auto& [component, field] : cases) {
        SCOPED_TRACE(component);
        const engine::LoadResult loaded =
            world.LoadSceneJson(R"({"objects": [{"name": "Rope", "components": [)" + component + "]}]}");
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.error().find(field), std::string::npos) << loaded.error();
    }
}

TEST(tqRope, AThrowOfTenUnitsHasEightPointsAUnitScaledByItsResolution) {
    // Ten units at eight points each make 80, which the resolutions scale by 0.5, 1, 1.5 and 2.
    for (const auto& [resolution, points] :
         std::vector<std::pair<std::string, int>>{{"Low", 40}, {"Normal", 80}, {"High", 120}, {"Ultra", 160}}) {
        SCOPED_TRACE(resolution);
        engine::testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Hand"}, {"name": "Rope", "components": [
            {"type": "LineRenderer"}, {"type": "tqRope", "throwTransform": {"ref": "Hand"}, "ropeResolution": ")" +
                                        resolution + R"("}]}]})"));
        world.StepFrames(1);
        auto& rope = *world.Find("Rope")->GetComponent<tqRope>();
        bool done = false;
        rope.ThrowRope(Vector3(0.0f, 0.0f, 10.0f), [&] { done = true; });
        // The count is read before any further frame, so ThrowRope must lay out the points itself.
        EXPECT_EQ(world.Find("Rope")->GetComponent<engine::LineRenderer>()->positionCount(), points);
        world.StepSeconds(0.6f);
        EXPECT_TRUE(done);
        EXPECT_EQ(rope.currentRopePosition, Vector3(0.0f, 0.0f, 10.0f));
    }
}

TEST(tqGrapplingRopeUI, ShowsWhatIsLeftOfTheCapacityAndItsBackgroundOnlyOnAChange) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Counter", "components": [{"type": "tqGrapplingRopeUI",
        "background": {"ref": "Counter/Background"}, "amountText": {"ref": "Counter/Background/Text"}}],
        "children": [{"name": "Background", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}]})"));
    auto& counter = *world.Find("Counter")->GetComponent<tqGrapplingRopeUI>();
    EXPECT_TRUE(counter.isActivated);
    counter.UpdateAmount(0, 10);
    // The first argument is shown before the slash, and an amount of 0 is still written out.
    EXPECT_EQ(world.Find("Counter/Background/Text")->GetComponent<engine::Text>()->text, "0/10");
    counter.SetActive(false);
    EXPECT_FALSE(world.Find("Counter")->transform()->Find("Background")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace com::quillon::games
