/*
 * Loads a hero into a small simulated world and checks what its motor reports and does for the
 * movement actions the hero carries. The tests mostly share one pattern: build the scene from
 * JSON, step a few frames so the components start up, write public flags by hand, then ask the
 * motor or the input. They cover the yes/no properties, immunity to damage and ragdoll, the
 * automatic landing roll, the fall height, jumping and the input lock. Each test case builds its
 * own world, so flags set for one hero do not reach the next.
 */
#include "movement/tq_third_person_motor.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "movement/tq_free_climb.h"
#include "movement/tq_free_flying.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_landing_roll.h"
#include "movement/tq_multi_jump.h"
#include "movement/tq_shooter_melee_input.h"
#include "movement/tq_swimming.h"
#include "movement/tq_third_person_controller.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games {
namespace {

using third_person::Damage;

// A hero with the add-on's controller and input on flat ground, carrying the named action
// components; `input` swaps the add-on's input for the package's.
class MotorWorld {
public:
    // Must succeed before the accessors below are used. Each action becomes a JSON fragment that
    // starts with a comma, so the joined text fits straight after the HeadTrack entry, and an
    // empty list adds nothing.
    bool Load(const std::vector<std::string>& actions, const std::string& input = "tqShooterMeleeInput") {
        std::string components;
        for (const std::string& action : actions) {
            // Only the rope action refers to another object: the Rope child, which the scene gives
            // to the hero whether or not it carries that action.
            const char* rope = action == "tqGrapplingRopeBasic" ? R"(, "springRope": {"ref": "Hero/Rope"})" : "";
            components += fmt::format(R"(, {{"type": "{}"{}}})", action, rope);
        }
        // Doubled braces are fmt's escape for literal ones; the two single pairs take the input
        // type and the action fragments. The ground box is 1 high and centred at -0.5, so its top
        // lies at y = 0, level with the bottom of the capsule (0.9 - 1.8 / 2).
        const std::string scene = fmt::format(
            R"({{"objects": [
              {{"name": "Ground", "transform": {{"position": [0, -0.5, 0]}},
                "components": [{{"type": "BoxCollider", "size": [40, 1, 40]}}]}},
              {{"name": "Hero", "tag": "Player", "layer": "Player", "components": [
                {{"type": "Rigidbody", "mass": 60, "constraints": ["FreezeRotation"]}},
                {{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8}},
                {{"type": "tqThirdPersonController"}}, {{"type": "{}"}}, {{"type": "HeadTrack"}}{}],
                "children": [{{"name": "Rope", "components": [{{"type": "LineRenderer"}}, {{"type": "tqSpringRope"}}]}}]}}]}})",
            input, components);
        return static_cast<bool>(world.LoadSceneJson(scene));
    }
    // Dereferences both lookups without a check, so it needs a loaded scene.
    tqThirdPersonController& motor() { return *hero()->GetComponent<tqThirdPersonController>(); }
    engine::GameObject* hero() { return world.Find("Hero"); }
    // T must be a component the hero was loaded with, since a missing one would be dereferenced as
    // null. The type asked for need not be spelled like the scene's: "tqFreeFlyingBasic" is
    // fetched as tqFreeFlying.
    template <class T> T& action() { return *hero()->GetComponent<T>(); }

    engine::testing::World world;
};

// Sets only the amount and the ragdoll request; the remaining fields keep the defaults of Damage.
Damage Hit(int value, bool ragdoll) {
    Damage damage;
    damage.damageValue = value;
    damage.activeRagdoll = ragdoll;
    return damage;
}

// The failure trace prints a stage as its number, from 0 for Absent to 3 for OnAction.
enum class Stage { Absent, Present, Available, OnAction };

struct PropertyCase {
    const char* action;
    Stage stage;
    // The properties that answer true; every other one answers false.
    std::vector<std::string> trueProperties;
};

// Puts the action of `kind` at `stage`; Present means carried but switched off.
void SetStage(MotorWorld& w, const std::string& kind, Stage stage) {
    // OnAction includes being available, so a case at that stage expects the availability property
    // to be true as well.
    const bool available = stage == Stage::Available || stage == Stage::OnAction;
    const bool on = stage != Stage::Absent;  // its running flags, to show availability gates them
    const bool running = stage == Stage::OnAction;
    if (kind == "tqFreeFlyingBasic") {
        auto& flying = w.action<tqFreeFlying>();
        flying.isAvailable = available;
        // Present gives isAvailable false with isOnAction true, Available gives the reverse, and
        // OnAction sets both. A motor property that read isOnAction alone would therefore answer
        // true at Present and fail that case.
        flying.isOnAction = on && (running || stage == Stage::Present);
        // The landing property reads true in the OnAction case because of this state, so it has to
        // follow isOnAction and fall back to None otherwise.
        flying.flyingState = flying.isOnAction ? FreeFlyingState::HardLanding : FreeFlyingState::None;
        // Raising these two flags does not earn their immunities here: the OnAction case expects
        // none of the escape or sprint roll properties to be true.
        flying.isFlyingEscape = flying.isFlyingSprintRoll = flying.isOnAction;
    } else if (kind == "tqGrapplingRopeBasic") {
        auto& rope = w.action<tqGrapplingRope>();
        rope.isAvailable = available;
        rope.isOnAction = rope.isOnMoveAction = running || stage == Stage::Present;
    } else if (kind == "tqLandingRoll") {
        auto& roll = w.action<tqLandingRoll>();
        roll.isAvailable = available;
        roll.isOnAction = running || stage == Stage::Present;
    } else if (kind == "tqMultiJump") {
        // The motor's list has no running property for the multi jump, so availability is all
        // there is to set.
        w.action<tqMultiJump>().isAvailable = available;
    } else if (kind == "tqFreeClimb") {
        // Climbing has no availability flag here, so Present and Available would come out the
        // same; the table leaves Available out for it, and for swimming too.
        w.action<tqFreeClimb>().dragInfo.inDrag = running;
    } else if (kind == "tqSwimming") {
        auto& swim = w.action<tqSwimming>();
        swim.inTheWater = swim.isSwimming = swim.isUnderWater = running;
    }
}

// Asks the motor every listed property and keeps the names of those that are true, in the order of
// the list. Expected names are compared as a vector, so a case must spell them the same way and
// give them in this order.
std::vector<std::string> TrueProperties(tqThirdPersonMotor& m) {
    const std::vector<std::pair<std::string, bool>> all{
        {"IsFreeFlyingAvailable", m.IsFreeFlyingAvailable()},
        {"IsFreeFlyingOnAction", m.IsFreeFlyingOnAction()},
        {"IsFreeFlyingOnLanding", m.IsFreeFlyingOnLanding()},
        {"IsGrapplingRopeAvailable", m.IsGrapplingRopeAvailable()},
        {"IsGrapplingRopeOnAction", m.IsGrapplingRopeOnAction()},
        {"IsGrapplingRopeOnMoveAction", m.IsGrapplingRopeOnMoveAction()},
        {"IsLandingRollAvailable", m.IsLandingRollAvailable()},
        {"IsLandingRollOnAction", m.IsLandingRollOnAction()},
        {"IsMultiJumpAvailable", m.IsMultiJumpAvailable()},
        {"IsVFreeClimbOnAction", m.IsVFreeClimbOnAction()},
        {"IsVSwimmingInWater", m.IsVSwimmingInWater()},
        {"IsVSwimmingOnAction", m.IsVSwimmingOnAction()},
        {"IsVSwimmingUnderWater", m.IsVSwimmingUnderWater()},
        {"IgnoreDamageLandingRoll", m.IgnoreDamageLandingRoll()},
        {"IgnoreDamageActiveRagdollLandingRoll", m.IgnoreDamageActiveRagdollLandingRoll()},
        {"IgnoreDamageFreeFlying", m.IgnoreDamageFreeFlying()},
        {"IgnoreDamageActiveRagdollFreeFlying", m.IgnoreDamageActiveRagdollFreeFlying()},
        {"IgnoreDamageFreeFlyingEscape", m.IgnoreDamageFreeFlyingEscape()},
        {"IgnoreDamageActiveRagdollFreeFlyingEscape", m.IgnoreDamageActiveRagdollFreeFlyingEscape()},
        {"IgnoreDamageFreeFlyingSprintRoll", m.IgnoreDamageFreeFlyingSprintRoll()},
        {"IgnoreDamageActiveRagdollFreeFlyingSprintRoll", m.IgnoreDamageActiveRagdollFreeFlyingSprintRoll()},
        {"IgnoreDamageGrapplingRope", m.IgnoreDamageGrapplingRope()},
        {"IgnoreDamageActiveRagdollGrapplingRope", m.IgnoreDamageActiveRagdollGrapplingRope()},
    };
    std::vector<std::string> found;
    for (const auto& [name, value] : all)
        if (value) found.push_back(name);
    return found;
}

// With the actions' default immunities: flying spares nothing by itself (its dodge and sprint
// roll last only as long as their animator states, which this hero has none of); the rope
// spares both while it pulls; the landing roll spares both.
TEST(tqThirdPersonMotor, PropertiesAndIgnoreTestsFollowEachActionsStage) {
    // The Absent rows load a hero without the component, which makes the motor answer while it has
    // no action to ask. A new motor property needs an entry in TrueProperties as well as its name
    // in the rows where it is true.
    const std::vector<PropertyCase> cases{
        {"tqFreeFlyingBasic", Stage::Absent, {}},
        {"tqFreeFlyingBasic", Stage::Present, {}},
        {"tqFreeFlyingBasic", Stage::Available, {"IsFreeFlyingAvailable"}},
        {"tqFreeFlyingBasic",
         Stage::OnAction,
         {"IsFreeFlyingAvailable", "IsFreeFlyingOnAction", "IsFreeFlyingOnLanding"}},
        {"tqGrapplingRopeBasic", Stage::Absent, {}},
        {"tqGrapplingRopeBasic", Stage::Present, {}},
        {"tqGrapplingRopeBasic", Stage::Available, {"IsGrapplingRopeAvailable"}},
        {"tqGrapplingRopeBasic",
         Stage::OnAction,
         {"IsGrapplingRopeAvailable", "IsGrapplingRopeOnAction", "IsGrapplingRopeOnMoveAction",
          "IgnoreDamageGrapplingRope", "IgnoreDamageActiveRagdollGrapplingRope"}},
        {"tqLandingRoll", Stage::Absent, {}},
        {"tqLandingRoll", Stage::Present, {}},
        {"tqLandingRoll", Stage::Available, {"IsLandingRollAvailable"}},
        {"tqLandingRoll",
         Stage::OnAction,
         {"IsLandingRollAvailable", "IsLandingRollOnAction", "IgnoreDamageLandingRoll",
          "IgnoreDamageActiveRagdollLandingRoll"}},
        {"tqMultiJump", Stage::Absent, {}},
        {"tqMultiJump", Stage::Present, {}},
        {"tqMultiJump", Stage::Available, {"IsMultiJumpAvailable"}},
        {"tqFreeClimb", Stage::Absent, {}},
        {"tqFreeClimb", Stage::Present, {}},
        {"tqFreeClimb", Stage::OnAction, {"IsVFreeClimbOnAction"}},
        {"tqSwimming", Stage::Absent, {}},
        {"tqSwimming", Stage::Present, {}},
        {"tqSwimming", Stage::OnAction, {"IsVSwimmingInWater", "IsVSwimmingOnAction", "IsVSwimmingUnderWater"}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(fmt::format("{} stage {}", c.action, static_cast<int>(c.stage)));
        MotorWorld w;
        const bool carried = c.stage != Stage::Absent;
        // An absent action is simply not put in the scene.
        ASSERT_TRUE(w.Load(carried ? std::vector<std::string>{c.action} : std::vector<std::string>{}));
        // Actions turn themselves available during the first frame, so the stage is written only
        // after that; set earlier, the flag could be overwritten.
        w.world.StepFrames(2);
        // Skipped for an absent action, because SetStage would dereference a component the hero
        // does not have.
        if (carried) SetStage(w, c.action, c.stage);
        EXPECT_EQ(TrueProperties(w.motor()), c.trueProperties);
    }
}

// Checks both sides of the change: the flag is still false right after loading, and a single frame
// is enough to raise it for all four actions.
TEST(tqThirdPersonMotor, ActionsBecomeAvailableAtTheEndOfTheFirstFrame) {
    MotorWorld w;
    ASSERT_TRUE(w.Load({"tqFreeFlyingBasic", "tqGrapplingRopeBasic", "tqLandingRoll", "tqMultiJump"}));
    EXPECT_FALSE(w.action<tqFreeFlying>().isAvailable);
    w.world.StepFrames(1);
    EXPECT_TRUE(w.motor().IsFreeFlyingAvailable());
    EXPECT_TRUE(w.motor().IsGrapplingRopeAvailable());
    EXPECT_TRUE(w.motor().IsLandingRollAvailable());
    EXPECT_TRUE(w.motor().IsMultiJumpAvailable());
}

TEST(tqThirdPersonMotor, ActionsStayUnavailableWithoutTheAddOnsInput) {
    MotorWorld w;
    ASSERT_TRUE(w.Load({"tqFreeFlyingBasic"}, "ShooterMeleeInput"));
    // One frame more than the actions need with the add-on's input, so a false answer here is not
    // merely a late one.
    w.world.StepFrames(2);
    EXPECT_FALSE(w.motor().IsFreeFlyingAvailable());
}

// One hit taken during an action. `flying` picks free flying when true and the rope when false;
// the two immunity flags are written to that action.
struct DamageCase {
    const char* what;
    bool flying;
    bool noDamage;
    bool noRagdoll;
    float healthAfter;
    bool ragdolled;
};

// Each hit is worth 10 and asks for a ragdoll, against a starting health of 100. Without the
// damage immunity 90 is left, with it 100; the ragdoll is decided separately, so a hit may hurt
// without toppling the hero, or topple him unhurt.
TEST(tqThirdPersonMotor, DamageDuringAnActionFollowsItsImmunities) {
    const std::vector<DamageCase> cases{
        {"flying, no damage but ragdoll", true, true, false, 100.0f, true},
        {"flying, neither", true, true, true, 100.0f, false},
        {"flying, hurt and ragdoll", true, false, false, 90.0f, true},
        {"rope pulling, hurt without ragdoll", false, false, true, 90.0f, false},
        {"rope pulling, neither", false, true, true, 100.0f, false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        MotorWorld w;
        ASSERT_TRUE(w.Load({"tqFreeFlyingBasic", "tqGrapplingRopeBasic"}));
        // Both actions are carried and available by now, and only the one under test is then set
        // running.
        w.world.StepFrames(2);
        if (c.flying) {
            auto& flying = w.action<tqFreeFlying>();
            flying.isOnAction = true;
            flying.noDamageOnAction = c.noDamage;
            flying.noRagdollOnAction = c.noRagdoll;
        } else {
            auto& rope = w.action<tqGrapplingRope>();
            // The rope's immunity holds while it pulls, so the move flag is raised along with the
            // general one.
            rope.isOnAction = rope.isOnMoveAction = true;
            rope.noDamageOnAction = c.noDamage;
            rope.noRagdollOnAction = c.noRagdoll;
        }
        int ragdolls = 0;
        // Has to be subscribed before the hit to hear its event. The check asks only whether the
        // event came, not how often.
        w.motor().onActiveRagdoll.Subscribe([&](const Damage&) { ++ragdolls; });
        w.motor().TakeDamage(Hit(10, true));
        EXPECT_FLOAT_EQ(w.motor().currentHealth, c.healthAfter);
        EXPECT_EQ(ragdolls > 0, c.ragdolled);
    }
}

// The hero carries no action, so no immunity can be what stops the hit; a plain subtraction would
// leave -10.
TEST(tqThirdPersonMotor, ADeadHeroTakesNoMoreDamage) {
    MotorWorld w;
    ASSERT_TRUE(w.Load({}));
    w.world.StepFrames(2);
    w.motor().currentHealth = 0.0f;
    w.motor().TakeDamage(Hit(10, false));
    EXPECT_FLOAT_EQ(w.motor().currentHealth, 0.0f);
}

// Both runs fall at the same speed and differ only in the distance to the ground: at 2 the roll
// must start without any key press, at 3 it must not.
TEST(tqThirdPersonMotor, AirControlRollsByItselfWithinReachOfTheGround) {
    for (const auto& [distance, rolls] : std::vector<std::pair<float, bool>>{{2.0f, true}, {3.0f, false}}) {
        SCOPED_TRACE(distance);
        MotorWorld w;
        ASSERT_TRUE(w.Load({"tqLandingRoll"}));
        w.world.StepFrames(2);
        tqThirdPersonMotor& m = w.motor();
        // The hero really stands on the ground, so the fall is written by hand. AirControl is then
        // called directly, with no frame stepped in between, so that these values are the ones it
        // sees.
        m.isGrounded = false;
        m.verticalVelocity = -12.0f;
        m.groundDistance = distance;
        m.AirControl();
        EXPECT_EQ(w.action<tqLandingRoll>().isOnAction, rolls);
    }
}

// A recorded height of 30 would make a long drop for a hero standing near 0. In the hard landing
// state AirControl has to bring the record down to his present height, which leaves no drop to
// count. Only the state is set, not isOnAction.
TEST(tqThirdPersonMotor, AHardLandingOfFreeFlyingNeverCountsAsAFall) {
    MotorWorld w;
    ASSERT_TRUE(w.Load({"tqFreeFlyingBasic"}));
    w.world.StepFrames(2);
    auto& flying = w.action<tqFreeFlying>();
    flying.flyingState = FreeFlyingState::HardLanding;
    tqThirdPersonMotor& m = w.motor();
    m.heightReached = 30.0f;
    m.isGrounded = false;
    m.AirControl();
    EXPECT_FLOAT_EQ(m.heightReached, w.hero()->transform()->position().y);
}

// The same key press is tried with and without the multi jump. Without it the basic jump must
// start; with it the motor's own isJumping must stay false.
TEST(tqThirdPersonInput, JumpingBelongsToTheMultiJumpOnceTheHeroCarriesOne) {
    for (const bool multiJump : {false, true}) {
        SCOPED_TRACE(multiJump);
        MotorWorld w;
        ASSERT_TRUE(w.Load(multiJump ? std::vector<std::string>{"tqMultiJump"} : std::vector<std::string>{}));
        w.world.StepFrames(3);
        // Pressed before the step so that this one frame sees the key down.
        platform::TouchInput::PressKey(platform::KeyCode::Space);
        w.world.StepFrames(1);
        // The keyboard state is reached through static calls rather than through the world, so the
        // key is let go before the next run builds its hero.
        platform::TouchInput::ReleaseKey(platform::KeyCode::Space);
        EXPECT_EQ(w.motor().isJumping, !multiJump);
    }
}

// While free flying is on, a request to unlock is refused and the lock stays.
TEST(tqThirdPersonInput, FreeFlyingKeepsItsHoldOnTheBasicInput) {
    MotorWorld w;
    ASSERT_TRUE(w.Load({"tqFreeFlyingBasic"}));
    w.world.StepFrames(2);
    auto& input = w.action<tqShooterMeleeInput>();
    input.SetLockBasicInput(true);
    w.action<tqFreeFlying>().isOnAction = true;
    input.SetLockBasicInput(false);
    EXPECT_TRUE(input.lockInput);
    w.action<tqFreeFlying>().isOnAction = false;
    // The refused unlock is not relied on to take effect later; once flying has ended it is asked
    // for again.
    input.SetLockBasicInput(false);
    EXPECT_FALSE(input.lockInput);
}

}  // namespace
}  // namespace com::quillon::games
