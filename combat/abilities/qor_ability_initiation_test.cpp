/*
 * Checks when an initiated ability fires, what it costs at that moment, and how speed settings
 * shorten or stretch the wait. The tests activate an ability, step a simulated world by set
 * amounts of time and read the outcome from the hero's mana, the controller's diagnostic log or
 * the Animator's speed. The first fixture takes its world and hero from a shared arena. The second
 * writes its own JSON assets and scene, so that the hero has an Animator with a looping state.
 * Times are probed on both sides of the expected moment, so changing a delay or a speed usually
 * means changing the steps too.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_disable_movement_components.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

class InitiationTest : public testing::AbilityArena {
protected:
    // The result tells whether the activation was accepted, not whether the ability has fired.
    // With a delay the firing comes later, so tests pair this with Fired().
    bool Fire(QOR_Ability& Ability) { return Ability.Activate(hero, true, false, false, false); }

    // Counts matching lines, not matches: a line that holds Text twice counts once.
    int Diagnostics(const std::string& Text) const {
        int count = 0;
        for (const std::string& line : controller->diagnosticLog)
            if (line.find(Text) != std::string::npos) ++count;
        return count;
    }

    // Depends on the ability being called Blast. The log keeps its lines, so this stays true after
    // a first firing until the log is cleared.
    bool Fired() const { return Diagnostics("Activating Ability Blast") > 0; }
};

// ---------------------------------------------------------------- the speed rule

struct SpeedCase {
    // Speeds are percentages with 100 as normal. This one is set on the ability itself.
    float baseSpeed;
    // Added to the character's 100, so 100 here means 200 % and -50 means 50 %.
    float globalAdjustment;
    float seconds;
    float expected;
};

TEST_F(InitiationTest, TimesFollowTheAbilitysAndTheCharactersSpeed) {
    // Both speeds divide the time: 2.0 s at 200 % and a character at 100 + 100 gives 2.0 / 2 / 2 =
    // 0.5 s. A base speed of 0 leaves the time as it is, and a time of 0 stays 0.
    const std::vector<SpeedCase> cases = {{100.0f, 0.0f, 2.5f, 2.5f},   {200.0f, 0.0f, 2.5f, 1.25f},
                                          {50.0f, 0.0f, 2.5f, 5.0f},    {100.0f, 100.0f, 2.5f, 1.25f},
                                          {200.0f, 100.0f, 2.0f, 0.5f}, {0.0f, 0.0f, 2.5f, 2.5f},
                                          {200.0f, 0.0f, 0.0f, 0.0f}};
    for (const SpeedCase& c : cases) {
        // Adjustments add up on the controller. Without this reset the 100 from the fourth row
        // would still count in the fifth, giving 300 instead of 200.
        controller->globalAbilityInitiationSpeedAdjustment = 100.0f;
        hero->AdjustAbilityGlobalInitiationSpeedAdjustment(c.globalAdjustment);
        auto ability = Add([&](QOR_Ability& a) { a.abilityInitiatingBaseSpeedAdjustment = c.baseSpeed; });
        EXPECT_FLOAT_EQ(ability->ModifyTimeByInitiatingAdjustments(hero, c.seconds), c.expected)
            << c.baseSpeed << " and " << c.globalAdjustment;
    }
}

TEST_F(InitiationTest, AStatThatDividesBy0LeavesTheSpeedAlone) {
    auto ability = Add([](QOR_Ability& a) {
        // The character has no Haste, so the divisor is 0. The speed must stay at 100 and a time
        // of 2.0 s must come back unchanged.
        a.modifyAbilityInitiatingBaseSpeedByStat = true;
        a.abilityInitiatingBaseSpeedStatModification.statName = "Haste";
        a.abilityInitiatingBaseSpeedStatModification.percentageValue = 100.0f;
        a.abilityInitiatingBaseSpeedStatModification.arithmeticOperator = Effect::ArithmeticOperators::Divide;
    });
    EXPECT_EQ(ability->GetAbilityInitiatingBaseSpeedAdjustment(hero), 100.0f) << "no Haste stat reads 0";
    EXPECT_EQ(ability->ModifyTimeByInitiatingAdjustments(hero, 2.0f), 2.0f);
}

// ---------------------------------------------------------------- the firing moment

struct DelayCase {
    float delay;
    float baseSpeed;
    float globalAdjustment;
    bool ignoreGlobal;
    // Seconds from activation to firing, with the speeds already worked in.
    float firesAfter;
};

TEST_F(InitiationTest, FiresAfterTheAdjustedDelayAndPaysThen) {
    // In the last row the character's 50 % doubles 1.0 s to 2.0 s although
    // ignoreGlobalInitiatingSpeedAdjustments is set: that flag does not lift the adjustment from
    // this delay.
    const std::vector<DelayCase> cases = {{0.25f, 100.0f, 0.0f, false, 0.25f},
                                          {2.5f, 100.0f, 0.0f, false, 2.5f},
                                          {2.5f, 200.0f, 0.0f, false, 1.25f},
                                          {1.0f, 100.0f, -50.0f, true, 2.0f}};
    for (const DelayCase& c : cases) {
        controller->Abilities.clear();
        // Fired() searches the whole log, so a line left by the row before would make the check
        // ahead of the firing moment fail.
        controller->diagnosticLog.clear();
        controller->globalAbilityInitiationSpeedAdjustment = 100.0f;
        hero->AdjustAbilityGlobalInitiationSpeedAdjustment(c.globalAdjustment);
        controller->currentMana(500.0f);
        auto ability = Add([&](QOR_Ability& a) {
            a.delayBetweenInitiatingAndProjectile = c.delay;
            a.abilityInitiatingBaseSpeedAdjustment = c.baseSpeed;
            a.ignoreGlobalInitiatingSpeedAdjustments = c.ignoreGlobal;
            a.manaCost = 10.0f;
        });
        ASSERT_TRUE(Fire(*ability));
        // The firing is boxed in from both sides. For an expected 0.25 s, nothing may have
        // happened at 0.2 s and the mana must be gone at 0.3 s.
        world.StepSeconds(c.firesAfter - 0.05f);
        EXPECT_EQ(hero->manaValue(), 500.0f) << c.delay << " at " << c.baseSpeed;
        EXPECT_FALSE(Fired());
        world.StepSeconds(0.1f);
        EXPECT_EQ(hero->manaValue(), 490.0f) << c.delay << " at " << c.baseSpeed;
        EXPECT_TRUE(Fired());
        // Gives this row's run time to end before the same hero activates the next ability.
        world.StepSeconds(0.5f);
    }
}

TEST_F(InitiationTest, AnInterruptionDuringTheDelayPaysNothingAndStartsNoCooldown) {
    auto ability = Add([](QOR_Ability& a) {
        a.delayBetweenInitiatingAndProjectile = 2.5f;
        a.manaCost = 10.0f;
    });
    ASSERT_TRUE(Fire(*ability));
    world.StepSeconds(1.5f);
    hero->InterruptAbilityActivation();
    // 1.5 s and 1.1 s make 2.6 s, past the 2.5 s delay, so an uninterrupted run would have fired
    // by now.
    world.StepSeconds(1.1f);
    EXPECT_EQ(hero->manaValue(), 500.0f);
    EXPECT_FALSE(Fired());
    EXPECT_TRUE(ability->isPrimed());
    EXPECT_TRUE(controller->activatingAbilities.empty()) << "the run still finished";
}

// Mana spent elsewhere while the ability waited to fire is not spent twice.
TEST_F(InitiationTest, CostsAreCheckedAgainWhenFiring) {
    auto ability = Add([](QOR_Ability& a) {
        a.delayBetweenInitiatingAndProjectile = 1.0f;
        a.manaCost = 300.0f;
    });
    // Accepted because 500 mana covers the 300 at this point. The second check, at firing, finds
    // only 100.
    ASSERT_TRUE(Fire(*ability));
    world.StepSeconds(0.5f);
    hero->AdjustMana(-400.0f);
    world.StepSeconds(1.0f);
    // The failed check takes nothing: 500 - 400 leaves 100.
    EXPECT_EQ(hero->manaValue(), 100.0f);
    EXPECT_FALSE(Fired());
    EXPECT_EQ(Diagnostics("Not enough mana to use Blast"), 1);
    EXPECT_TRUE(ability->AbilityActivationInterrupted());
}

TEST_F(InitiationTest, WaitsForTheConfirmingKey) {
    auto ability = Add([](QOR_Ability& a) { a.waitForKeyBeforeInitiating = true; });
    ASSERT_TRUE(Fire(*ability));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Fired());
    // The key stays down for a few frames so that the waiting run can see it, and is released so
    // that it does not stay pressed for later tests.
    TouchInput::PressKey(KeyCode::Return);
    world.StepFrames(3);
    TouchInput::ReleaseKey(KeyCode::Return);
    EXPECT_TRUE(Fired());
}

TEST_F(InitiationTest, FiringAtAnAnimationPercentageWithoutAnAnimatorFiresAtOnce) {
    auto ability = Add([](QOR_Ability& a) {
        a.intiatingProjectileDelayType = QOR_Ability::AbilityInitiationDelayType::AtAnimationPercentage;
        a.initiatingProjectileDelayAnimationPercentage = 60.0f;
    });
    ASSERT_TRUE(Fire(*ability));
    // No world step comes before this check: with no animator to reach 60 %, the wait is skipped
    // within the activation itself.
    EXPECT_TRUE(Fired());
}

// ---------------------------------------------------------------- aesthetics on an animated hero

class AnimatedInitiationTest : public ::testing::Test {
protected:
    // The asset files must exist before the scene loads, since the scene names the Hero controller
    // and that names IdleClip. If loading fails, the fatal assertion ends the set-up and the test
    // body is not run.
    void SetUp() override {
        dir.Write("resources/Hero.json", R"({"type": "AnimatorController", "parameters": [],
            "layers": [{"states": [{"name": "Idle", "motion": "IdleClip", "loop": true}]}]})");
        dir.Write("resources/IdleClip.json", R"({"type": "AnimationClip", "length": 1.0, "loop": true})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(R"({"name": "Arena", "objects": [{"name": "Hero", "components": [
            {"type": "Animator", "runtimeAnimatorController": {"asset": "Hero"}},
            {"type": "QOR_Controller", "enableDiagnosticLogging": true}, {"type": "QOR_StateManager"}]}]})"));
        controller = world->Find("Hero")->GetComponent<QOR_Controller>();
        animator = world->Find("Hero")->GetComponent<engine::Animator>();
        hero = QOR_Utilities::GetStaticQOREntity(world->Find("Hero"));
        world->StepFrames(1);
    }

    std::shared_ptr<QOR_Ability> Add(const std::function<void(QOR_Ability&)>& SetUp) {
        auto ability = std::make_shared<QOR_Ability>();
        ability->name = "Blast";
        ability->manaCost = 10.0f;
        // Runs after the defaults, so a test can override the name and the cost.
        SetUp(*ability);
        controller->Abilities.push_back(ability);
        return ability;
    }

    // A 0.5 s "Attack" initiation played at twice the speed.
    std::shared_ptr<QOR_Ability> AddDoubleSpeedAttack() {
        return Add([](QOR_Ability& a) {
            a.useInitiatingAesthetics = true;
            a.initiatingAnimatorParameter = "Attack";
            a.initiatingAnimatorDuration = 0.5f;
            a.abilityInitiatingBaseSpeedAdjustment = 200.0f;
        });
    }

    // Declared before the world so that it is destroyed after it: the files outlive the world that
    // reads them.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    QOR_Controller* controller = nullptr;
    engine::Animator* animator = nullptr;
    EntityPtr hero;
};

// The countdown of 0.5 s at double speed takes 0.25 s (0.2 then 0.05); 0.1 s later the
// animator plays at normal speed again.
TEST_F(AnimatedInitiationTest, TheAnimatorPlaysAtTheInitiationSpeedForTheAdjustedCountdown) {
    auto ability = AddDoubleSpeedAttack();
    ASSERT_TRUE(ability->Activate(hero, true, false, false, false));
    EXPECT_EQ(animator->speed, 2.0f);
    world->StepSeconds(0.3f);
    EXPECT_EQ(animator->speed, 2.0f);
    world->StepSeconds(0.1f);
    EXPECT_EQ(animator->speed, 1.0f);
}

TEST_F(AnimatedInitiationTest, AHitStopHoldsTheCountdown) {
    auto ability = AddDoubleSpeedAttack();
    ASSERT_TRUE(ability->Activate(hero, true, false, false, false));
    world->StepSeconds(0.1f);
    ability->hitStopCurrentlyActive = true;
    // The hold lasts from 0.1 s to 0.55 s, beyond the 0.35 s at which an undisturbed run would
    // have reset the speed.
    world->StepSeconds(0.45f);
    ability->hitStopCurrentlyActive = false;
    EXPECT_EQ(animator->speed, 2.0f) << "without the hit stop it would be back to 1 by now";
    world->StepSeconds(0.7f);
    EXPECT_EQ(animator->speed, 1.0f);
}

// Without a hold time of its own the hero is held for the animations and 0.07 s more.
TEST_F(AnimatedInitiationTest, HoldsTheHeroForTheAnimationsWithoutAHoldTime) {
    auto ability = Add([](QOR_Ability& a) {
        a.useInitiatingAesthetics = true;
        a.initiatingAnimatorParameter = "Attack";
        a.initiatingAnimatorDuration = 0.5f;
        a.stopMovementOnInitiate = true;
        a.stopMovementOnInitiateDuration = 0.0f;
    });
    ASSERT_TRUE(ability->Activate(hero, true, false, false, false));
    // Looks the component up on each call, because it may not exist yet. A missing one and a
    // disabled one both count as not held.
    auto held = [&] {
        auto* stop = world->Find("Hero")->GetComponent<QOR_DisableMovementComponents>();
        return stop && stop->enabled;
    };
    EXPECT_TRUE(held());
    world->StepSeconds(0.5f);
    // 0.5 s lies before the release at 0.57 s, and the next check at 0.65 s lies after it.
    EXPECT_TRUE(held());
    world->StepSeconds(0.15f);
    EXPECT_FALSE(held());
}

// A looping state's progress wraps below 100 %: a mark of 100 fires once it has played
// through from where the wait began, however long it looped before.
TEST_F(AnimatedInitiationTest, AMarkOf100FiresWhenTheClipHasPlayedThrough) {
    auto ability = Add([](QOR_Ability& a) {
        a.intiatingProjectileDelayType = QOR_Ability::AbilityInitiationDelayType::AtAnimationPercentage;
        a.initiatingProjectileDelayAnimationPercentage = 100.0f;
    });
    // Leaves the 1 s clip about 30 % into its third loop. Half a second later it is near 80 %, and
    // then it wraps to 0 without ever reading 100.
    world->StepSeconds(2.3f);
    ASSERT_TRUE(ability->Activate(hero, true, false, false, false));
    world->StepSeconds(0.5f);
    EXPECT_EQ(hero->manaValue(), 500.0f);
    world->StepSeconds(1.0f);
    EXPECT_EQ(hero->manaValue(), 490.0f);
}

}  // namespace
}  // namespace QORToolkit
