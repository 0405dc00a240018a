/*
 * Walks a character controller through small JSON scenes and checks where it ends and which
 * collision flags its moves returned. Course supplies the floor and the walker and appends the
 * obstacles a test adds. WalkFor then alternates engine steps with moves that include a downward
 * pull. The expected stopping places follow from the walker's radius of 0.5 plus the skin.
 */
#include "engine/physics/character_controller.h"

#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Matches the controller's default skinWidth, which the scenes leave unset, so the two have to
// change together.
constexpr float kSkin = 0.08f;

// A floor with its top at 0; the walker starts at the origin facing +Z, standing on it.
std::string Course(const std::string& obstacles) {
    // Doubled braces are fmt's escape for single ones. Obstacle text has to begin with a comma,
    // because it follows the walker in the list. With centre 1 and height 2 the capsule's lowest
    // point is the object's own position, which is why that starts one skin above the floor.
    return fmt::format(R"({{"objects": [
        {{"name": "Floor", "transform": {{"position": [0, -0.5, 0]}}, "components": [{{"type": "BoxCollider", "size": [60, 1, 60]}}]}},
        {{"name": "Walker", "transform": {{"position": [0, {}, 0]}}, "components": [
            {{"type": "CharacterController", "center": [0, 1, 0], "radius": 0.5, "height": 2, "stepOffset": 0.3}}]}}
        {}]}})",
                       kSkin, obstacles);
}

// A ramp rising along +Z from z = 2, `degrees` steep, as two triangles.
std::string Ramp(float degrees) {
    // The ramp runs 6 units, from z 2 to z 8, so 30 degrees rises about 3.46 and 60 degrees about
    // 10.39.
    const float rise = 6.0f * std::tan(degrees * 3.14159265f / 180.0f);
    return fmt::format(R"(, {{"name": "Ramp", "components": [{{"type": "MeshCollider", "triangles": [
        [-3, 0, 2], [3, 0, 2], [3, {0}, 8], [-3, 0, 2], [3, {0}, 8], [-3, {0}, 8]]}}]}})",
                       rise);
}

// The flags are those of all the moves joined, so a brief touch along the way still shows at the
// end.
struct Walk {
    Vector3 end;
    CollisionFlags flags;
};

// Walks for `seconds` at `speed` along `direction`, with gravity, a frame at a time.
Walk WalkFor(testing::World& world, const Vector3& direction, float seconds, float speed = 3.0f) {
    CharacterController& walker = *world.Find("Walker")->GetComponent<CharacterController>();
    CollisionFlags flags = CollisionFlags::None;
    float fall = 0.0f;
    const float dt = 1.0f / 60.0f;
    // The cast drops any fraction, so rounding can cost one frame. At speed 3 a frame covers 0.05,
    // which the 0.06 tolerance on a three unit walk allows for.
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
        world.engine().Step(dt);
        // On the ground a small steady downward speed keeps the walker pressed to the floor, so
        // the next move can report Below again. In the air the speed builds up by gravity instead.
        fall = walker.isGrounded() ? 0.5f : fall + 9.81f * dt;
        flags = flags | walker.Move(glm::normalize(direction) * speed * dt - Vector3(0.0f, fall * dt, 0.0f));
    }
    return {world.Find("Walker")->transform()->position(), flags};
}

bool Has(CollisionFlags flags, CollisionFlags flag) { return (flags & flag) == flag; }

TEST(CharacterController, StandsOnTheFloorAndReportsGrounded) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Course("")));
    CharacterController& walker = *world.Find("Walker")->GetComponent<CharacterController>();
    // Even a move of zero length has to find the floor under the walker.
    EXPECT_EQ(walker.Move(Vector3(0.0f)), CollisionFlags::Below);
    EXPECT_TRUE(walker.isGrounded());
    const Walk walk = WalkFor(world, Vector3(0.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_NEAR(walk.end.y, kSkin, 0.01f) << "the skin keeps it just above the floor";
    EXPECT_NEAR(walk.end.z, 3.0f, 0.06f);
    EXPECT_NEAR(walker.velocity().z, 3.0f, 0.01f);
    EXPECT_FALSE(Has(walk.flags, CollisionFlags::Sides));
    walker.Move(Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(walker.isGrounded());
}

TEST(CharacterController, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    // The heights lie on both sides of the 0.3 step offset. Each step is centred at half its
    // height, so it rests on the floor, and its front face is at z 2.
    for (const Case& c : {Case{0.2f, true}, Case{0.28f, true}, Case{0.5f, false}}) {
        testing::World world;
        ASSERT_TRUE(
            world.LoadSceneJson(Course(fmt::format(R"(, {{"name": "Step", "transform": {{"position": [0, {}, 4]}},
            "components": [{{"type": "BoxCollider", "size": [6, {}, 4]}}]}})",
                                                   c.height / 2, c.height))));
        const Walk walk = WalkFor(world, Vector3(0.0f, 0.0f, 1.0f), 2.0f);
        if (c.climbs) {
            EXPECT_NEAR(walk.end.y, c.height + kSkin, 0.02f) << c.height;
            EXPECT_GT(walk.end.z, 4.0f) << c.height;
        } else {
            EXPECT_NEAR(walk.end.y, kSkin, 0.02f) << c.height;
            // Front face at 2, less the radius and the skin, gives 1.42.
            EXPECT_NEAR(walk.end.z, 2.0f - 0.5f - kSkin, 0.01f) << c.height;
            EXPECT_TRUE(Has(walk.flags, CollisionFlags::Sides)) << c.height;
        }
    }
}

TEST(CharacterController, StopsAtAWallAndSlidesAlongIt) {
    testing::World world;
    // The wall is 1 deep around z 3, so its near face is at 2.5 and the walker should stop at
    // 1.92.
    ASSERT_TRUE(world.LoadSceneJson(Course(R"(, {"name": "Wall", "transform": {"position": [0, 1.5, 3]},
        "components": [{"type": "BoxCollider", "size": [20, 3, 1]}]})")));
    Walk walk = WalkFor(world, Vector3(0.0f, 0.0f, 1.0f), 2.0f);
    EXPECT_NEAR(walk.end.z, 2.5f - 0.5f - kSkin, 0.01f);
    EXPECT_NEAR(walk.end.x, 0.0f, 1e-3f);
    EXPECT_TRUE(Has(walk.flags, CollisionFlags::Sides));
    // Starts where the first walk ended. Only the X share of the diagonal is left, about 2.12 in
    // one second.
    walk = WalkFor(world, Vector3(1.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_NEAR(walk.end.z, 2.5f - 0.5f - kSkin, 0.01f) << "still against the wall";
    EXPECT_NEAR(walk.end.x, 3.0f * std::sqrt(0.5f), 0.1f) << "the part of the move along the wall remains";
}

TEST(CharacterController, WalksUpSlopesWithinItsLimitOnly) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // The walker keeps the default limit of 45 degrees, which lies between the two ramps.
    for (const Case& c : {Case{30.0f, true}, Case{60.0f, false}}) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(Course(Ramp(c.degrees))));
        const Walk walk = WalkFor(world, Vector3(0.0f, 0.0f, 1.0f), 2.5f);
        if (c.climbs) {
            EXPECT_GT(walk.end.z, 4.5f) << c.degrees;
            EXPECT_GT(walk.end.y, 1.0f) << c.degrees;
            EXPECT_TRUE(world.Find("Walker")->GetComponent<CharacterController>()->isGrounded());
        } else {
            EXPECT_LT(walk.end.y, 0.3f) << c.degrees << ": no higher than a step";
            EXPECT_LT(walk.end.z, 2.0f) << c.degrees;
        }
    }
}

TEST(CharacterController, DynamicBodiesBlockItUnlessItPushes) {
    for (const bool pushes : {false, true}) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(Course(R"(, {"name": "Crate", "transform": {"position": [0, 0.5, 3]},
            "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 5}]})")));
        world.Find("Walker")->GetComponent<CharacterController>()->pushDynamicBodies = pushes;
        const Walk walk = WalkFor(world, Vector3(0.0f, 0.0f, 1.0f), 2.0f);
        const float crate = world.Find("Crate")->transform()->position().z;
        if (pushes) {
            EXPECT_GT(crate, 4.5f);
            EXPECT_GT(walk.end.z, 3.0f);
        } else {
            EXPECT_NEAR(crate, 3.0f, 1e-3f);
            EXPECT_NEAR(walk.end.z, 2.5f - 0.5f - kSkin, 0.01f);
        }
    }
}

TEST(CharacterController, MoveIsRefusedWhenInactiveOrNotFinite) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Course("")));
    CharacterController& walker = *world.Find("Walker")->GetComponent<CharacterController>();
    // The motion has to be tried while the controller is still enabled, since Move checks for
    // activity first and would report that instead.
    EXPECT_EQ(walker.Move(Vector3(std::nanf(""), 0.0f, 0.0f)), CollisionFlags::None);
    walker.enabled = false;
    EXPECT_EQ(walker.Move(Vector3(0.0f, 0.0f, 1.0f)), CollisionFlags::None);
    EXPECT_NEAR(world.Find("Walker")->transform()->position().z, 0.0f, 1e-6f);
    EXPECT_TRUE(world.log().Contains("the motion is not finite"));
    EXPECT_TRUE(world.log().Contains("the controller is not active"));
}

}  // namespace
}  // namespace engine
