/*
 * Runs small JSON scenes in a test world and checks the contact calls, body binding and geometry
 * of colliders. Listener components write the calls they get to the log, and Calls reduces that
 * log to its distinct lines in order of first appearance, so the tests compare the order of calls
 * as well as their presence. Many tests let a scene settle, clear the log, make one change and
 * compare only what follows. The binding and geometry tests at the end read results straight from
 * the colliders and a raycast.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Logs each contact call as "<object> <call> <other object>".
class ContactLog : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        contacts = c.contactCount();
        // Contact 0 is read only when there is one; otherwise the normal keeps its earlier value.
        if (contacts > 0) normal = c.GetContact(0).normal;
        relativeVelocity = c.relativeVelocity;
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }

    int contacts = 0;
    Vector3 normal{0.0f};
    Vector3 relativeVelocity{0.0f};

private:
    void Note(const char* call, const Collider& other) {
        Debug::Log(fmt::format("{} {} {}", gameObject()->name, call, other.gameObject()->name));
    }
};
ENGINE_COMPONENT(ContactLog);

// Fails in its only handler, so that a listener placed after it on the same object can show
// whether calls still get through.
class ThrowsOnContact : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken handler"); }
};
ENGINE_COMPONENT(ThrowsOnContact);

// Answers one call only, and hands it down to a type that adds nothing.
class LogsTriggerEnter : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        Debug::Log(fmt::format("{} hears {}", gameObject()->name, other.gameObject()->name));
    }
};
class InheritsTriggerEnter : public LogsTriggerEnter {};
ENGINE_COMPONENT(InheritsTriggerEnter);

// Switches off whatever enters it.
class SwitchesOffWhatEnters : public Behaviour {
public:
    // Runs in the middle of sending the enter calls, so the contact it ends still has listeners
    // waiting to hear that it began.
    void OnTriggerEnter(Collider& other) override { other.enabled = false; }
};
ENGINE_COMPONENT(SwitchesOffWhatEnters);

// The logged calls in the order each first came.
std::vector<std::string> Calls(testing::World& world) {
    // A line is kept only the first time it appears: enter, stay, stay, exit becomes enter, stay,
    // exit. Expected lists therefore do not depend on how many steps a contact lasts, but they
    // also cannot show a second enter by the same pair. Warnings and errors are left out by the
    // type test.
    std::vector<std::string> calls;
    for (const auto& line : world.log().lines())
        if (line.type == LogType::Log && std::find(calls.begin(), calls.end(), line.text) == calls.end())
            calls.push_back(line.text);
    return calls;
}

void Step(testing::World& world, int steps) {
    // With frames of 0.02 seconds the step counts in the tests convert to time: 60 steps are 1.2
    // seconds and 300 are 6.
    for (int i = 0; i < steps; ++i) world.engine().Step(0.02f);
}

// A ball flies through a trigger zone without gravity.
constexpr const char* kTriggerScene = R"({"objects": [
    {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}, {"type": "ContactLog"}]},
    {"name": "Ball", "transform": {"position": [-3, 0, 0]}, "components": [
        {"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}, {"type": "ContactLog"}]}]})";

TEST(ColliderContacts, TriggerCallsEnterStayAndExitOnBothSidesInJoinOrder) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kTriggerScene));
    // At speed 5 the ball covers 6 units in the 60 steps, from x -3 to about x 3. The zone reaches
    // only from -1 to 1, so the ball enters, crosses and leaves it within the run.
    world.Find("Ball")->GetComponent<Rigidbody>()->SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
    Step(world, 60);
    EXPECT_EQ(Calls(world),
              (std::vector<std::string>{"Zone TriggerEnter Ball", "Ball TriggerEnter Zone", "Zone TriggerStay Ball",
                                        "Ball TriggerStay Zone", "Zone TriggerExit Ball", "Ball TriggerExit Zone"}));
    // Calls hides repeats, so the number of stay calls is compared separately: both sides must
    // have heard the same number.
    EXPECT_EQ(world.log().Count("Zone TriggerStay Ball"), world.log().Count("Ball TriggerStay Zone"));
}

TEST(ColliderContacts, ACallReachesTheTypeThatAnswersItThroughItsBase) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "InheritsTriggerEnter"}]},
        {"name": "Ball", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true}]}]})"));
    // The ball starts inside the zone and stays there, so three steps hold one enter and then only
    // stays. The listener answers enter alone, which leaves a single line.
    Step(world, 3);
    EXPECT_EQ(Calls(world), (std::vector<std::string>{"Zone hears Ball"}));
}

TEST(ColliderContacts, CollisionsReportContactsAndStopStayingWhenAsleep) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "ContactLog"}]},
        {"name": "Ball", "transform": {"position": [0, 2, 0]}, "components": [
            {"type": "SphereCollider"}, {"type": "Rigidbody"}, {"type": "ContactLog"}]}]})"));
    // Six seconds are enough for the ball to drop, settle and fall asleep. No exit is expected,
    // because falling asleep ends the stay calls without ending the contact.
    Step(world, 300);
    EXPECT_EQ(Calls(world), (std::vector<std::string>{"Floor CollisionEnter Ball", "Ball CollisionEnter Floor",
                                                      "Floor CollisionStay Ball", "Ball CollisionStay Floor"}));
    const ContactLog& ball = *world.Find("Ball")->GetComponent<ContactLog>();
    EXPECT_GE(ball.contacts, 1);
    EXPECT_NEAR(ball.normal.y, 1.0f, 1e-3f) << "from the floor towards the ball";
    EXPECT_GT(ball.relativeVelocity.y, 5.0f) << "the floor rises to meet the falling ball";
    // The silence checked next proves something only if the body really sleeps, so that is settled
    // first.
    EXPECT_TRUE(world.Find("Ball")->GetComponent<Rigidbody>()->IsSleeping());
    world.log().Clear();
    Step(world, 5);
    EXPECT_TRUE(Calls(world).empty()) << "no stay calls for a sleeping body";
}

TEST(ColliderContacts, LeavingTheWorldEndsContactsAtOnce) {
    // The first list holds what is logged during the change itself, before any step; the second
    // holds what the three steps after it add. The change is a plain function pointer, so its
    // lambdas cannot capture anything and get the ball as an argument.
    struct Case {
        const char* label;
        void (*end)(GameObject& ball);
        std::vector<std::string> atOnce;
        std::vector<std::string> afterSteps;
    };
    // Both sides hear the exit when only the collider goes, since the ball's listener is still
    // active. When the whole ball is deactivated or destroyed its listener goes with it, and those
    // cases expect the zone's line alone.
    const std::vector<std::string> both{"Zone TriggerExit Ball", "Ball TriggerExit Zone"};
    for (const Case& c : {
             Case{"collider disabled", [](GameObject& b) { b.GetComponent<Collider>()->enabled = false; }, both, {}},
             Case{"object deactivated", [](GameObject& b) { b.SetActive(false); }, {"Zone TriggerExit Ball"}, {}},
             Case{"object destroyed", [](GameObject& b) { DestroyImmediate(&b); }, {"Zone TriggerExit Ball"}, {}},
             Case{"collider destroyed", [](GameObject& b) { DestroyImmediate(b.GetComponent<Collider>()); }, both, {}},
             // Without its body the ball stands still, and two still things never meet.
             Case{"body disabled", [](GameObject& b) { b.GetComponent<Rigidbody>()->enabled = false; }, {}, both},
         }) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(kTriggerScene));
        // Puts the ball in the middle of the zone. It has neither gravity nor speed, so it stays
        // there and the contact lasts until the case ends it.
        world.Find("Ball")->transform()->SetPosition(Vector3(0.0f));
        Step(world, 3);
        // Without a contact to end, the cases that expect few or no calls would pass for the wrong
        // reason.
        ASSERT_TRUE(world.log().Contains("Zone TriggerEnter Ball")) << c.label;
        world.log().Clear();
        c.end(*world.Find("Ball"));
        // Read before any step, so an exit that came only with the next step would fail here.
        EXPECT_EQ(Calls(world), c.atOnce) << c.label;
        world.log().Clear();
        Step(world, 3);
        EXPECT_EQ(Calls(world), c.afterSteps) << c.label;
    }
}

// The zone's own listeners were already chosen when the contact ended; the ball's side no
// longer touches anything.
TEST(ColliderContacts, AContactEndedByACallSkipsTheOtherSide) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "SwitchesOffWhatEnters"}, {"type": "ContactLog"}]},
        {"name": "Ball", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true},
            {"type": "ContactLog"}]}]})"));
    Step(world, 3);
    // The exits come first because the component that switches the ball off is listed before the
    // zone's log: its handler ends the contact, both exits go out at once, and only then does the
    // zone's log get the enter it was due. The ball's own enter must not appear.
    EXPECT_EQ(Calls(world),
              (std::vector<std::string>{"Zone TriggerExit Ball", "Ball TriggerExit Zone", "Zone TriggerEnter Ball"}));
}

TEST(ColliderContacts, DestroyAtTheEndOfTheFrameSendsExitsThen) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kTriggerScene));
    world.Find("Ball")->transform()->SetPosition(Vector3(0.0f));
    Step(world, 3);
    world.log().Clear();
    Destroy(world.Find("Ball"));
    // Destroy only marks the object for the end of the frame, unlike DestroyImmediate in the cases
    // above, so the contact is still in place here.
    EXPECT_TRUE(Calls(world).empty()) << "nothing before the frame ends";
    Step(world, 1);
    // Count is used instead of Calls because a repeated exit would not show in a list of distinct
    // lines.
    EXPECT_EQ(world.log().Count("Zone TriggerExit Ball"), 1);
}

TEST(ColliderContacts, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "ThrowsOnContact"}, {"type": "ContactLog"}]},
        {"name": "Ball", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true},
            {"type": "ContactLog"}]}]})"));
    // The throwing component stands before the log on the zone, so the zone's own enter line shows
    // that the exception did not stop the listeners after it. The ball's line shows the same for
    // the other side of the pair.
    Step(world, 2);
    EXPECT_TRUE(world.log().Contains("ThrowsOnContact.OnTriggerEnter on 'Zone'")) << world.log().Dump();
    EXPECT_TRUE(world.log().Contains("broken handler"));
    EXPECT_TRUE(world.log().Contains("Zone TriggerEnter Ball"));
    EXPECT_TRUE(world.log().Contains("Ball TriggerEnter Zone"));
}

TEST(ColliderContacts, StaticTriggersMeetOnlyWhatMoves) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "ContactLog"}]},
        {"name": "Rock", "components": [{"type": "SphereCollider"}]},
        {"name": "Mover", "transform": {"position": [1, 0, 0]},
         "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "Rigidbody", "isKinematic": true}]}]})"));
    // The rock overlaps the zone, but it has no body, so the pair makes no calls. The mover never
    // changes place either; its kinematic body is enough to count. Only the zone carries a log,
    // which is why its lines stand alone.
    Step(world, 3);
    EXPECT_EQ(Calls(world), (std::vector<std::string>{"Zone TriggerEnter Mover", "Zone TriggerStay Mover"}));
}

// Dereferences both lookups unchecked, so the name must exist in the scene and its object must
// carry a collider. The same goes for the body helper below.
Collider& ColliderOf(testing::World& world, const char* name) { return *world.Find(name)->GetComponent<Collider>(); }
Rigidbody& BodyOf(testing::World& world, const char* name) { return *world.Find(name)->GetComponent<Rigidbody>(); }

// Bodies asleep on a floor, in a trigger zone and on each other.
constexpr const char* kSleepingScene = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "size": [20, 1, 20]}, {"type": "ContactLog"}]},
    {"name": "Zone", "transform": {"position": [0, 0.5, 0]},
     "components": [{"type": "BoxCollider", "size": [3, 3, 3], "isTrigger": true}, {"type": "ContactLog"}]},
    {"name": "Ball", "transform": {"position": [0, 0.6, 0]},
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "ContactLog"}]},
    {"name": "Crate", "transform": {"position": [5, 0.6, 0]},
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "ContactLog"}]},
    {"name": "Top", "transform": {"position": [5, 1.7, 0]},
     "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}, {"type": "Rigidbody"}, {"type": "ContactLog"}]}]})";

// Sleeping pairs make no calls until something about them changes, whether Bullet sees the
// change or only the collider and body records do; then every call comes, in order.
TEST(ColliderContacts, SleepingPairsHearEveryChangeToThem) {
    // Each list must match in full and in order, so an extra call fails a case just as a missing
    // one does.
    struct Case {
        const char* label;
        void (*change)(testing::World& world);
        std::vector<std::string> calls;  // in the 40 steps after
    };
    // Some lists also reflect movement after the change. With the floor a trigger nothing holds
    // the boxes up, so they sink through it and the list ends with exits. With the floor lowered
    // by 0.1 they drop and land again, so the exits are followed by new enters and stays.
    for (const Case& c : {
             // The baseline: 40 steps without a change must stay silent, so the lines in the other
             // cases can be put down to their change.
             Case{"nothing", [](testing::World&) {}, {}},
             Case{"floor turns trigger",
                  [](testing::World& w) { ColliderOf(w, "Floor").SetIsTrigger(true); },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor",  "Floor TriggerEnter Ball",
                   "Ball TriggerEnter Floor",  "Floor CollisionExit Crate", "Crate CollisionExit Floor",
                   "Floor TriggerEnter Crate", "Crate TriggerEnter Floor",  "Zone TriggerStay Ball",
                   "Ball TriggerStay Zone",    "Crate CollisionStay Top",   "Top CollisionStay Crate",
                   "Floor TriggerStay Ball",   "Ball TriggerStay Floor",    "Floor TriggerStay Crate",
                   "Crate TriggerStay Floor",  "Crate CollisionExit Top",   "Top CollisionExit Crate",
                   "Floor TriggerEnter Top",   "Top TriggerEnter Floor",    "Floor TriggerStay Top",
                   "Top TriggerStay Floor",    "Floor TriggerExit Crate",   "Crate TriggerExit Floor",
                   "Zone TriggerExit Ball",    "Ball TriggerExit Zone",     "Floor TriggerExit Ball",
                   "Ball TriggerExit Floor",   "Floor TriggerExit Top",     "Top TriggerExit Floor"}},
             Case{"zone turns solid",
                  [](testing::World& w) { ColliderOf(w, "Zone").SetIsTrigger(false); },
                  {"Floor CollisionStay Ball", "Ball CollisionStay Floor", "Zone TriggerExit Ball",
                   "Ball TriggerExit Zone", "Zone CollisionEnter Ball", "Ball CollisionEnter Zone",
                   "Zone CollisionStay Ball", "Ball CollisionStay Zone"}},
             Case{"ball turns kinematic",
                  [](testing::World& w) { BodyOf(w, "Ball").SetIsKinematic(true); },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor", "Zone TriggerStay Ball",
                   "Ball TriggerStay Zone"}},
             Case{"ball's layer ignores the floor's",
                  [](testing::World& w) {
                      // Layers 0 and 9 stop meeting, and then the ball moves to 9. The floor and
                      // the zone are still on layer 0 and lose the ball, while the crate keeps its
                      // contacts with the floor and with the top box.
                      Physics::IgnoreLayerCollision(0, 9);
                      w.Find("Ball")->SetLayer(9);
                  },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor", "Floor CollisionStay Crate",
                   "Crate CollisionStay Floor", "Zone TriggerExit Ball", "Ball TriggerExit Zone",
                   "Crate CollisionStay Top", "Top CollisionStay Crate"}},
             Case{"floor's layer ignored",
                  [](testing::World&) { Physics::IgnoreLayerCollision(0, 0); },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor", "Floor CollisionExit Crate",
                   "Crate CollisionExit Floor", "Zone TriggerExit Ball", "Ball TriggerExit Zone",
                   "Crate CollisionExit Top", "Top CollisionExit Crate"}},
             Case{"ball and floor ignored",
                  [](testing::World& w) { Physics::IgnoreCollision(ColliderOf(w, "Ball"), ColliderOf(w, "Floor")); },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor", "Floor CollisionExit Crate",
                   "Crate CollisionExit Floor", "Zone TriggerStay Ball", "Ball TriggerStay Zone",
                   "Zone TriggerExit Ball", "Ball TriggerExit Zone"}},
             Case{"ball's collider off and on",
                  [](testing::World& w) {
                      // Both writes come before the next step. The collider is back by then, yet
                      // the exits must still be heard, and the list holds no new enter within the
                      // 40 steps.
                      ColliderOf(w, "Ball").enabled = false;
                      ColliderOf(w, "Ball").enabled = true;
                  },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor", "Zone TriggerExit Ball",
                   "Ball TriggerExit Zone"}},
             Case{"top's collider off",
                  [](testing::World& w) { ColliderOf(w, "Top").enabled = false; },
                  {"Crate CollisionExit Top", "Top CollisionExit Crate"}},
             Case{"ball woken and put back to sleep",
                  [](testing::World& w) {
                      // Waking and sleeping again before a step must leave no trace, so the list
                      // is empty. The next case wakes the ball without putting it back, and there
                      // the stay calls return.
                      BodyOf(w, "Ball").WakeUp();
                      BodyOf(w, "Ball").Sleep();
                  },
                  {}},
             Case{"ball woken",
                  [](testing::World& w) { BodyOf(w, "Ball").WakeUp(); },
                  {"Floor CollisionStay Ball", "Ball CollisionStay Floor", "Zone TriggerStay Ball",
                   "Ball TriggerStay Zone"}},
             Case{"ball's body off",
                  [](testing::World& w) { BodyOf(w, "Ball").enabled = false; },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor", "Zone TriggerExit Ball",
                   "Ball TriggerExit Zone"}},
             Case{"ball grows",
                  [](testing::World& w) { static_cast<BoxCollider&>(ColliderOf(w, "Ball")).SetSize(Vector3(1.2f)); },
                  {"Floor CollisionExit Ball", "Ball CollisionExit Floor", "Zone TriggerExit Ball",
                   "Ball TriggerExit Zone"}},
             Case{"crate gains a collider",
                  [](testing::World& w) { w.Find("Crate")->AddComponent<SphereCollider>()->SetRadius(0.3f); },
                  {"Floor CollisionExit Crate", "Crate CollisionExit Floor", "Crate CollisionExit Top",
                   "Top CollisionExit Crate"}},
             Case{"top moved under the crate's object",
                  [](testing::World& w) { w.Find("Top")->transform()->SetParent(w.Find("Crate")->transform()); },
                  {"Floor CollisionStay Crate", "Crate CollisionStay Floor", "Crate CollisionStay Top",
                   "Top CollisionStay Crate"}},
             Case{"zone moved away",
                  [](testing::World& w) { w.Find("Zone")->transform()->SetPosition(Vector3(0.0f, 10.0f, 0.0f)); },
                  {"Floor CollisionStay Ball", "Ball CollisionStay Floor", "Zone TriggerExit Ball",
                   "Ball TriggerExit Zone"}},
             Case{"floor moved down",
                  [](testing::World& w) { w.Find("Floor")->transform()->SetPosition(Vector3(0.0f, -0.6f, 0.0f)); },
                  {"Floor CollisionExit Ball",   "Ball CollisionExit Floor",   "Floor CollisionExit Crate",
                   "Crate CollisionExit Floor",  "Zone TriggerStay Ball",      "Ball TriggerStay Zone",
                   "Crate CollisionStay Top",    "Top CollisionStay Crate",    "Crate CollisionExit Top",
                   "Top CollisionExit Crate",    "Floor CollisionEnter Ball",  "Ball CollisionEnter Floor",
                   "Floor CollisionEnter Crate", "Crate CollisionEnter Floor", "Floor CollisionStay Ball",
                   "Ball CollisionStay Floor",   "Floor CollisionStay Crate",  "Crate CollisionStay Floor",
                   "Crate CollisionEnter Top",   "Top CollisionEnter Crate"}},
         }) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(kSleepingScene));
        // Four seconds let the boxes fall the short way to their supports and go to sleep. The
        // check after it matters because the lists hold only for bodies that were asleep when the
        // change came.
        Step(world, 200);
        for (const char* name : {"Ball", "Crate", "Top"}) ASSERT_TRUE(BodyOf(world, name).IsSleeping()) << name;
        // Has to come before the change, since some changes send their exits at once and those
        // belong to the expected list.
        world.log().Clear();
        c.change(world);
        Step(world, 40);
        EXPECT_EQ(Calls(world), c.calls) << c.label;
    }
}

// Boxes drift at one slow speed towards a wall from gaps a millimetre apart, so that one
// of them reaches it in the very step it falls asleep.
TEST(ColliderContacts, ABodyFallingAsleepAsItArrivesStillEnters) {
    constexpr int kBoxes = 15;
    std::string objects = R"({"name": "Wall", "components": [{"type": "BoxCollider", "size": [1, 1, 80]}]})";
    // Wall and box are each half a unit deep from their centres, so they touch at a distance of 1
    // and the gaps run from 0.012 to 0.026. Along Z the boxes are one unit wide and 2 apart, from
    // -15 to 13, so they cannot touch each other and all face the 80 unit wall.
    for (int i = 0; i < kBoxes; ++i)
        objects += fmt::format(R"(, {{"name": "Box{}", "transform": {{"position": [{}, 0, {}]}}, "components": [
            {{"type": "BoxCollider"}}, {{"type": "Rigidbody", "useGravity": false}}, {{"type": "ContactLog"}}]}})",
                               i, 1.012f + 0.001f * i, 2 * i - kBoxes);
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [)" + objects + "]}"));
    // At 0.05 a second a box moves 0.001 in a step, the same as the difference between
    // neighbouring gaps. Each box would thus arrive one step after the one before it, which lets
    // one arrival fall on the step in which the boxes go to sleep.
    for (int i = 0; i < kBoxes; ++i) BodyOf(world, fmt::format("Box{}", i).c_str()).SetVelocity(Vector3(-0.05f, 0, 0));
    Step(world, 60);
    int touching = 0;
    for (int i = 0; i < kBoxes; ++i) {
        const std::string name = fmt::format("Box{}", i);
        ASSERT_TRUE(BodyOf(world, name.c_str()).IsSleeping()) << name;
        // Contact is at x 1, and the margin is half of one step's travel, so a box that has
        // arrived is told apart from one that stopped a step short.
        const bool touches = world.Find(name)->transform()->position().x < 1.0005f;
        touching += touches;
        // Holds in both directions: a box that touches must have logged its enter, and one that
        // stopped short must not have.
        EXPECT_EQ(world.log().Contains(name + " CollisionEnter Wall"), touches) << name;
    }
    // At least one box has to arrive and at least one has to fall short. If all did the same, the
    // moment of falling asleep would not lie between two arrivals and the test would show nothing.
    EXPECT_GT(touching, 0);
    EXPECT_LT(touching, kBoxes);
}

TEST(ColliderBinding, AColliderMovedUnderABodyRidesWithIt) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Cart", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true}]},
        {"name": "Flag", "transform": {"position": [0, 3, 0]}, "components": [{"type": "BoxCollider"}]}]})"));
    Collider& flag = *world.Find("Flag")->GetComponent<Collider>();
    Rigidbody& cart = *world.Find("Cart")->GetComponent<Rigidbody>();
    EXPECT_EQ(flag.attachedRigidbody(), nullptr);
    flag.transform()->SetParent(world.Find("Cart")->transform());
    // The new parent is given one step to take effect before the binding is read, and the same is
    // done after the flag is taken off again.
    Step(world, 1);
    EXPECT_EQ(flag.attachedRigidbody(), &cart);
    // Ten moves of 0.5, each followed by a step, bring the cart to x 5, where the ray below is
    // cast.
    for (int i = 1; i <= 10; ++i) {
        cart.MovePosition(Vector3(i * 0.5f, 0.0f, 0.0f));
        Step(world, 1);
    }
    RaycastHit hit;
    // The ray comes down from y 10 and meets the flag before the cart. The flag's centre rides at
    // y 3 and its half height is 0.5, hence the hit at 3.5. The hit names the flag as collider but
    // the cart as body, which shows that the two are bound.
    ASSERT_TRUE(Physics::Raycast(Vector3(5.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_EQ(hit.collider, &flag);
    EXPECT_EQ(hit.rigidbody, &cart);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-4f);
    flag.transform()->SetParent(nullptr);
    Step(world, 1);
    EXPECT_EQ(flag.attachedRigidbody(), nullptr);
}

TEST(ColliderGeometry, ClosestPointAndBoundsFollowTheShapeAndItsTransform) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Box", "transform": {"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "components": [{"type": "BoxCollider", "size": [1, 1, 2], "center": [0, 0.5, 0]}]},
        {"name": "Ball", "transform": {"scale": [1, 3, 1]}, "components": [{"type": "SphereCollider", "radius": 1}]},
        {"name": "Pill", "transform": {"position": [0, 0, 10]},
         "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 4, "direction": 0}]},
        {"name": "Mesh", "transform": {"position": [0, 10, 0]}, "components": [{"type": "MeshCollider",
            "boxes": [{"center": [0, 0, 0], "size": [1, 1, 1]}], "triangles": [[2, 0, 0], [4, 0, 0], [2, 0, 2]]}]}]})"));
    struct Case {
        const char* object;
        Vector3 from;
        Vector3 closest;
    };
    // Scale 2 makes the box 2 by 2 by 4 with its centre raised to y 1, and the quarter turn lays
    // the long side along X, so it spans x 8 to 12 and y 0 to 2. The ball takes its largest scale,
    // 3, as its radius. The pill lies along X and reaches 2 from its centre, caps included.
    for (const Case& c : {
             Case{"Box", Vector3(10.0f, 10.0f, 0.0f), Vector3(10.0f, 2.0f, 0.0f)},
             Case{"Box", Vector3(20.0f, 1.0f, 0.0f), Vector3(12.0f, 1.0f, 0.0f)},
             Case{"Box", Vector3(10.0f, 1.0f, 0.5f), Vector3(10.0f, 1.0f, 0.5f)},
             Case{"Ball", Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, 3.0f)},
             Case{"Pill", Vector3(5.0f, 0.0f, 10.0f), Vector3(2.0f, 0.0f, 10.0f)},
             Case{"Pill", Vector3(0.0f, 5.0f, 10.0f), Vector3(0.0f, 0.5f, 10.0f)},
             Case{"Mesh", Vector3(0.0f, 15.0f, 0.0f), Vector3(0.0f, 10.5f, 0.0f)},
             Case{"Mesh", Vector3(2.5f, 12.0f, 0.5f), Vector3(2.5f, 10.0f, 0.5f)},
         }) {
        // The third box point lies inside the solid and has to come back unchanged. The second
        // mesh point is above the flat triangle and clear of the small box, so its answer lies
        // straight below it at y 10.
        const Vector3 found = world.Find(c.object)->GetComponent<Collider>()->ClosestPoint(c.from);
        EXPECT_NEAR(glm::distance(found, c.closest), 0.0f, 1e-4f)
            << c.object << " from " << c.from.x << "," << c.from.y;
    }
    const Bounds box = world.Find("Box")->GetComponent<Collider>()->bounds();
    // The centre is that of the solid, not of the object: the local offset of 0.5 is doubled by
    // the scale, which gives y 1 while the object itself stays at 0.
    EXPECT_NEAR(glm::distance(box.center, Vector3(10.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(box.size, Vector3(4.0f, 2.0f, 2.0f)), 0.0f, 1e-4f) << "turned a quarter about Y";
    EXPECT_NEAR(glm::distance(world.Find("Pill")->GetComponent<Collider>()->bounds().size, Vector3(4.0f, 1.0f, 1.0f)),
                0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
