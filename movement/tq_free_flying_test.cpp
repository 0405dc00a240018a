/*
 * Flies a hero with the basic layer through a small test world and checks take-off, landing,
 * sprint boosts, dodging, wall crashes, stamina and the input lock. Load builds the world and
 * hooks counters to the flight events, FlyFrom places the hero and takes off, and the tests then
 * step frames and compare counters with the state of the flight and the motor.
 */
#include "movement/tq_free_flying.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/vec.h"
#include "engine/schedule/time.h"
#include "movement/tq_free_flying_basic.h"
#include "movement/tq_hero_test_world.h"

namespace com::quillon::games {
namespace {

using engine::Vector3;
using platform::KeyCode;

// One button both enters and exits, so a tap of "Fly" toggles the flight. The crater reference is
// resolved by the name of the object below.
constexpr const char* kFlying = R"({"type": "tqFreeFlyingBasic", "flyingSubInput": "", "enterFlyingInput": "Fly",
    "exitFlyingInput": "Fly", "immediateSprintInput": "", "craterEffect": {"ref": "Crater"}})";
// Placed far from the hero and below the ground, so a crater found at height 0 must be the clone
// that the landing positioned.
constexpr const char* kCrater = R"({"name": "Crater", "transform": {"position": [50, -20, 50]}})";

class FlyingTest : public ::testing::Test {
protected:
    // Adds listeners but does not reset the counters, so a test that loads in a loop and counts
    // events has to clear them itself.
    void Load(const std::string& extra = "") {
        const std::string objects = std::string(kCrater) + (extra.empty() ? "" : ", " + extra);
        ASSERT_TRUE(w.Load(kFlying, objects)) << w.world.log().Dump();
        // One physics step a frame, so a hero placed before a frame is measured in it.
        engine::Time::fixedDeltaTime = 1.0f / 60.0f;
        Count(f().OnStartActionOnGround, onGround);
        Count(f().OnStartActionOnAir, onAir);
        Count(f().OnStartSprinting, sprints);
        Count(f().OnFinishSprinting, sprintEnds);
        Count(f().OnStartLanding, landings);
        Count(f().OnFinishLanding, landed);
    }
    // The step length is static and would otherwise carry over into later tests.
    void TearDown() override { engine::Time::fixedDeltaTime = 0.02f; }
    void Count(engine::SceneEvent<>& event, int& counter) {
        // The counter is captured by reference, so it has to live as long as the event can fire.
        event.AddListener([&counter] { ++counter; });
    }
    tqFreeFlyingBasic& f() { return w.get<tqFreeFlyingBasic>(); }
    // Takes off `height` above the ground.
    void FlyFrom(float height) {
        // The helper returns void because the ASSERT macros of GoogleTest require it.
        w.Place(Vector3(0.0f, height, 0.0f));
        w.TapButton("Fly");
        ASSERT_TRUE(f().isOnAction);
    }

    testing::tqHeroWorld w;
    int onGround = 0, onAir = 0, sprints = 0, sprintEnds = 0, landings = 0, landed = 0;
};

TEST_F(FlyingTest, TakingOffNearTheGroundPushesStraightUpAndHigherDoesNot) {
    // The two heights lie on either side of the default groundDistance minimum of 0.15.
    for (const auto& [height, fromGround] : {std::pair{0.1f, true}, std::pair{0.2f, false}}) {
        SCOPED_TRACE(height);
        onGround = onAir = 0;
        Load();
        // Measured above the ground, not pulled onto it.
        w.cc().disableCheckGround = true;
        FlyFrom(height);
        EXPECT_EQ(f().FlyingState(), FreeFlyingState::Flying);
        EXPECT_EQ(onGround, fromGround ? 1 : 0);
        EXPECT_EQ(onAir, fromGround ? 0 : 1);
        const Vector3 velocity = w.body().velocity();
        // The ground start expects 372 / 60 = 6.2 upwards within 0.2, the air start no push at
        // all.
        EXPECT_NEAR(velocity.y, fromGround ? 372.0f / 60.0f : 0.0f, 0.2f);
        EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
        EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
    }
}

TEST_F(FlyingTest, SwitchingOffLowEndsAtOnceAndHighSlamsDownWithoutFallDamage) {
    Load();
    // Height 5 is below the hard landing minimum of 10, and the 12 used further down is above it.
    FlyFrom(5.0f);
    w.world.StepFrames(5);
    w.TapButton("Fly");
    EXPECT_FALSE(f().isOnAction);
    EXPECT_EQ(f().FlyingState(), FreeFlyingState::None);
    EXPECT_TRUE(w.body().useGravity());
    EXPECT_EQ(w.body().velocity(), Vector3(0.0f));
    EXPECT_EQ(landings, 0);

    FlyFrom(12.0f);
    w.world.StepFrames(5);
    // Starts at an impossible distance, so the check for at least 0 also proves that the listener
    // ran.
    float groundAtLanding = -1.0f;
    f().OnFinishLanding.AddListener([&] { groundAtLanding = w.cc().groundDistance; });
    w.TapButton("Fly");
    EXPECT_EQ(f().FlyingState(), FreeFlyingState::HardLanding);
    EXPECT_EQ(landings, 1);
    w.world.StepSeconds(3.0f);
    EXPECT_EQ(landed, 1);
    EXPECT_GE(groundAtLanding, 0.0f);
    EXPECT_LT(groundAtLanding, 0.25f);
    EXPECT_EQ(f().FlyingState(), FreeFlyingState::None);
    // Full health after a fall from 12 shows that the slam causes no fall damage.
    EXPECT_FLOAT_EQ(w.cc().currentHealth, 100.0f);
    engine::GameObject* crater = w.world.Find("Crater(Clone)");
    ASSERT_NE(crater, nullptr);
    EXPECT_NEAR(crater->transform()->position().y, 0.0f, 0.01f);
}

TEST_F(FlyingTest, AContinuousSprintTakesItsBoostsAndStopsSilentlyPastTheLast) {
    Load();
    FlyFrom(10.0f);
    w.Tap(KeyCode::LeftShift);
    EXPECT_TRUE(w.cc().isSprinting);
    w.Tap(KeyCode::LeftShift);
    EXPECT_EQ(f().multiSprintCount.current, 2);
    f().BeginSprint();
    // Two boosts so far: sprint moveSpeed 10 * 2 * 1.2 = 24.
    EXPECT_FLOAT_EQ(f().currentMoveSpeed, 24.0f);
    w.Tap(KeyCode::LeftShift);
    // The third press was the last boost, so this fourth one stops the sprint: three start events,
    // a count of 0 and no finish event.
    w.Tap(KeyCode::LeftShift);
    EXPECT_FALSE(w.cc().isSprinting);
    EXPECT_EQ(f().multiSprintCount.current, 0);
    EXPECT_EQ(sprints, 3);
    EXPECT_EQ(sprintEnds, 0);
}

TEST_F(FlyingTest, ADodgeNeedsADirectionAndItsStamina) {
    struct Case {
        const char* what;
        bool strafing;
        float forward;
        float stamina;
        bool dodges;
    };
    for (const Case& c : std::vector<Case>{{"strafing without direction", true, 0.0f, 50.0f, false},
                                           {"too little stamina", false, 1.0f, 8.0f, false},
                                           {"forward with stamina", false, 1.0f, 10.0f, true}}) {
        SCOPED_TRACE(c.what);
        Load();
        // Flying itself now costs nothing, so any loss measured below comes from the dodge.
        f().stamina = 0.0f;
        FlyFrom(10.0f);
        w.cc().isStrafing = c.strafing;
        w.cc().currentStamina = c.stamina;
        platform::TouchInput::SetAxis("Vertical", c.forward);
        w.world.StepFrames(2);
        w.Tap(KeyCode::Q);
        platform::TouchInput::SetAxis("Vertical", 0.0f);
        EXPECT_FLOAT_EQ(w.cc().currentStamina, c.dodges ? 0.0f : c.stamina);
        const engine::Animator& animator = *w.cc().animator();
        // Just after the key the dodge is still being blended in, so it shows up as the next state
        // and not as the current one.
        const bool entering = animator.IsInTransition(0) && animator.GetNextAnimatorStateInfo(0).IsName("FlyingEscape_F");
        EXPECT_EQ(entering, c.dodges);
    }
}

TEST_F(FlyingTest, SprintingHeadOnIntoAWallRagdollsTheHeroButAGrazeDoesNot) {
    // Head-on, the path meets the wall surface at 90 degrees. Turned by 60, it meets it at 30,
    // below the crashAngle minimum of 40.
    for (const auto& [wallYaw, crashes] : {std::pair{0.0f, true}, std::pair{60.0f, false}}) {
        SCOPED_TRACE(wallYaw);
        Load(fmt::format(R"({{"name": "Wall", "transform": {{"position": [0, 10, 2.5], "rotation": [0, {}, 0]}},
            "components": [{{"type": "BoxCollider", "size": [20, 20, 1]}}]}})",
                         wallYaw));
        FlyFrom(10.0f);
        w.Tap(KeyCode::LeftShift);
        // Sets a known impact speed above the crashVelocity limit of 3.
        f().currentMoveSpeed = 5.0f;
        w.world.StepSeconds(1.0f);
        EXPECT_EQ(w.cc().ragdolled, crashes);
        EXPECT_EQ(f().isOnAction, !crashes);
        if (crashes) {
            EXPECT_FLOAT_EQ(f().crashAngle.current, 90.0f);
            EXPECT_NEAR(f().crashVelocity.current, 5.0f, 0.5f);
        }
    }
}

TEST_F(FlyingTest, RunningOutOfStaminaEndsTheFlightWithoutAHardLanding) {
    Load();
    // From 12 a switch-off by button would slam down, so zero landings show that running out of
    // stamina takes the direct way out.
    FlyFrom(12.0f);
    w.cc().currentStamina = 0.01f;
    w.world.StepFrames(2);
    EXPECT_FALSE(f().isOnAction);
    EXPECT_EQ(f().FlyingState(), FreeFlyingState::None);
    EXPECT_EQ(landings, 0);
}

TEST_F(FlyingTest, OthersCannotUnlockTheBasicInputWhileFlying) {
    Load();
    FlyFrom(10.0f);
    // An unlock request from elsewhere must not free the ground controls in mid-flight; leaving
    // the flight is what releases them.
    w.input().SetLockBasicInput(false);
    EXPECT_TRUE(w.input().lockInput);
    w.TapButton("Fly");
    EXPECT_FALSE(w.input().lockInput);
}

}  // namespace
}  // namespace com::quillon::games
