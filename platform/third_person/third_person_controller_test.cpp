/*
 * Plays the hero through a loaded test world: each test sets stick axes or taps keys, steps
 * simulated time, and then reads position, state flags, stamina, health and animator parameters.
 * The input takes the same path as in play, from the touch layer through the input component to
 * the controller and its motor, except where a test writes a controller field directly. Axes are
 * set through static calls and hold their value until set again, so the table-driven movement
 * tests return them to zero before the next case builds a new world.
 */
#include "platform/third_person/third_person_controller.h"

#include <gtest/gtest.h>

#include "platform/third_person/hero_test_world.h"

namespace third_person {
namespace {

using platform::KeyCode;
using platform::TouchInput;
using testing::HeroWorld;

TEST(ThirdPersonController, WalksOnTheGroundWithTheAnimatorFollowing) {
    HeroWorld w;
    ASSERT_TRUE(w.Load()) << w.world.log().Dump();
    EXPECT_TRUE(w.cc().isGrounded);
    TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(2.0f);
    EXPECT_GT(w.position().z, 5.0f);
    EXPECT_NEAR(w.position().y, 0.0f, 0.05f);
    EXPECT_TRUE(w.cc().isGrounded);
    // The speed closes on its target by a fraction per step, so it is compared with a tolerance
    // rather than for equality.
    EXPECT_NEAR(w.cc().moveSpeed, w.cc().freeSpeed.runningSpeed, 0.1f);
    EXPECT_GT(w.animator().GetFloat("InputMagnitude"), 0.9f);
    EXPECT_TRUE(w.animator().GetBool("IsGrounded"));
    EXPECT_FALSE(w.animator().GetBool("IsSprinting"));
    TouchInput::SetAxis("Vertical", 0.0f);
    w.world.StepSeconds(2.0f);
    // Sampled only after two seconds at rest, when the smoothed input and speed have died away;
    // from here a drift above 1 cm in a second is a failure.
    const float stopped = w.position().z;
    w.world.StepSeconds(1.0f);
    EXPECT_NEAR(w.position().z, stopped, 0.01f);
    EXPECT_LT(w.animator().GetFloat("InputMagnitude"), 0.05f);
}

TEST(ThirdPersonController, SprintSpendsStaminaThatReturnsOnlyAfterTheDelay) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    ThirdPersonController& cc = w.cc();
    TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(0.5f);
    // One tap, with no key held afterwards, has to keep the sprint going for the whole two seconds
    // below.
    w.Tap(KeyCode::LeftShift);
    w.world.StepSeconds(2.0f);
    EXPECT_TRUE(cc.isSprinting);
    EXPECT_TRUE(w.animator().GetBool("IsSprinting"));
    EXPECT_NEAR(cc.moveSpeed, cc.freeSpeed.sprintSpeed, 0.1f);
    // Sprinting drains `sprintStamina` per second while the stick is moved, so two seconds cost
    // twice that; the tolerance of 3 covers the steps around the tap.
    EXPECT_NEAR(cc.currentStamina, cc.maxStamina - 2.0f * cc.sprintStamina, 3.0f);

    TouchInput::SetAxis("Vertical", 0.0f);
    w.world.StepSeconds(0.5f);
    EXPECT_FALSE(cc.isSprinting) << "a sprint without movement ends";
    const float spent = cc.currentStamina;
    w.world.StepSeconds(cc.staminaRecoveryDelay * 0.5f);
    // The countdown began somewhere in the half second before `spent` was read, so up to one point
    // of early recovery is accepted.
    EXPECT_LE(cc.currentStamina, spent + 1.0f) << "still within the recovery delay";
    w.world.StepSeconds(cc.staminaRecoveryDelay + 1.0f);
    // By now one and a half delays plus a second have passed since `spent` was read. At most one
    // delay of that was waiting, which leaves more than a second of recovery; half a second's
    // worth is enough to pass.
    EXPECT_GT(cc.currentStamina, spent + cc.staminaRecovery * 0.5f);
    w.world.StepSeconds(10.0f);
    // Exact equality holds because recovery clamps to `maxStamina` instead of stepping past it.
    EXPECT_FLOAT_EQ(cc.currentStamina, cc.maxStamina);
}

TEST(ThirdPersonController, JumpsAfterTheStandingDelayAndLands) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    ThirdPersonController& cc = w.cc();
    w.Tap(KeyCode::Space);
    EXPECT_TRUE(cc.isJumping);
    // The cost is taken whole at the press, before the character leaves the ground.
    EXPECT_FLOAT_EQ(cc.currentStamina, cc.maxStamina - cc.jumpStamina);
    // Half the standing delay: the jump is flagged and its animation plays, but the motor is still
    // counting down and has given no upward velocity.
    w.world.StepSeconds(cc.jumpStandingDelay * 0.5f);
    EXPECT_TRUE(w.animator().GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_LT(w.position().y, 0.05f) << "standing still, the jump waits";
    w.world.StepSeconds(cc.jumpStandingDelay + 0.2f);
    EXPECT_FALSE(cc.isGrounded);
    EXPECT_GT(w.position().y, 0.5f);
    w.world.StepSeconds(2.0f);
    EXPECT_TRUE(cc.isGrounded);
    EXPECT_FALSE(cc.isJumping);
    EXPECT_NEAR(w.position().y, 0.0f, 0.05f);
    // The motor raises `heightReached` to the peak of the jump, so landing does go through the
    // fall check; so small a drop must come out as zero.
    EXPECT_FLOAT_EQ(cc.currentHealth, 100.0f) << "a jump costs no fall damage";
}

TEST(ThirdPersonController, RollsLowAndStandsBackUp) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    ThirdPersonController& cc = w.cc();
    TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(0.5f);
    const float before = w.position().z;
    w.Tap(KeyCode::Q);
    w.world.StepSeconds(0.15f);
    EXPECT_TRUE(cc.isRolling);
    EXPECT_TRUE(w.animator().GetCurrentAnimatorStateInfo(0).IsName("Roll"));
    // 1.8 is the standing height of the test hero's capsule; a roll shrinks it by the same factor
    // as a crouch.
    EXPECT_FLOAT_EQ(cc.capsuleCollider()->height(), 1.8f * cc.crouchHeightFactor);
    EXPECT_FLOAT_EQ(cc.currentStamina, cc.maxStamina - cc.rollStamina);
    // Without the roll's protection this would leave 70 health. `activeRagdoll` is false, so the
    // branch that can still knock a rolling character down is not taken.
    cc.TakeDamage(
        Damage{.damageValue = 30, .activeRagdoll = false, .hitReaction = true, .damageType = {}, .sender = {}});
    EXPECT_FLOAT_EQ(cc.currentHealth, 100.0f) << "a roll spares the hit";
    w.world.StepSeconds(1.5f);
    EXPECT_FALSE(cc.isRolling);
    EXPECT_FLOAT_EQ(cc.capsuleCollider()->height(), 1.8f);
    // The stick stays forward throughout, so the distance includes the running after the roll as
    // well as the roll itself.
    EXPECT_GT(w.position().z, before + 3.0f);
}

TEST(ThirdPersonController, CrouchesAndStandsOnlyWithHeadRoom) {
    HeroWorld w;
    // The box is centred at 1.6 and 0.2 thick, so its underside is at 1.5: too low for the 1.8
    // capsule to stand. It covers z from 3 to 7, clear of the start point where the first crouch
    // and stand take place.
    ASSERT_TRUE(w.Load(R"({"name": "Ceiling", "transform": {"position": [0, 1.6, 5]},
                           "components": [{"type": "BoxCollider", "size": [4, 0.2, 4]}]})"));
    ThirdPersonController& cc = w.cc();
    w.Tap(KeyCode::C);
    // The capsule is resized in the motor's physics step and not at the key press, so the world
    // has to advance before the height is read.
    w.world.StepFrames(2);
    EXPECT_TRUE(cc.isCrouching);
    EXPECT_TRUE(w.animator().GetBool("IsCrouching"));
    EXPECT_FLOAT_EQ(cc.capsuleCollider()->height(), 1.8f * cc.crouchHeightFactor);
    w.Tap(KeyCode::C);
    w.world.StepFrames(2);
    EXPECT_FALSE(cc.isCrouching);
    EXPECT_FLOAT_EQ(cc.capsuleCollider()->height(), 1.8f);

    w.Tap(KeyCode::C);
    TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(2.5f);
    TouchInput::SetAxis("Vertical", 0.0f);
    w.world.StepSeconds(0.5f);
    // A precondition for the rest: within 1.5 of z = 5 the hero is at least half a metre inside
    // both edges of the ceiling.
    ASSERT_NEAR(w.position().z, 5.0f, 1.5f) << "crouch-walked under the ceiling";
    EXPECT_FALSE(cc.CanExitCrouch());
    w.Tap(KeyCode::C);
    w.world.StepFrames(2);
    EXPECT_TRUE(cc.isCrouching) << "no head room to stand";
}

// `endHeight` is the expected final y, `farthest` an exclusive upper limit on z, and `what` names
// the case in failure messages.
struct GroundCase {
    const char* what;
    const char* obstacle;
    float endHeight;
    float farthest;
};

TEST(ThirdPersonController, ClimbsStepsBelowTheStepHeightButNotSteepSlopes) {
    // Both boxes are 20 long and centred at z = 13, so their front faces stand at z = 3: the low
    // one is climbed to its top at 0.3, the high one must stop the hero short of 3. The ramp's
    // surface meets the floor just before z = 6, hence that limit. The 100 is out of reach and
    // sets no real limit.
    const GroundCase cases[] = {
        {"a 0.3 step", R"({"name": "Step", "transform": {"position": [0, 0.15, 13]},
            "components": [{"type": "BoxCollider", "size": [6, 0.3, 20]}]})",
         0.3f, 100.0f},
        {"a 0.8 ledge", R"({"name": "Step", "transform": {"position": [0, 0.4, 13]},
            "components": [{"type": "BoxCollider", "size": [6, 0.8, 20]}]})",
         0.0f, 3.0f},
        {"a 60 degree slope", R"({"name": "Ramp", "transform": {"position": [0, 0, 6], "rotation": [-60, 0, 0]},
            "components": [{"type": "BoxCollider", "size": [6, 0.2, 8]}]})",
         0.0f, 6.0f},
    };
    for (const GroundCase& c : cases) {
        HeroWorld w;
        ASSERT_TRUE(w.Load(c.obstacle)) << c.what << w.world.log().Dump();
        TouchInput::SetAxis("Vertical", 1.0f);
        w.world.StepSeconds(3.0f);
        EXPECT_NEAR(w.position().y, c.endHeight, 0.08f) << c.what;
        EXPECT_LT(w.position().z, c.farthest) << c.what;
        // Shows that the hero really walked up to the obstacle, since a hero that never moved
        // would pass the height check of the blocked cases.
        EXPECT_GT(w.position().z, 2.0f) << c.what;
        TouchInput::SetAxis("Vertical", 0.0f);
    }
}

// `lowest` and `highest` bound the health lost, both inclusive; the velocity is negative because
// falling is downward.
struct FallCase {
    float height;
    float minVerticalVelocity;
    int lowest, highest;
};

TEST(ThirdPersonController, FallsAboveBothThresholdsCostDamagePerMetre) {
    // From 10 m, 4 m above the 6 m threshold at 10 per metre, less the ground-snap margin.
    const FallCase cases[] = {{10.0f, -10.0f, 37, 40}, {5.0f, -10.0f, 0, 0}, {10.0f, -30.0f, 0, 0}};
    // The second case falls fast enough to be judged but only 5 m, under the height threshold; the
    // third falls far enough but does not reach 30 m/s. Either threshold alone must prevent the
    // damage.
    for (const FallCase& c : cases) {
        HeroWorld w;
        ASSERT_TRUE(w.Load("", engine::Vector3(0.0f, c.height, 0.0f)));
        w.cc().fallMinVerticalVelocity = c.minVerticalVelocity;
        w.world.StepSeconds(3.0f);
        ASSERT_TRUE(w.cc().isGrounded);
        const int damage = 100 - static_cast<int>(w.cc().currentHealth);
        EXPECT_GE(damage, c.lowest) << c.height << " m";
        EXPECT_LE(damage, c.highest) << c.height << " m";
    }
}

enum class Lock { Movement, Rotation, SpeedSetting, AnimationMovement };

// The four flags are the outcomes expected while `lock` is the only lock set.
struct LockCase {
    Lock lock;
    bool moves, turns, speedChanges, animatorFollows;
};

TEST(ThirdPersonController, EachLockStopsWhatItNamesAndNothingElse) {
    // Locking the speed also stops the hero, although movement itself is free: `moveSpeed` stays
    // at zero and the motor multiplies the direction by it. Locking movement still lets the speed
    // build up.
    const LockCase cases[] = {{Lock::Movement, false, true, true, true},
                              {Lock::Rotation, true, false, true, true},
                              {Lock::SpeedSetting, false, true, false, true},
                              {Lock::AnimationMovement, true, true, true, false}};
    for (const LockCase& c : cases) {
        HeroWorld w;
        ASSERT_TRUE(w.Load());
        ThirdPersonController& cc = w.cc();
        cc.lockMovement = c.lock == Lock::Movement;
        cc.lockRotation = c.lock == Lock::Rotation;
        cc.lockSetMoveSpeed = c.lock == Lock::SpeedSetting;
        cc.lockAnimMovement = c.lock == Lock::AnimationMovement;
        TouchInput::SetAxis("Horizontal", 1.0f);
        w.world.StepSeconds(1.5f);
        const int at = static_cast<int>(c.lock);
        EXPECT_EQ(w.position().x > 1.0f, c.moves) << at;
        EXPECT_EQ(w.hero()->transform()->forward().x > 0.9f, c.turns) << at;
        EXPECT_EQ(cc.moveSpeed > 1.0f, c.speedChanges) << at;
        EXPECT_EQ(w.animator().GetFloat("InputMagnitude") > 0.5f, c.animatorFollows) << at;
        TouchInput::SetAxis("Horizontal", 0.0f);
    }
}

TEST(ThirdPersonController, NonFiniteInputAndSpeedsNeverReachThePhysics) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    ThirdPersonController& cc = w.cc();
    TouchInput::SetAxis("Vertical", std::numeric_limits<float>::quiet_NaN());
    w.world.StepSeconds(1.0f);
    // The axis stays bad for a whole second, yet a count of exactly one is required, so the
    // warning must not repeat every frame.
    EXPECT_EQ(w.world.log().Count("axis 'Vertical' was set to nan, which is not finite; it reads 0"), 1)
        << "refused where it comes in: " << w.world.log().Dump();
    EXPECT_NEAR(w.position().z, 0.0f, 0.01f);
    TouchInput::SetAxis("Vertical", 0.0f);
    w.world.StepFrames(2);

    cc.freeSpeed.runningSpeed = std::numeric_limits<float>::infinity();
    TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(1.0f);
    EXPECT_EQ(w.world.log().Count("the move speed is not finite"), 1);
    // The motor refuses the infinite target and keeps the last finite speed, so the character can
    // go on moving.
    EXPECT_TRUE(std::isfinite(cc.moveSpeed));
    const engine::Vector3 p = w.position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));

    // A finite speed again, so that the check below concerns the input alone.
    cc.freeSpeed.runningSpeed = 4.0f;
    w.world.StepFrames(1);
    // Written straight to the controller, past the input component's own check. The direction is
    // passed by value, so clearing `input` does not clean it; the motor has to test both.
    cc.input = engine::Vector3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f);
    cc.MoveCharacter(cc.input);
    EXPECT_EQ(cc.input, engine::Vector3(0.0f));
    EXPECT_TRUE(std::isfinite(cc.rigidbody()->velocity().x));
}

TEST(ThirdPersonController, LockedBasicInputIgnoresTheStickButNotTheCamera) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    w.input().SetLockBasicInput(true);
    TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(1.0f);
    EXPECT_NEAR(w.position().z, 0.0f, 0.01f);
    // The press falls in a frame where the jump input is not read at all, so it is lost and not
    // kept for later.
    w.Tap(KeyCode::Space);
    EXPECT_FALSE(w.cc().isJumping);
    // Camera handling runs outside the basic lock, so a requested state still takes effect.
    w.input().ChangeCameraState("Aiming", false);
    w.world.StepFrames(1);
    EXPECT_EQ(w.camera().currentStateName(), "Aiming");

    w.input().SetLockBasicInput(false);
    // The stick is still fully forward from above; it is this lock that keeps the hero in place.
    w.input().SetLockMoveInput(true);
    w.world.StepSeconds(1.0f);
    EXPECT_NEAR(w.position().z, 0.0f, 0.01f);
    w.Tap(KeyCode::Space);
    EXPECT_TRUE(w.cc().isJumping) << "the move-input lock leaves jumping alone";
}

}  // namespace
}  // namespace third_person
