/*
 * Checks the range helpers, the stop weight and the filtered casts, the last two in small scenes
 * built from JSON. The stop-weight tests call the check many times and feed each result back in as
 * the next weight, the way a caller would from frame to frame. The cast test repeats its queries
 * with and without the near box filtered out.
 */
#include "movement/eph_raycast.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "movement/eph_math.h"
#include "movement/eph_types.h"
#include "movement/tq_filter_ray_cast.h"
#include "engine/physics/collider.h"

namespace com::quillon::games {
namespace {

using engine::Vector3;

TEST(EPHMath, RemapIsUnclampedAndAnEmptyInputRangeGivesAnEnd) {
    EXPECT_FLOAT_EQ(EPHMath::Remap(1.5f, 0.0f, 1.0f, 0.0f, 1.0f), 1.5f);
    EXPECT_FLOAT_EQ(EPHMath::Remap(5.0f, 0.0f, 10.0f, 0.0f, 1.0f), 0.5f);
    // With both input ends at 0, -0.1 lies below the range and gives the lower output; 0 itself
    // and 0.02 give the upper one.
    EXPECT_FLOAT_EQ(EPHMath::Remap(-0.1f, 0.0f, 0.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EPHMath::Remap(0.0f, 0.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(EPHMath::Remap(0.02f, 0.0f, 0.0f, 0.0f, 1.0f), 1.0f);
}

TEST(FloatMinMax, BothEndsAreInRange) {
    const FloatMinMax range(40.0f, 90.0f, 0.0f);
    EXPECT_TRUE(range.IsInRange(90.0f));
    EXPECT_TRUE(range.IsInRange(40.0f));
    EXPECT_FALSE(range.IsInRange(39.9f));
}

class MoveStopTest : public ::testing::Test {
protected:
    // The obstacle text is pasted into the objects array after the body, so it must be empty or
    // begin with a comma.
    void Load(const char* obstacle) {
        ASSERT_TRUE(world.LoadSceneJson(std::string(R"({"objects": [
            {"name": "Body", "components": [{"type": "Rigidbody", "useGravity": false},
                {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8}]})") +
                                        obstacle + "]}"));
        world.StepFrames(2);
    }
    engine::Rigidbody& body() { return *world.Find("Body")->GetComponent<engine::Rigidbody>(); }
    // Steps no frame, so the body stays where it is and the smoothing uses the delta time left by
    // the frames Load ran. The mask 1 selects layer 0 only.
    float Step(float weight) {
        engine::RaycastHit hit;
        const auto& capsule = *world.Find("Body")->GetComponent<engine::CapsuleCollider>();
        EPHRaycast::CheckMoveStopWeight(body(), capsule, 1, hit, weight, 1.5f, 10.0f);
        return weight;
    }
    engine::testing::World world;
};

TEST_F(MoveStopTest, WithNothingAheadTheWeightDecaysToZeroAndStays) {
    Load("");
    // The moving body sweeps and hits nothing, while the resting one skips the sweep; both must
    // end at the same decay.
    for (const Vector3 velocity : {Vector3(0.0f, 0.0f, 4.0f), Vector3(0.0f)}) {
        body().SetVelocity(velocity);
        float weight = 0.5f;
        for (int i = 0; i < 120; ++i) weight = Step(weight);
        // Exactly 0 is reachable because the target lies slightly below it and the result is
        // clamped.
        EXPECT_FLOAT_EQ(weight, 0.0f);
    }
}

TEST_F(MoveStopTest, AnObstacleAheadRaisesTheWeightTowardItsNearness) {
    // The wall is 0.5 deep around z 1.25, so its face is at 1.0. The capsule's radius of 0.3
    // leaves a gap of 0.7.
    Load(R"(, {"name": "Wall", "transform": {"position": [0, 1, 1.25]},
              "components": [{"type": "BoxCollider", "size": [4, 4, 0.5]}]})");
    body().SetVelocity(Vector3(0.0f, 0.0f, 4.0f));
    float weight = 0.0f;
    for (int i = 0; i < 120; ++i) weight = Step(weight);
    // A gap of 0.7 in a sweep of 1.5 gives about 0.53. The tolerance leaves room for the cast's
    // precision and the rest of the smoothing.
    EXPECT_NEAR(weight, 1.0f - 0.7f / 1.5f, 0.05f);
}

}  // namespace
}  // namespace com::quillon::games

namespace com::quillon::games {
namespace {

// Keeps every collider but the one named.
class AllBut : public IEPHColliderFilter {
public:
    explicit AllBut(std::string name) : name_(std::move(name)) {}
    // An empty name matches neither box in the scene, so such a filter keeps both.
    bool FilterCollider(engine::Collider* collider) override { return collider->gameObject()->name != name_; }

private:
    std::string name_;
};

TEST(tqFilterRayCast, CastsGiveTheNearestKeptHitAndFindWhatTheOriginTouches) {
    engine::testing::World world;
    // Near spans z 0.1 to 0.3, so a box reaching 0.1 from the origin already touches its face when
    // the cast begins.
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Near", "transform": {"position": [0, 0, 0.2]}, "components": [{"type": "BoxCollider", "size": [1, 1, 0.2]}]},
        {"name": "Far", "transform": {"position": [0, 0, 5]}, "components": [{"type": "BoxCollider"}]}]})"));
    world.StepFrames(1);
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    // With nothing skipped the near box must win; with it filtered out the cast must go on to the
    // far one and not stop at the rejected hit.
    for (const auto& [skipped, expected] : {std::pair{"", "Near"}, std::pair{"Near", "Far"}}) {
        SCOPED_TRACE(skipped);
        AllBut filter(skipped);
        engine::RaycastHit hit;
        // Only a lower bound is checked, as the count may take in farther boxes too; the nearest
        // one is checked through hit.
        EXPECT_GE(tqFilterRayCast::Raycast(Vector3(0.0f), forward, hit, 10.0f, ~0, filter), 1);
        EXPECT_EQ(hit.collider->gameObject()->name, expected);
        EXPECT_GE(tqFilterRayCast::BoxCast(Vector3(0.0f), Vector3(0.1f), forward, engine::Quaternion(1, 0, 0, 0), hit,
                                           10.0f, ~0, filter),
                  1);
        EXPECT_EQ(hit.collider->gameObject()->name, expected);
        // Four slots are more than the two boxes can fill.
        std::vector<engine::Collider*> inside(4, nullptr);
        // The extents are half sizes, so the box covers z -0.5 to 5.5 and takes in both boxes;
        // filtering Near leaves one.
        EXPECT_EQ(tqFilterRayCast::OverlapBox(Vector3(0.0f, 0.0f, 2.5f), Vector3(1.0f, 1.0f, 3.0f),
                                              engine::Quaternion(1, 0, 0, 0), inside, ~0, filter),
                  std::string(skipped).empty() ? 2 : 1);
    }
}

}  // namespace
}  // namespace com::quillon::games
