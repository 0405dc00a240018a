/*
 * Drives the grappling rope through aiming, throwing, pulling, interruption and rope counting in a
 * simulated scene. Each test calls `Load`, which builds the scene and hooks the cancel and finish
 * counters, then acts by key taps, by `StartPull` or by calling the rope's steps directly. Time
 * passes only when a test steps the world, so checks can be placed on either side of a delay.
 * `TestHub` gives the rope the buttons whose visibility the tests read.
 */
#include "movement/tq_grappling_rope.h"

#include <array>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/register_type.h"
#include "engine/math/quat.h"
#include "engine/ui/text.h"
#include "movement/tq_free_climb.h"
#include "movement/tq_grappling_rope_collectable.h"
#include "movement/tq_grappling_rope_basic.h"
#include "movement/tq_hero_test_world.h"
#include "movement/tq_hub_view.h"
#include "movement/tq_spring_rope.h"
#include "shell/gameplay_hub_link.h"

namespace com::quillon::games {

// The heads-up objects a gameplay hub would hold, as the rope sees them.
class TestHub : public engine::Behaviour, public tqHubView {
public:
    std::array<engine::Ref<engine::GameObject>, 10> objects;
    engine::Ref<engine::GameObject> player;

    void Awake() override {
        shell::GameplayHubLink::Register(this);
        // Children are taken by position, so `kTestHub` must list its objects in the order of
        // `tqHubObject`: `btn_jump` has the value 2 and is the third child.
        for (std::size_t i = 0; i < objects.size(); ++i)
            objects[i] = gameObject()->transform()->GetChild(static_cast<int>(i))->gameObject();
        player = engine::GameObject::Find("Hero");
    }
    engine::GameObject* HubObject(tqHubObject which) const override {
        return objects.at(static_cast<std::size_t>(which)).get();
    }
    engine::GameObject* ActivePlayerObject() const override { return player.get(); }
};
ENGINE_COMPONENT(TestHub);

namespace {

using engine::Vector3;
using platform::KeyCode;

// The box is centred at z 15.5 and is 1 deep, so its face toward the hero lies at z 15, where a
// valid aim is expected to land.
constexpr const char* kWall = R"({"name": "Wall", "transform": {"position": [0, 5, 15.5]},
    "components": [{"type": "BoxCollider", "size": [40, 10, 1]}]})";
constexpr const char* kRope = R"({"type": "tqGrapplingRopeMelee", "springRope": {"ref": "Rope"}})";

class RopeTest : public ::testing::Test {
protected:
    // A second call builds a new scene while the fixture's counters keep their values, so tests
    // that load in a loop reset the counter they check. A failed load ends only this function, not
    // the calling test.
    void Load(const std::string& rope = kRope, bool wall = true, const std::string& extra = "") {
        std::string objects = std::string(testing::kTestHub) + (wall ? std::string(", ") + kWall : "");
        if (!extra.empty()) objects += ", " + extra;
        ASSERT_TRUE(w.Load(rope, objects)) << w.world.log().Dump();
        r().OnCancelAction.AddListener([this] { ++cancels; });
        r().OnFinishAction.AddListener([this] { ++finishes; });
    }
    tqGrapplingRope& r() { return w.get<tqGrapplingRope>(); }
    bool Shown(const std::string& name) { return w.Shown(name); }
    int Reports() { return w.world.log().Count("KZAnalytics EVENT: On_target_rope_btn_clk"); }
    // A pull from where the hero stands toward `hook`, as the throw animation would start it.
    void StartPull(Vector3 hook) {
        r().aimPosition = hook;
        r().ThrowRope();
        r().ReadyToGrappleRope();
    }

    testing::tqHeroWorld w;
    int cancels = 0;
    int finishes = 0;
};

// With the wall left out there is nothing to hit. The tap runs one frame, enough for the cancel;
// the jump button is still hidden 0.15 s later and back by 0.25 s. `btn_web_end` starts visible,
// so the last check needs it to have been hidden.
TEST_F(RopeTest, AimingAtEmptySkyCancelsAtOnceAndShowsTheButtonsAgainAFifthOfASecondLater) {
    Load(kRope, false);
    w.Tap(KeyCode::T);
    EXPECT_EQ(r().GrapplingRopeState(), GrapplingRopeStateType::None);
    EXPECT_FALSE(r().isOnAction);
    EXPECT_FALSE(w.input().changeCameraState);
    EXPECT_EQ(cancels, 1);
    w.world.StepSeconds(0.15f);
    EXPECT_FALSE(Shown("btn_jump"));
    w.world.StepSeconds(0.1f);
    for (const char* name : {"btn_web", "btn_jump", "btn_scale_player", "btn_roll", "btn_punch", "AbilityControls",
                             "phoneCallButtonOpen"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("btn_web_end"));
}

TEST_F(RopeTest, AValidAimThrowsByItselfAFifthOfASecondLaterAndReportsItOnce) {
    Load();
    w.Tap(KeyCode::T);
    EXPECT_EQ(r().GrapplingRopeState(), GrapplingRopeStateType::Aiming);
    EXPECT_TRUE(w.input().lockInput);
    w.world.StepSeconds(0.15f);
    EXPECT_EQ(Reports(), 0);
    w.world.StepSeconds(0.1f);
    EXPECT_EQ(r().GrapplingRopeState(), GrapplingRopeStateType::Throw);
    EXPECT_EQ(Reports(), 1);
    EXPECT_NEAR(r().aimPosition.z, 15.0f, 0.01f);
    EXPECT_FLOAT_EQ(w.body().velocity().y, 0.5f);
}

TEST_F(RopeTest, InterruptOrDeathBeforeTheThrowStopsItWithOneCancel) {
    for (const bool death : {false, true}) {
        SCOPED_TRACE(death ? "death" : "interrupt");
        cancels = 0;
        Load();
        w.Tap(KeyCode::T);
        if (death) {
            third_person::Damage fatal;
            fatal.damageValue = 1000;
            w.cc().TakeDamage(fatal);
        } else {
            r().Interrupt();
        }
        // Half a second is well past the moment a valid aim would throw, so a report count of zero
        // means the throw was stopped and not merely late.
        w.world.StepSeconds(0.5f);
        EXPECT_EQ(r().GrapplingRopeState(), GrapplingRopeStateType::None);
        EXPECT_EQ(Reports(), 0);
        EXPECT_EQ(cancels, 1);
    }
}

TEST_F(RopeTest, CountedRopesShowWhatIsLeftAndRefuseToAimWhenNoneAre) {
    Load(R"({"type": "tqGrapplingRopeMelee", "springRope": {"ref": "Rope"}, "useUnlimitedRope": false,
             "ropeAmount": 3})",
         true,
         R"({"name": "Counter", "components": [{"type": "Text"}, {"type": "tqGrapplingRopeUI",
             "amountText": {"ref": "Counter"}}]})");
    r().ThrowRope();
    EXPECT_EQ(r().ropeAmount, 2);
    EXPECT_EQ(w.world.Find("Counter")->GetComponent<engine::Text>()->text, "2/10");
    // The throw flag is cleared by hand so that the next tap is refused for the empty count and
    // not for a throw still under way.
    r().isThrowing = false;
    r().ropeAmount = 0;
    int empties = 0;
    r().OnRopeEmpty.AddListener([&] { ++empties; });
    w.Tap(KeyCode::T);
    EXPECT_EQ(empties, 1);
    EXPECT_EQ(r().GrapplingRopeState(), GrapplingRopeStateType::None);
}

TEST_F(RopeTest, HangingOnAWallOnlyAimsWithinItsAngleOfTheHerosForward) {
    Load();
    // The drag flag is set by hand and the aim is updated without stepping the world, so only the
    // hero's yaw differs between the cases: 60 degrees is accepted, 120 is not.
    w.get<tqFreeClimb>().dragInfo.inDrag = true;
    for (const auto& [yaw, valid] : {std::pair{60.0f, true}, std::pair{120.0f, false}}) {
        SCOPED_TRACE(yaw);
        w.hero()->transform()->SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
        r().UpdateAimPosition();
        EXPECT_EQ(r().isValidTarget, valid);
    }
}

// The steps are called directly, so no world time passes between them. Each costs 20: 50 falls to
// 30, then 10, and the third takes the last 10 and still pulls. The fourth finds nothing left and
// ends the pull without moving the hero.
TEST_F(RopeTest, StaminaPaysEachPullStepAndTheStepAfterItRunsOutEndsThePull) {
    Load();
    w.cc().currentStamina = 50.0f;
    StartPull(Vector3(0.0f, 5.0f, 15.0f));
    for (const float left : {30.0f, 10.0f, 0.0f}) {
        r().FixedUpdate();
        EXPECT_FLOAT_EQ(w.cc().currentStamina, left);
        EXPECT_TRUE(r().isOnMoveAction);
    }
    const Vector3 stopped = w.position();
    r().FixedUpdate();
    EXPECT_FALSE(r().isOnMoveAction);
    EXPECT_EQ(w.position(), stopped);
}

TEST_F(RopeTest, InterruptDoesNothingAtRestAndMidPullLeavesTheHeroWhereItIsFree) {
    Load();
    r().Interrupt();
    EXPECT_FALSE(w.world.log().Contains("Interrupt"));
    EXPECT_EQ(cancels, 0);

    StartPull(Vector3(0.0f, 5.0f, 15.0f));
    // After 0.2 s the hero is still on its way to the hook, so the interrupt has to give back
    // gravity, input, camera and rotation itself.
    w.world.StepSeconds(0.2f);
    ASSERT_TRUE(r().isOnMoveAction);
    const Vector3 at = w.position();
    r().Interrupt();
    EXPECT_EQ(w.position(), at);
    EXPECT_FALSE(r().isOnMoveAction);
    EXPECT_TRUE(w.body().useGravity());
    EXPECT_FALSE(w.input().lockInput);
    EXPECT_FALSE(w.input().lockCameraInput);
    EXPECT_FALSE(w.cc().lockRotation);
    EXPECT_TRUE(w.world.log().Contains("Interrupt"));
}

TEST_F(RopeTest, APullArrivesWithinTheColliderRadiusAndShowsTheRollButtonUnlessHanging) {
    for (const bool hanging : {false, true}) {
        SCOPED_TRACE(hanging);
        finishes = 0;
        // A stamina cost of 0 keeps the pull from running out before it arrives.
        Load(R"({"type": "tqGrapplingRopeMelee", "springRope": {"ref": "Rope"}, "grapplingStamina": 0})");
        StartPull(Vector3(0.0f, 0.0f, 4.0f));
        // Held on a wall that the package's climb, switched off, does not look for.
        w.get<tqFreeClimb>().enabled = false;
        w.get<tqFreeClimb>().dragInfo.inDrag = hanging;
        w.world.StepSeconds(1.5f);
        EXPECT_EQ(r().GrapplingRopeState(), GrapplingRopeStateType::None);
        EXPECT_EQ(finishes, 1);
        EXPECT_NEAR(w.position().z, 4.0f, 0.5f);
        EXPECT_EQ(Shown("btn_roll"), !hanging);
    }
}

TEST_F(RopeTest, APullOfNoLengthArrivesAtOnce) {
    Load();
    // A hook 1.8 below the hero, one capsule height, leaves no distance to travel. Normalising a
    // zero-length direction by plain division would give NaN, which the finite check would catch.
    StartPull(w.position() - Vector3(0.0f, 1.8f, 0.0f));
    r().FixedUpdate();
    EXPECT_FALSE(r().isOnMoveAction);
    EXPECT_TRUE(std::isfinite(w.position().y));
}

TEST_F(RopeTest, APickUpAddsItsRopesWhenTheyFitAndOtherwiseSaysTheRopeIsFullAndStays) {
    for (const auto& [before, after, kept] : {std::tuple{3, 4, false}, std::tuple{10, 10, true}}) {
        SCOPED_TRACE(before);
        // `fmt::format` turns each doubled brace into a single one, leaving `{}` for the starting
        // amount. Against a capacity of 10, 3 ropes become 4 and the pick-up goes; 10 stay 10 and
        // it remains.
        Load(fmt::format(R"({{"type": "tqGrapplingRopeMelee", "springRope": {{"ref": "Rope"}}, "ropeAmount": {}}})",
                         before),
             false,
             R"({"name": "PickUp", "transform": {"position": [0, 1, 0]}, "components": [
                 {"type": "SphereCollider", "isTrigger": true, "radius": 0.5},
                 {"type": "tqGrapplingRopeCollectable",
                  "onCollected": [{"target": {"ref": "Hero"}, "component": "tqGrapplingRopeMelee",
                                   "method": "SetAmount", "arg": 1}]}]})");
        w.world.StepSeconds(0.1f);
        auto* pickUp = w.world.Find("PickUp")->GetComponent<tqGrapplingRopeCollectable>();
        ASSERT_TRUE(pickUp->grapplingRope);
        int full = 0;
        pickUp->onReachedMaxAmount.AddListener([&] { ++full; });
        pickUp->CollectGrapplingRope();
        // This frame lets a collected object be removed, so it is looked up again by name
        // afterwards and not through `pickUp`.
        w.world.StepFrames(1);
        EXPECT_EQ(r().ropeAmount, after);
        EXPECT_EQ(full, kept ? 1 : 0);
        EXPECT_EQ(w.world.Find("PickUp") != nullptr, kept);
    }
}

}  // namespace
}  // namespace com::quillon::games
