/*
 * Runs 2D physics through whole scenes: a test loads JSON into a testing::World, steps it by
 * frames or seconds, and reads the outcome from the log, the transforms or the bodies.
 * ContactLog2D turns contact calls into log lines, which the tests count or search. Frames are
 * shorter than physics steps, so expected counts follow from the time that has passed, not from
 * the number of frames. The last test needs no world and checks the polygon cutter by itself.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/detail/polygon_pieces.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Logs each 2D contact call as "<object> <call> <other object>".
class ContactLog2D : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("CollisionEnter", *c.collider);
        contacts = c.contactCount();
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", *c.collider); }

    int contacts = 0;

private:
    void Note(const char* call, const Collider2D& other) {
        Debug::Log(fmt::format("{} {} {}", gameObject()->name, call, other.gameObject()->name));
    }
};
ENGINE_COMPONENT(ContactLog2D);

// Destroys whatever enters it.
class Eater2D : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Destroy(other.gameObject()); }
};
ENGINE_COMPONENT(Eater2D);

// The project file is written before a test body runs, since the worlds are opened on its folder.
// Gravity is in world units: 981 at 100 units per metre is 9.81 metres per second squared.
struct Physics2D : ::testing::Test {
    testing::TempDir data;
    Physics2D() {
        data.Write("project.json", R"({"layers": ["Default", "Ghost"],
            "physics2d": {"gravity": [0, -981], "unitsPerMeter": 100, "ignore": [["Ghost", "Default"]]}})");
    }
    int Count(testing::World& world, const std::string& line) {
        int n = 0;
        // Only a whole matching line counts, so "Ball CollisionEnter Peg" would find nothing here:
        // the peg names go on with digits.
        for (const auto& l : world.log().lines()) n += l.text == line ? 1 : 0;
        return n;
    }
};

std::string Object(const std::string& name, float x, float y, const std::string& components,
                   const std::string& extra = "") {
    // Doubled braces come out as single JSON braces. `extra` lands before the transform key and so
    // brings its own trailing comma; `components` is the inside of the array, without brackets.
    return fmt::format(R"({{"name": "{}", {} "transform": {{"position": [{}, {}, 0]}}, "components": [{}]}})", name,
                       extra, x, y, components);
}

// A ball dropped over rows of pegs into five slots tagged "Slot01" to "Slot05".
std::string PegBoard() {
    // The ball starts 7 to the right of the top row's middle peg, less than the 9 + 6 = 15 at
    // which they touch, so the first hit is off centre and sends it aside.
    std::vector<std::string> objects{Object("Ball", 7, 420,
                                            R"({"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 9},
                                               {"type": "ContactLog2D"})")};
    for (int row = 0; row < 5; ++row)
        for (int column = -3; column <= 3; ++column) {
            // Odd rows shift by half the spacing of 60: row 0 runs from -180 to 180, row 1 from
            // -150 to 210, which puts pegs below the gaps of the row above.
            const float x = column * 60.0f + (row % 2 ? 30.0f : 0.0f);
            objects.push_back(Object(fmt::format("Peg{}{}", row, column + 3), x, 340.0f - row * 60.0f,
                                     R"({"type": "CircleCollider2D", "radius": 6})"));
        }
    // Centres from -200 to 200 and a width of 100 cover x from -250 to 250 without a gap, up to
    // the inner faces of the walls. The slots are triggers, so the ball falls through them to the
    // floor, whose top is at -50.
    for (int slot = 0; slot < 5; ++slot)
        objects.push_back(Object(fmt::format("Slot{}", slot + 1), -200.0f + slot * 100.0f, -20.0f,
                                 R"({"type": "BoxCollider2D", "size": [100, 40], "isTrigger": true})",
                                 fmt::format(R"("tag": "Slot0{}",)", slot + 1)));
    objects.push_back(Object("Floor", 0, -60, R"({"type": "BoxCollider2D", "size": [1000, 20]})"));
    objects.push_back(Object("WallL", -260, 200, R"({"type": "BoxCollider2D", "size": [20, 600]})"));
    objects.push_back(Object("WallR", 260, 200, R"({"type": "BoxCollider2D", "size": [20, 600]})"));
    return fmt::format(R"({{"name": "Board", "objects": [{}]}})", fmt::join(objects, ","));
}

std::string FirstSlotEntered(testing::World& world) {
    // The log is in call order, so the first match is the slot entered first. The prefix is 18
    // characters long, which leaves a name such as "Slot3".
    for (const auto& line : world.log().lines())
        if (line.text.rfind("Ball TriggerEnter ", 0) == 0) return line.text.substr(18);
    return "";
}

TEST_F(Physics2D, ABallDroppedThroughPegsEntersOneSlotTheSameOnEveryRun) {
    std::string slots[2];
    for (std::string& slot : slots) {
        testing::World world(data.path());
        ASSERT_TRUE(world.LoadSceneJson(PegBoard())) << world.log().Dump();
        world.StepSeconds(6.0f);
        slot = FirstSlotEntered(world);
        EXPECT_GE(Count(world, "Ball CollisionEnter Floor") + world.log().Count("Ball CollisionEnter Peg"), 1);
        int entered = 0;
        for (const auto& line : world.log().lines()) entered += line.text.rfind("Ball TriggerEnter", 0) == 0;
        EXPECT_GE(entered, 1);
        // On the floor the ball's centre lies near -50 + 9 = -41, while the lowest pegs stand at y
        // 100.
        EXPECT_LT(world.Find("Ball")->transform()->position().y, 20.0f) << "it came to rest in the slots";
    }
    // Two runs that entered no slot would also compare equal, so an empty name has to fail first.
    EXPECT_FALSE(slots[0].empty());
    EXPECT_EQ(slots[0], slots[1]);
}

TEST_F(Physics2D, AKinematicTriggerMovedByTransformMeetsAStaticColliderTurnedByItsParent) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Wheel", "children": [{"name": "Pin", "transform": {"position": [100, 0, 0]},
            "components": [{"type": "BoxCollider2D", "size": [10, 10]}]}]},
        {"name": "Pointer", "transform": {"position": [0, 100, 0]}, "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 5, "isTrigger": true}, {"type": "ContactLog2D"}]}]})"))
        << world.log().Dump();
    world.StepFrames(3);
    EXPECT_FALSE(world.log().Contains("Pointer TriggerEnter Pin"));
    // Only the parent is turned, so the collider has to follow its world pose: (100, 0) becomes
    // (0, 100), the pointer's own place.
    world.Find("Wheel")->transform()->SetEulerAngles({0, 0, 90});  // the pin swings up under the pointer
    world.StepFrames(3);
    EXPECT_EQ(Count(world, "Pointer TriggerEnter Pin"), 1);
    world.Find("Pointer")->transform()->SetPosition({0, 300, 0});
    world.StepFrames(3);
    EXPECT_EQ(Count(world, "Pointer TriggerExit Pin"), 1);
}

TEST_F(Physics2D, TwoCollidersWithoutABodyRaiseNothingAndIgnoredLayersNeverMeet) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [50, 50], "isTrigger": true},
                                        {"type": "ContactLog2D"}]},
        {"name": "Rock", "components": [{"type": "CircleCollider2D", "radius": 5}, {"type": "ContactLog2D"}]},
        {"name": "Ghost", "layer": "Ghost", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 5}, {"type": "ContactLog2D"}]}]})"))
        << world.log().Dump();
    // All three objects overlap at the origin. Zone and Rock have no Rigidbody2D between them;
    // Ghost has one, but its layer ignores Default, so no pair may log a call.
    world.StepFrames(5);
    EXPECT_EQ(world.log().CountOf(LogType::Log), 0) << world.log().Dump();
}

TEST_F(Physics2D, ABodyInAConcaveTriggerStaysEachStepAndOneInTheNotchOfItsHullGetsNothing) {
    // A "C" of 10 points open to the right: its notch lies inside the hull but outside the shape.
    const std::string shape = R"({"type": "PolygonCollider2D", "isTrigger": true, "points": [[0,0],[100,0],
        [100,20],[20,20],[20,80],[100,80],[100,100],[0,100],[-10,60],[-10,40]]})";
    testing::World world(data.path());
    const std::string ball = R"({"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 4})";
    // InArm fills y 6 to 14, within the lower arm from 0 to 20; InNotch fills 46 to 54, within the
    // gap from 20 to 80. If the hull stood in for the outline, both would be reported.
    const std::vector<std::string> objects{Object("C", 0, 0, shape + R"(,{"type": "ContactLog2D"})"),
                                           Object("InArm", 60, 10, ball), Object("InNotch", 60, 50, ball)};
    ASSERT_TRUE(world.LoadSceneJson(fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ","))))
        << world.log().Dump();
    world.StepFrames(6);  // 5 physics steps of 0.02 s in 0.1 s
    EXPECT_EQ(Count(world, "C TriggerEnter InArm"), 1);
    // The step that sends the enter sends no stay, so 1 + 4 make up the five steps. Calls go by
    // collider, not by convex piece, of which this outline needs more than one.
    EXPECT_EQ(Count(world, "C TriggerStay InArm"), 4);
    EXPECT_EQ(world.log().Count("InNotch"), 0);
}

TEST_F(Physics2D, AnImpulseChangesTheVelocityAtOnceAndAForceOverTheNextStep) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Puck", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1}, {"type": "CircleCollider2D", "radius": 10}]},
        {"name": "Heavy", "transform": {"position": [500, 0, 0]}, "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 4}, {"type": "BoxCollider2D", "size": [10, 10]}]}]})"));
    auto* puck = world.Find("Puck")->GetComponent<Rigidbody2D>();
    puck->AddForce({100, -50}, ForceMode2D::Impulse);
    // With mass 1 the impulse equals the change in velocity, and it has to show before a step has
    // run.
    EXPECT_NEAR(puck->velocity().x, 100.0f, 1e-3f);
    EXPECT_NEAR(puck->velocity().y, -50.0f, 1e-3f);
    auto* heavy = world.Find("Heavy")->GetComponent<Rigidbody2D>();
    heavy->AddForce({200, 0});
    EXPECT_EQ(heavy->velocity().x, 0.0f);
    world.StepFrames(2);  // one physics step
    // 200 / 4 is an acceleration of 50, which over one step of 0.02 s gives 1.
    EXPECT_NEAR(heavy->velocity().x, 200.0f / 4.0f * 0.02f, 1e-3f);
    // 100 units per second over the same 0.02 s, written back to the transform.
    EXPECT_NEAR(world.Find("Puck")->transform()->position().x, 2.0f, 1e-3f);
}

TEST_F(Physics2D, AKinematicBodyMovedByItsTransformPushesWhatItMeetsAndEndsWhereItWasPut) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Lift", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [100, 10]}]},
        {"name": "Ball", "transform": {"position": [0, 15, 0]}, "components": [{"type": "Rigidbody2D"},
            {"type": "CircleCollider2D", "radius": 10}]}]})"));
    // The lift's top is at 5 and the ball's underside at 15 - 10 = 5, so they start in touch; half
    // a second lets them settle.
    world.StepSeconds(0.5f);
    Transform* lift = world.Find("Lift")->transform();
    for (int frame = 1; frame <= 15; ++frame) {  // faster than the ball is thick: a jump would pass it
        // Some frames pass without a physics step, so the next step may have to cover 40 units,
        // twice the ball's diameter.
        lift->localPosition.y = 20.0f * static_cast<float>(frame);
        world.StepFrames(1);
    }
    // An exact comparison is possible because 20 * 15 has no rounding, so even a slight drift from
    // writing the solved pose back would show.
    EXPECT_EQ(lift->localPosition.y, 300.0f) << "the transform keeps the place it was given";
    EXPECT_GT(world.Find("Ball")->transform()->position().y, 300.0f) << "carried up, not passed through";
}

TEST_F(Physics2D, NonFiniteForcesAndPosesAreRefusedAndLogged) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Puck", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 10}]}]})"));
    auto* puck = world.Find("Puck")->GetComponent<Rigidbody2D>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    puck->AddForce({nan, 0}, ForceMode2D::Impulse);
    EXPECT_TRUE(world.log().Contains("Rigidbody2D.AddForce on 'Puck': the value is not finite and is ignored"));
    // NaN equals nothing, so this also shows that the bad value did not reach the body.
    EXPECT_EQ(puck->velocity(), Vector2(0.0f));
    world.Find("Puck")->transform()->SetPosition({nan, 0, 0});
    // Several physics steps meet the same bad position, yet only the first may report it.
    world.StepFrames(4);
    EXPECT_EQ(world.log().Count("Rigidbody2D on 'Puck': its position is not finite"), 1) << "reported once";
    // The body keeps its last finite position instead of taking over the transform's.
    EXPECT_EQ(puck->position(), Vector2(0.0f));
}

TEST_F(Physics2D, ContactsEndWithExitsWhenAColliderIsDisabledOrItsObjectDestroyedInACall) {
    testing::World world(data.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [100, 100], "isTrigger": true},
                                        {"type": "ContactLog2D"}]},
        {"name": "A", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 5}]},
        {"name": "Mouth", "transform": {"position": [300, 0, 0]}, "components": [{"type": "Eater2D"},
            {"type": "BoxCollider2D", "size": [50, 50], "isTrigger": true}, {"type": "ContactLog2D"}]},
        {"name": "B", "transform": {"position": [300, 0, 0]}, "components": [{"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 5}]}]})"));
    // Two frames hold a single physics step, in which both triggers send their enter and Mouth
    // destroys B.
    world.StepFrames(2);
    EXPECT_EQ(Count(world, "Zone TriggerEnter A"), 1);
    // ContactLog2D still hears the enter, although Eater2D on the same object destroys B in answer
    // to it.
    EXPECT_EQ(Count(world, "Mouth TriggerEnter B"), 1);
    world.StepFrames(1);
    EXPECT_EQ(world.Find("B"), nullptr);
    EXPECT_EQ(Count(world, "Mouth TriggerExit B"), 1);
    // No step runs before the next check, so the exit has to go out from the disabling itself.
    world.Find("A")->GetComponent<CircleCollider2D>()->enabled = false;
    EXPECT_EQ(Count(world, "Zone TriggerExit A"), 1) << "at once";
    // Taken as a baseline: the disabled collider still overlaps the zone, but must add no stay and
    // no second enter.
    const int stays = Count(world, "Zone TriggerStay A");
    world.StepFrames(3);
    EXPECT_EQ(Count(world, "Zone TriggerStay A"), stays);
    EXPECT_EQ(Count(world, "Zone TriggerEnter A"), 1);
}

TEST_F(Physics2D, PolygonsWithoutAShapeAreRefusedAtLoadNamingTheReason) {
    // Each outline passes the checks that come before the one it is meant to fail. The last has an
    // area of 150; an evenly crossed bow tie would add up to 0 and be refused for its area
    // instead.
    const struct {
        const char* points;
        const char* reason;
    } cases[] = {
        {"[[0,0],[10,0]]", "a polygon needs at least 3 points"},
        {"[[0,0],[10,0],[20,0]]", "the points enclose no area"},
        {"[[0,0],[30,10],[30,0],[0,20]]", "the polygon's edges cross"},
    };
    for (const auto& c : cases) {
        testing::World world(data.path());
        const auto loaded = world.LoadSceneJson(fmt::format(
            R"({{"objects": [{{"name": "P", "components": [{{"type": "PolygonCollider2D", "points": {}}}]}}]}})",
            c.points));
        EXPECT_FALSE(loaded) << c.points;
        EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << loaded.error();
    }
}

TEST(PolygonPieces, AConcaveOutlineSplitsIntoConvexPiecesOfAtMostEightPointsCoveringItsArea) {
    std::vector<Vector2> star;
    // Radii of 100 and 40 take turns, so the inner points are reflex corners; the growing angle
    // makes the outline counter-clockwise.
    for (int i = 0; i < 20; ++i) {
        const float angle = 3.14159265f * 2.0f * static_cast<float>(i) / 20.0f;
        const float radius = i % 2 ? 40.0f : 100.0f;
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    const auto area = [](const std::vector<Vector2>& p) {
        float twice = 0.0f;
        for (std::size_t i = 0; i < p.size(); ++i)
            twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
        return twice * 0.5f;
    };
    ASSERT_EQ(physics2d_detail::PolygonProblem(star), nullptr);
    const auto pieces = physics2d_detail::ConvexPieces(star);
    float total = 0.0f;
    for (const auto& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GT(area(piece), 0.0f) << "counter-clockwise and not flat";
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            EXPECT_GE((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), -1e-3f) << "convex";
        }
        total += area(piece);
    }
    // A part that was lost or covered twice would shift this sum.
    EXPECT_NEAR(total, area(star), 1e-2f);
    // Ear clipping turns 20 points into 20 - 2 = 18 triangles, so a smaller count means that some
    // were joined.
    EXPECT_LT(pieces.size(), 18u) << "triangles are joined";
}

}  // namespace
}  // namespace engine
