/*
 * Builds small scenes from JSON in a test world and checks what the physics queries, layer rules
 * and body simulation answer. Casts mostly run along +X past objects placed at known coordinates,
 * so each expected distance can be worked out by hand from a position and a half size. Many tests
 * put their cases in a table and attach the row's label to each check, so that a failure names its
 * row. The tests on syncing follow one order: load, step a few times, change something, step
 * again, then query. Those on layers write a project file first and build the world from its
 * folder.
 */
#include "engine/physics/physics.h"

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/fields_json.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

#include "engine/core/register_type.h"

namespace engine {
namespace {

// Along +X from the origin: a box, a trigger, a box on the Water layer, one on Ignore
// Raycast, a ball, and a crate with a body; a floor below them all.
constexpr const char* kQueryScene = R"({"objects": [
    {"name": "BoxA", "transform": {"position": [5, 0, 0]}, "components": [{"type": "BoxCollider"}]},
    {"name": "Zone", "transform": {"position": [8, 0, 0]},
     "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}]},
    {"name": "WaterBox", "layer": "Water", "transform": {"position": [12, 0, 0]}, "components": [{"type": "BoxCollider"}]},
    {"name": "Hidden", "layer": "Ignore Raycast", "transform": {"position": [15, 0, 0]},
     "components": [{"type": "BoxCollider"}]},
    {"name": "Ball", "transform": {"position": [20, 0, 0]}, "components": [{"type": "SphereCollider", "radius": 1}]},
    {"name": "Crate", "transform": {"position": [25, 0, 0]},
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]},
    {"name": "Floor", "transform": {"position": [0, -5, 0]}, "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]}
]})";

// Unit length, so a cast from x = a that reports distance d met something at x = a + d. Its
// negative is the normal expected of a surface that faces the ray.
const Vector3 kRight(1.0f, 0.0f, 0.0f);

// Carries a mask through scene loading, so the layer mask test can see what the data turned into.
class MaskHolder : public Behaviour {
public:
    LayerMask mask;
    template <class F> void Fields(F& f) { f("mask", mask); }
};
ENGINE_COMPONENT(MaskHolder);

// A null collider gives "none", the same word the tables use for an expected miss.
std::string Name(const Collider* collider) { return collider ? collider->gameObject()->name : "none"; }

// Rounds distances to two decimals, so whole lists can be compared as text: 4.4999 and 4.5 both
// read "4.50". The order of the hits is kept and so is checked too.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(fmt::format("{} {:.2f}", Name(hit.collider), hit.distance));
    return names;
}

// Keeps the order of the list, so a comparison fails on a wrong order as well as on a wrong
// member.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(Name(collider));
    return names;
}

class PhysicsQueries : public ::testing::Test {
protected:
    // A failed load is fatal here, and GoogleTest then skips the test body. No step is taken: the
    // queries are expected to answer right after loading.
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kQueryScene)); }
    testing::World world;
};

TEST_F(PhysicsQueries, RaycastFindsTheFirstColliderTheRuleAllows) {
    const int water = LayerMask::GetMask("Water");
    // One ray along +X from x = from. A hit of "none" means a miss, and distance is then not
    // looked at.
    struct Case {
        const char* label;
        float from;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const char* hit;
        float distance;
    };
    const auto global = QueryTriggerInteraction::UseGlobal;
    const auto ignore = QueryTriggerInteraction::Ignore;
    for (const Case& c : {
             // BoxA spans 4.5 to 5.5, so a ray from 0 meets it at 4.5; a reach of 4.4 falls short
             // and 4.5 still counts. From 5 the ray starts inside BoxA, which is passed over: Zone
             // begins at 7, 2 away, and with triggers ignored WaterBox begins at 11.5, 6.5 away.
             // From 13 the face of Hidden is at 14.5 and that of Ball at 19, giving 1.5 or 6 by
             // mask. From 22 the face of Crate at 24.5 is 2.5 away.
             Case{"nearest", 0, Mathf::Infinity, Physics::DefaultRaycastLayers, global, "BoxA", 4.5f},
             Case{"out of reach", 0, 4.4f, Physics::DefaultRaycastLayers, global, "none", 0},
             Case{"reach just enough", 0, 4.5f, Physics::DefaultRaycastLayers, global, "BoxA", 4.5f},
             Case{"starts inside", 5, Mathf::Infinity, Physics::DefaultRaycastLayers, global, "Zone", 2.0f},
             Case{"triggers ignored", 5, Mathf::Infinity, Physics::DefaultRaycastLayers, ignore, "WaterBox", 6.5f},
             Case{"layer mask", 0, Mathf::Infinity, water, global, "WaterBox", 11.5f},
             Case{"default skips Ignore Raycast", 13, Mathf::Infinity, Physics::DefaultRaycastLayers, global, "Ball",
                  6.0f},
             Case{"all layers", 13, Mathf::Infinity, Physics::AllLayers, global, "Hidden", 1.5f},
             Case{"body", 22, 100, Physics::DefaultRaycastLayers, global, "Crate", 2.5f},
         }) {
        // Fresh for each row, so values left by an earlier hit cannot satisfy a later check.
        RaycastHit hit;
        const bool found =
            Physics::Raycast(Vector3(c.from, 0.0f, 0.0f), kRight, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(found ? Name(hit.collider) : "none", c.hit) << c.label;
        // After a miss there is no point, normal or distance to compare.
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.label;
        EXPECT_NEAR(hit.point.x, c.from + c.distance, 1e-4f) << c.label;
        EXPECT_EQ(hit.normal, -kRight) << c.label;
    }
    // Crate has a Rigidbody, so the hit must name that body and its transform. The mask, reach and
    // trigger rule are left at their defaults here.
    RaycastHit crate;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(22.0f, 0.0f, 0.0f), kRight), crate));
    EXPECT_EQ(crate.rigidbody, world.Find("Crate")->GetComponent<Rigidbody>());
    EXPECT_EQ(crate.transform, world.Find("Crate")->transform());
}

// A turned body whose nearer solid is on another layer: the ray the mask lets through meets
// the farther one where the body's pose puts it.
TEST(PhysicsRaycast, MeetsABodysSolidsInItsPoseWhicheverTheMaskSkips) {
    testing::World world;
    // The quarter turn about Y takes local +Z to world +X. Front, at local z = -2, therefore
    // stands at x = 8 with its near face at 7.5, and Back stands at x = 12 with its near face at
    // 11.5. Had the turn been left out, both would sit at x = 10, off the ray.
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Barrow", "transform": {"position": [10, 0, 0], "rotation": [0, 90, 0]},
         "components": [{"type": "Rigidbody", "isKinematic": true}],
         "children": [
            {"name": "Front", "layer": "Water", "transform": {"position": [0, 0, -2]},
             "components": [{"type": "BoxCollider"}]},
            {"name": "Back", "transform": {"position": [0, 0, 2]}, "components": [{"type": "BoxCollider"}]}]}]})"));
    world.engine().Step(0.02f);
    const int water = LayerMask::GetMask("Water");
    const int fallback = LayerMask::GetMask("Default");
    // With both layers in the mask the nearer solid wins. The UI mask matches neither child, so
    // the ray must pass through the whole body.
    for (const auto& [mask, name, distance] : {std::tuple{water, "Front", 7.5f}, std::tuple{fallback, "Back", 11.5f},
                                               std::tuple{water | fallback, "Front", 7.5f},
                                               std::tuple{LayerMask::GetMask("UI"), "none", 0.0f}}) {
        RaycastHit hit;
        const bool found = Physics::Raycast(Vector3(0.0f), kRight, hit, 100.0f, mask);
        EXPECT_EQ(found ? Name(hit.collider) : "none", name) << mask;
        if (!found) continue;
        EXPECT_NEAR(hit.distance, distance, 1e-4f) << name;
    }
}

TEST_F(PhysicsQueries, QueriesHitTriggersSetsTheDefault) {
    // The ray starts inside BoxA, so Zone at x = 7 would be the first hit if triggers counted.
    // With the default switched off it goes on to WaterBox; the call that asks for Collide by name
    // overrides the setting and gets Zone back.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(5.0f, 0.0f, 0.0f), kRight, hit));
    EXPECT_EQ(Name(hit.collider), "WaterBox");
    ASSERT_TRUE(Physics::Raycast(Vector3(5.0f, 0.0f, 0.0f), kRight, hit, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(Name(hit.collider), "Zone");
}

TEST_F(PhysicsQueries, AllHitsComeNearestFirstWithinReach) {
    // Hidden is absent because the default mask leaves out its layer, and Floor because its top
    // lies at y = -4.5, below the ray.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0.0f), kRight)),
              (std::vector<std::string>{"BoxA 4.50", "Zone 7.00", "WaterBox 11.50", "Ball 19.00", "Crate 24.50"}));
    // Zone at 7 is within the reach of 10 but is a trigger, and WaterBox at 11.5 is solid but too
    // far, so one hit is left.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0.0f), kRight, 10.0f, Physics::DefaultRaycastLayers,
                                        QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"BoxA 4.50"}));
    // Going back along -X the far faces are met first: WaterBox ends at 12.5, 7.5 away, and Zone
    // at 9, 11 away. BoxA ends at 5.5, which is 14.5 away and beyond the reach of 12.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(20.0f, 0.0f, 0.0f), -kRight, 12.0f)),
              (std::vector<std::string>{"WaterBox 7.50", "Zone 11.00"}))
        << "the ball it starts in is not reported";
}

TEST_F(PhysicsQueries, SphereCastsSweepTheWholeSphere) {
    RaycastHit hit;
    // Passes over BoxA, whose top is at 0.5, and grazes the top edge of the zone.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f, 1.2f, 0.0f), 0.5f, kRight, hit));
    EXPECT_EQ(Name(hit.collider), "Zone");
    // The centre travels 0.2 above the zone's top, which is at y = 1. The sphere touches the edge
    // at x = 7 when its centre is sqrt(0.5² - 0.2²), about 0.458, short of it, so the distance is
    // about 6.542. The contact point is the edge itself.
    EXPECT_NEAR(hit.distance, 7.0f - std::sqrt(0.25f - 0.04f), 0.01f);
    EXPECT_NEAR(hit.point.x, 7.0f, 0.01f);
    EXPECT_NEAR(hit.point.y, 1.0f, 0.01f);

    // Each distance is the ray's distance less the radius: 4.5 becomes 4 and 19 becomes 18.5.
    // Crate would be met at 24, past the reach of 20.
    EXPECT_EQ(Names(Physics::SphereCastAll(Vector3(0.0f), 0.5f, kRight, 20.0f)),
              (std::vector<std::string>{"BoxA 4.00", "Zone 6.50", "WaterBox 11.00", "Ball 18.50"}));
    // Starting in BoxA: the nearest-hit cast passes it over, the all-hits one reports it at 0.
    ASSERT_TRUE(Physics::SphereCast(Vector3(4.2f, 0.0f, 0.0f), 0.5f, kRight, hit));
    EXPECT_EQ(Name(hit.collider), "Zone");
    // The sphere reaches from 3.7 to 4.7 at the start, so it already overlaps BoxA at 4.5. Its
    // front then has 2.3 to go to the zone's face at 7.
    EXPECT_NEAR(hit.distance, 7.0f - 4.2f - 0.5f, 0.01f);
    EXPECT_EQ(Names(Physics::SphereCastAll(Ray(Vector3(4.2f, 0.0f, 0.0f), kRight), 0.5f, 3.0f)),
              (std::vector<std::string>{"BoxA 0.00", "Zone 2.30"}));
    // The same graze as the first cast, but its 6.54 is more than the reach of 6.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f, 1.2f, 0.0f), 0.5f, kRight, hit, 6.0f));
}

TEST_F(PhysicsQueries, BoxCastsSweepTheWholeBox) {
    RaycastHit hit;
    // Half extents, so the swept box is 1 on each side.
    const Vector3 half(0.5f);
    // Passes over BoxA, whose top is at 0.5, and meets the zone's face.
    ASSERT_TRUE(Physics::BoxCast(Vector3(0.0f, 1.2f, 0.0f), half, kRight, hit));
    EXPECT_EQ(Name(hit.collider), "Zone");
    // The box's underside is at 0.7, clear of BoxA, and its front leads the centre by 0.5, so it
    // meets the face at 7 after 6.5. It meets the face flat, which is why no edge term appears as
    // it does for the sphere.
    EXPECT_NEAR(hit.distance, 6.5f, 0.01f);
    EXPECT_EQ(Names(Physics::BoxCastAll(Vector3(0.0f), half, kRight, Quaternion(1.0f, 0.0f, 0.0f, 0.0f), 20.0f)),
              (std::vector<std::string>{"BoxA 4.00", "Zone 6.50", "WaterBox 11.00", "Ball 18.50"}));
    // The same sweep stopped at 6, short of the 6.5 it needs.
    EXPECT_FALSE(Physics::BoxCast(Vector3(0.0f, 1.2f, 0.0f), half, kRight, hit, Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                  6.0f));
    // Negative half extents give no hit, although a valid box sent this way would meet BoxA.
    EXPECT_FALSE(Physics::BoxCast(Vector3(0.0f), Vector3(-1.0f), kRight, hit));
}

TEST_F(PhysicsQueries, CapsuleCastSweepsBetweenItsCaps) {
    RaycastHit hit;
    // The lower cap has the height and radius of the sphere in the sphere cast test, so it grazes
    // the zone's edge at the same distance.
    ASSERT_TRUE(Physics::CapsuleCast(Vector3(0.0f, 1.2f, 0.0f), Vector3(0.0f, 3.0f, 0.0f), 0.5f, kRight, hit));
    EXPECT_EQ(Name(hit.collider), "Zone");
    EXPECT_NEAR(hit.distance, 7.0f - std::sqrt(0.25f - 0.04f), 0.01f);
    // Both caps pass BoxA at a height of 3, well clear of its 0.5. Only the straight part between
    // them can hit it, at 4.5 less the radius. The lowest point is -3.5, above the floor's top at
    // -4.5.
    ASSERT_TRUE(Physics::CapsuleCast(Vector3(0.0f, -3.0f, 0.0f), Vector3(0.0f, 3.0f, 0.0f), 0.5f, kRight, hit));
    EXPECT_EQ(Name(hit.collider), "BoxA");
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
}

TEST_F(PhysicsQueries, OverlapsFindTouchingCollidersInJoinOrder) {
    const auto ignore = QueryTriggerInteraction::Ignore;
    // The queries run while the table is being built, all against the same unchanged scene. The
    // loop only compares their results.
    struct Case {
        const char* label;
        std::vector<Collider*> found;
        std::vector<std::string> expected;
    };
    for (const Case& c : {
             // The sphere on the ground of BoxA's top has its lowest point at 1.5 - 1 = 0.5,
             // exactly the top face, and still counts. The wide sphere covers x from 4.8 to 15.2,
             // so it touches BoxA and Hidden but not Ball at 19, and it reaches Floor 4.5 below;
             // Hidden is in because this query's default mask does not leave it out. The bar spans
             // 5.3 to 7.1 and bridges the gap between 5.5 and 7, while turned a quarter it covers
             // 6.15 to 6.25 and touches neither side.
             Case{"sphere on the zone", Physics::OverlapSphere(Vector3(8.0f, 0.0f, 0.0f), 1.5f), {"Zone"}},
             Case{"triggers ignored",
                  Physics::OverlapSphere(Vector3(8.0f, 0.0f, 0.0f), 1.5f, Physics::AllLayers, ignore),
                  {}},
             Case{"touching counts", Physics::OverlapSphere(Vector3(5.0f, 1.5f, 0.0f), 1.0f), {"BoxA"}},
             Case{"wide sphere",
                  Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 5.2f),
                  {"BoxA", "Zone", "WaterBox", "Hidden", "Floor"}},
             Case{"layer mask",
                  Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 5.2f, LayerMask::GetMask("Water")),
                  {"WaterBox"}},
             Case{"box inside a box", Physics::OverlapBox(Vector3(12.0f, 0.0f, 0.0f), Vector3(0.2f)), {"WaterBox"}},
             Case{"bar across",
                  Physics::OverlapBox(Vector3(6.2f, 0.0f, 0.0f), Vector3(0.9f, 0.05f, 0.05f)),
                  {"BoxA", "Zone"}},
             Case{"bar turned",
                  Physics::OverlapBox(Vector3(6.2f, 0.0f, 0.0f), Vector3(0.9f, 0.05f, 0.05f),
                                      Quat::AngleAxis(90.0f, Vector3(0.0f, 1.0f, 0.0f))),
                  {}},
             Case{"capsule along the row",
                  Physics::OverlapCapsule(Vector3(4.0f, 0.0f, 0.0f), Vector3(12.0f, 0.0f, 0.0f), 0.1f),
                  {"BoxA", "Zone", "WaterBox"}},
         }) {
        EXPECT_EQ(Names(c.found), c.expected) << c.label;
    }
    // BoxA's top is 1.5 below the centre, so radius 1.4 falls short and 1.6 reaches.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(5.0f, 2.0f, 0.0f), 1.4f));
    EXPECT_TRUE(Physics::CheckSphere(Vector3(5.0f, 2.0f, 0.0f), 1.6f));
    // The centre lies inside Hidden. Unlike OverlapSphere, whose default mask found Hidden above,
    // this check leaves that layer out unless asked.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(15.0f, 0.0f, 0.0f), 0.2f)) << "default layers leave out Ignore Raycast";
}

TEST_F(PhysicsQueries, MovedAndDisabledCollidersAreSeenAfterTheNextStep) {
    GameObject& box = *world.Find("BoxA");
    box.transform()->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    // Carries the new position over to the queries. The near face is then at 3 - 0.5 = 2.5.
    world.engine().Step(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kRight, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    // No step follows this, unlike the move above: the very next ray must already go on to Zone.
    box.GetComponent<Collider>()->enabled = false;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kRight, hit));
    EXPECT_EQ(Name(hit.collider), "Zone") << "a disabled collider leaves at once";
}

// The form that fills a caller's list finds the same, in the same order, and empties it first.
TEST_F(PhysicsQueries, ASphereOverlapIntoAKeptListMatchesTheListItReturns) {
    // Starts with two null entries, so a call that appended instead of emptying the list would
    // give seven entries, not five.
    std::vector<Collider*> kept{nullptr, nullptr};
    EXPECT_EQ(Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 5.2f, kept), 5);
    EXPECT_EQ(kept, Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 5.2f));
    EXPECT_EQ(Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 5.2f, kept, LayerMask::GetMask("Water")), 1);
    EXPECT_EQ(Names(kept), std::vector<std::string>{"WaterBox"});
    // A refused radius still empties the list, so the WaterBox found just before must not remain.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), -2.0f, kept), 0);
    EXPECT_TRUE(kept.empty());
}

TEST_F(PhysicsQueries, BadArgumentsAreRefusedWithAMessage) {
    const float nan = std::nanf("");
    RaycastHit hit;
    // One bad value of each kind: a start that is not a number, then a negative radius for a cast
    // and another for an overlap. Each is refused and logged.
    EXPECT_FALSE(Physics::Raycast(Vector3(nan), kRight, hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f), -1.0f, kRight, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.0f), -2.0f).empty());
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), hit)) << "no direction, no hit, no complaint";
    // Three refusals, three messages. The zero direction just above is a plain miss, and a message
    // for it would make the count four.
    EXPECT_EQ(world.log().Count("an argument is not finite or is negative"), 3) << world.log().Dump();
}

TEST(PhysicsLayerMask, DataGivesMasksByNumberOrByLayerNames) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Named", "components": [{"type": "MaskHolder", "mask": ["Water", "UI"]}]},
        {"name": "Numbered", "components": [{"type": "MaskHolder", "mask": 5}]}]})"));
    // Water is layer 4 and UI layer 5, so the two names give 16 | 32 = 48. A plain number in the
    // data is taken as the bits themselves: 5 means layers 0 and 2, not layer number 5.
    EXPECT_EQ(world.Find("Named")->GetComponent<MaskHolder>()->mask, (1 << 4) | (1 << 5));
    EXPECT_EQ(world.Find("Numbered")->GetComponent<MaskHolder>()->mask, 5);
    // In code an unknown name adds no bit and the known ones still count. In scene data, below,
    // the same mistake makes the load fail with a message.
    EXPECT_EQ(LayerMask::GetMask("Water", "Nowhere"), 1 << 4);
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [{"name": "Bad", "components": [
        {"type": "MaskHolder", "mask": ["Nowhere"]}]}]})"));
    EXPECT_TRUE(world.log().Contains("unknown layer 'Nowhere'"));
}

TEST(PhysicsMeshes, MeshCollidersAnswerFromTheirBoxesAndTriangles) {
    testing::World world;
    // A ramp of two triangles rising along +Z, and a box standing beside it.
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Ground", "transform": {"position": [0, 0, 0]},
        "components": [{"type": "MeshCollider", "boxes": [{"center": [10, 1, 0], "size": [2, 2, 2]}],
            "triangles": [[-2, 0, 0], [2, 0, 0], [2, 2, 4], [-2, 0, 0], [2, 2, 4], [-2, 2, 4]]}]}]})"));
    // The ramp climbs 2 over a run of 4, so its height is z / 2. The box spans y from 0 to 2
    // around x = 10.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 5.0f, 2.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f) << "the ramp is 1 high halfway up";
    // A slope of one half has the upward normal (0, 2, -1) / sqrt(5).
    EXPECT_NEAR(hit.normal.y, 2.0f / std::sqrt(5.0f), 1e-4f);
    EXPECT_LT(hit.normal.z, 0.0f) << "facing the ray";
    ASSERT_TRUE(Physics::Raycast(Vector3(10.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    // The box's top is at y = 2, 3 below the start.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    // At z = 2 the ramp is 1 high. The distance to the slope is the height above it times 2 /
    // sqrt(5): 0.3 gives 0.27, within the radius of 0.4, while the next sphere, 1 above, is 0.89
    // away.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f, 1.3f, 2.0f), 0.4f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.0f, 2.0f, 2.0f), 0.4f).empty());
    EXPECT_EQ(Physics::OverlapBox(Vector3(0.0f, 1.0f, 2.0f), Vector3(0.3f)).size(), 1u);
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f, 5.0f, 2.0f), 0.5f, Vector3(0.0f, -1.0f, 0.0f), hit));
    // The sphere touches the slope at its side, not at its lowest point. Contact comes when the
    // centre is 0.5 * sqrt(5) / 2, about 0.559, above the ramp, after falling about 3.441.
    EXPECT_NEAR(hit.distance, 4.0f - 0.5f * std::sqrt(5.0f) / 2.0f, 0.01f);
}

// Layers named in the project and a collision matrix from its physics section.
class PhysicsLayers : public ::testing::Test {
protected:
    void SetUp() override {
        // A layer's number is its place in this list, so Ghost is 8 and Wall is 9, the numbers the
        // tests use.
        folder.Write("project.json",
                     R"({"layers": ["Default", "", "Ignore Raycast", "", "", "", "", "", "Ghost", "Wall"],
            "physics": {"ignore": [["Ghost", "Wall"]]}})");
        // Built only after the project file is written, since the world gets its folder on
        // construction. That is why it is held by pointer.
        world = std::make_unique<testing::World>(folder.path());
        // The floor's top is at y = 0, so a ball at rest on it has its centre at its radius, 0.5.
        ASSERT_TRUE(world->LoadSceneJson(R"({"objects": [
            {"name": "Floor", "layer": "Wall", "transform": {"position": [0, -0.5, 0]},
             "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
            {"name": "Ghost", "layer": "Ghost", "transform": {"position": [0, 2, 0]},
             "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]},
            {"name": "Solid", "transform": {"position": [3, 2, 0]},
             "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]}]})"));
    }
    // The name must exist in the scene, as the result of Find is used without a check.
    float Height(const char* name) { return world->Find(name)->transform()->position().y; }
    // Each step is 0.02 s, so 60 steps simulate 1.2 s.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) world->engine().Step(0.02f);
    }

    // Declared before the world so that it is destroyed after it.
    testing::TempDir folder;
    std::unique_ptr<testing::World> world;
};

TEST_F(PhysicsLayers, ProjectMatrixAndRuntimeChangesDecideWhoMeets) {
    // The project names the pair once, as Ghost then Wall, and it must hold in both orders.
    // Default against Wall was not listed and still collides.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
    // Both balls start at the same height and differ only in layer, so the floor stopping one and
    // not the other comes from the matrix.
    Step(60);
    EXPECT_LT(Height("Ghost"), -1.0f) << "falls through the floor";
    EXPECT_NEAR(Height("Solid"), 0.5f, 0.02f);

    // A pair ignored while its colliders touch parts at once.
    Physics::IgnoreCollision(*world->Find("Solid")->GetComponent<Collider>(),
                             *world->Find("Floor")->GetComponent<Collider>());
    // Solid is resting on the floor when the pair is ignored. It has to start falling again from
    // rest.
    Step(30);
    EXPECT_LT(Height("Solid"), -0.5f);
}

TEST_F(PhysicsLayers, ALayerChangeTakesEffectAtTheNextStep) {
    // Layer 0 still collides with Wall, so Ghost now lands where it would have fallen through.
    world->Find("Ghost")->SetLayer(0);
    Step(60);
    EXPECT_NEAR(Height("Ghost"), 0.5f, 0.02f);
    // Both balls are on layer 0 by now, so this one pair drops them together, while they rest on
    // the floor.
    Physics::IgnoreLayerCollision(0, 9);
    Step(30);
    EXPECT_LT(Height("Ghost"), 0.0f);
    EXPECT_LT(Height("Solid"), 0.0f);
}

// Standing colliders are read again only when their transform moved: every way of moving one
// counts, each seen at the next step, and a new size counts without any move.
TEST(PhysicsSync, StandingCollidersFollowEveryWayTheirTransformMoves) {
    // Change gets the wall's transform after the scene has settled; distance is where the ray from
    // the origin must meet the wall afterwards.
    struct Case {
        const char* label;
        std::function<void(testing::World&, Transform& wall)> change;
        float distance;
    };
    // The wall is 1 by 1 by 4 at x = 5, so its face is at 4.5, or at 2.5 once its centre is at 3.
    // Turned, its long side lies along X and the face is at 5 - 2 = 3. A parent scaled by 2 puts
    // the centre at 10 with a half size of 1, giving 9, and a width of 3 gives 5 - 1.5 = 3.5.
    // Several rows write into localPosition directly, without a setter call, and must be noticed
    // all the same.
    const std::vector<Case> cases{
        {"unmoved", [](testing::World&, Transform&) {}, 4.5f},
        {"whole", [](testing::World&, Transform& wall) { wall.localPosition = {3, 0, 0}; }, 2.5f},
        {"component", [](testing::World&, Transform& wall) { wall.localPosition.x = 3.0f; }, 2.5f},
        {"compound", [](testing::World&, Transform& wall) { wall.localPosition += Vector3(-2, 0, 0); }, 2.5f},
        {"world setter", [](testing::World&, Transform& wall) { wall.SetPosition(Vector3(3, 0, 0)); }, 2.5f},
        {"turned", [](testing::World&, Transform& wall) { wall.SetEulerAngles(Vector3(0, 90, 0)); }, 3.0f},
        {"parent moved", [](testing::World&, Transform& wall) { wall.parent()->localPosition.x = -2.0f; }, 2.5f},
        {"parent scaled", [](testing::World&, Transform& wall) { wall.parent()->localScale = {2, 2, 2}; }, 9.0f},
        {"new parent",
         [](testing::World& world, Transform& wall) { wall.SetParent(world.Find("Shifted")->transform(), false); },
         2.5f},
        {"new size",
         [](testing::World&, Transform& wall) { wall.gameObject()->GetComponent<BoxCollider>()->SetSize({3, 1, 4}); },
         3.5f},
    };
    for (const Case& c : cases) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Parent", "children": [{"name": "Wall", "transform": {"position": [5, 0, 0]},
                                             "components": [{"type": "BoxCollider", "size": [1, 1, 4]}]}]},
            {"name": "Shifted", "transform": {"position": [-2, 0, 0]}}]})"));
        // Lets the wall stand unchanged for a few steps before the change.
        for (int i = 0; i < 3; ++i) world.engine().Step(0.02f);
        c.change(world, *world.Find("Wall")->transform());
        world.engine().Step(0.02f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kRight, hit)) << c.label;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.label;
        // Nothing changes in this step, so the answer must stay: the change is neither lost nor
        // applied a second time.
        world.engine().Step(0.02f);
        ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kRight, hit)) << c.label;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.label << ", a step later";
    }
}

// An unmoved collider is passed over while its values stand; each value that makes its shape,
// its trigger flag, its layer and its body's pose still count at the next step and after.
TEST(PhysicsSync, CollidersSeeEveryValueChangeWithoutAMove) {
    struct Case {
        const char* label;
        std::string objects;
        std::function<void(testing::World&, GameObject& wall)> change;
        float distance;  // negative: the ray misses
        std::optional<float> later{};  // a step later, when it differs
    };
    // Puts the given component JSON into one object named Wall at x = 5. Doubled braces are how
    // fmt writes a literal brace.
    const auto wall = [](const char* components) {
        return fmt::format(R"([{{"name": "Wall", "transform": {{"position": [5, 0, 0]}}, "components": [{}]}}])",
                           components);
    };
    const std::string plainBox = wall(R"({"type": "BoxCollider"})");
    const auto box = [](GameObject& w) { return w.GetComponent<BoxCollider>(); };
    // Expected faces follow from the centre at 5: a box centre moved by -1 gives 3.5, a radius of
    // 2 gives 3, a capsule 4 long lying along X gives 3, and a width of 3 gives 3.5. Rows that set
    // the trigger flag or layer 8 expect a miss, as the ray below ignores both. In the row with
    // two colliders both must change layer: a sphere left behind at x = 3, or a box at 5, would
    // still stop the ray.
    const std::vector<Case> cases{
        {"box center", plainBox, [&](testing::World&, GameObject& w) { box(w)->SetCenter({-1, 0, 0}); }, 3.5f},
        {"sphere radius", wall(R"({"type": "SphereCollider"})"),
         [](testing::World&, GameObject& w) { w.GetComponent<SphereCollider>()->SetRadius(2.0f); }, 3.0f},
        {"capsule height and direction", wall(R"({"type": "CapsuleCollider"})"),
         [](testing::World&, GameObject& w) {
             auto* capsule = w.GetComponent<CapsuleCollider>();
             capsule->SetHeight(4.0f);
             capsule->SetDirection(0);
         },
         3.0f},
        {"trigger", plainBox, [&](testing::World&, GameObject& w) { box(w)->SetIsTrigger(true); }, -1.0f},
        {"layer", plainBox, [](testing::World&, GameObject& w) { w.SetLayer(8); }, -1.0f},
        {"size read from data", plainBox,
         [&](testing::World&, GameObject& w) { Json::FromJsonOverwrite(json{{"size", {3, 1, 1}}}, *box(w)); }, 3.5f},
        {"trigger read from data", plainBox,
         [&](testing::World&, GameObject& w) { Json::FromJsonOverwrite(json{{"isTrigger", true}}, *box(w)); }, -1.0f},
        {"layer of an object holding two", wall(R"({"type": "SphereCollider", "center": [-2, 0, 0]},
                                                   {"type": "BoxCollider"})"),
         [](testing::World&, GameObject& w) { w.SetLayer(8); }, -1.0f},
        {"size and back", plainBox,
         [&](testing::World& world, GameObject& w) {
             box(w)->SetSize({3, 1, 1});
             // This step lets the larger size take effect, so that setting it back is a second
             // real change and not a return to values the world never saw.
             world.engine().Step(0.02f);
             box(w)->SetSize({1, 1, 1});
         },
         4.5f},
        {"resting body's size", wall(R"({"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false})"),
         [&](testing::World&, GameObject& w) { box(w)->SetSize({3, 1, 1}); }, 3.5f},
        {"kinematic parent moved",
         R"([{"name": "Cart", "components": [{"type": "Rigidbody", "isKinematic": true}], "children": [
             {"name": "Wall", "transform": {"position": [5, 0, 0]}, "components": [{"type": "BoxCollider"}]}]}])",
         [](testing::World& world, GameObject&) {
             // The cart starts at the origin, so moving it to -2 takes the wall from 5 to 3 and
             // its face from 4.5 to 2.5.
             world.Find("Cart")->GetComponent<Rigidbody>()->MovePosition(Vector3(-2, 0, 0));
         },
         4.5f, 2.5f},  // the child keeps its place until the moved transform is written back
    };
    for (const Case& c : cases) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(fmt::format(R"({{"objects": {}}})", c.objects))) << c.label;
        // Nothing changes during these steps, so the change that follows meets colliders that have
        // been standing still.
        for (int i = 0; i < 3; ++i) world.engine().Step(0.02f);
        c.change(world, *world.Find("Wall"));
        // The first round checks the step right after the change, the second the one after it.
        // Without a value in later, both expect the same distance.
        for (const bool later : {false, true}) {
            world.engine().Step(0.02f);
            const float distance = later ? c.later.value_or(c.distance) : c.distance;
            const char* when = later ? ", a step later" : "";
            RaycastHit hit;
            // The mask is every layer but 8, and triggers are ignored, so a wall that became a
            // trigger or moved to layer 8 shows up as a miss.
            const bool hits = Physics::Raycast(Vector3(0.0f), kRight, hit, 100.0f, ~(1 << 8),
                                               QueryTriggerInteraction::Ignore);
            EXPECT_EQ(hits, distance >= 0.0f) << c.label << when;
            if (hits) {
                EXPECT_NEAR(hit.distance, distance, 1e-4f) << c.label << when;
            }
        }
    }
}

// Colliders woken in one order are synced in the order they joined, as when every collider was
// looked at: binding, adding to Bullet and what the sync reports all follow it.
TEST(PhysicsSync, WokenCollidersAreSyncedInJoinOrder) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "First", "components": [{"type": "BoxCollider"}]},
        {"name": "Second", "transform": {"position": [5, 0, 0]}, "components": [{"type": "BoxCollider"}]},
        {"name": "Third", "transform": {"position": [10, 0, 0]}, "components": [{"type": "BoxCollider"}]}]})"));
    for (int i = 0; i < 3; ++i) world.engine().Step(0.02f);
    // A size of zero is refused as a shape, and each refusal is logged at the next sync. The order
    // of the messages thus shows the order of the syncing. The colliders are changed in an order
    // unlike the one they joined in.
    for (const char* name : {"Third", "First", "Second"})
        world.Find(name)->GetComponent<BoxCollider>()->SetSize(Vector3(0.0f));
    // Drops what loading and the first steps logged, so only the next step's messages are read.
    world.log().Clear();
    world.engine().Step(0.02f);
    std::vector<std::string> reported;
    // Keeps the text before the first colon, which names the collider and its object.
    for (const auto& line : world.log().lines())
        if (line.text.find("keeps its last valid shape") != std::string::npos)
            reported.push_back(line.text.substr(0, line.text.find(':')));
    // Scene order, although Third was changed first.
    EXPECT_EQ(reported, (std::vector<std::string>{"BoxCollider on 'First'", "BoxCollider on 'Second'",
                                                  "BoxCollider on 'Third'"}))
        << world.log().Dump();
}

TEST(PhysicsSettings, GravityAndBadProjectDataAreReported) {
    testing::TempDir folder;
    // The pair names a layer that does not exist. The world must still load its scene and
    // simulate, with the mistake only logged.
    folder.Write("project.json", R"({"layers": ["Default"], "physics": {"ignore": [["Default", "Nowhere"]]}})");
    testing::World world(folder.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Ball", "transform": {"position": [0, 10, 0]},
        "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]}]})"));
    EXPECT_TRUE(world.log().Contains("physics.ignore names an unknown layer")) << world.log().Dump();
    Physics::SetGravity(Vector3(0.0f, 0.0f, 0.0f));
    for (int i = 0; i < 50; ++i) world.engine().Step(0.02f);
    // Compared exactly: with no gravity and nothing to touch, 50 steps must not move the ball at
    // all.
    EXPECT_EQ(world.Find("Ball")->transform()->position().y, 10.0f);
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f));
}

}  // namespace
}  // namespace engine
