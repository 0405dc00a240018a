/*
 * Runs abilities in a simulated arena and checks how long preparing lasts, what ends it early and
 * what the bar and text show. An ability is started either directly through Activate or by
 * pressing the trigger key, then the world is stepped to moments just before and after an expected
 * change. Results are read mostly from the controller's diagnostic log, whose wording the tests
 * match, and from the ability's recorded seconds. The bar tests build on the same fixture and add
 * a slider and a text to the controller.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/schedule/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

class PreparingTest : public testing::AbilityArena {
protected:
    // Presses the trigger key; whether the controller's watcher fired the ability on it.
    bool Press(const QOR_Ability& Ability) {
        // Emptied so that an activation from an earlier press is not taken for this one. The key
        // stays down afterwards; a test that needs it up must release it.
        activations.clear();
        TouchInput::PressKey(KeyCode::Alpha1);
        world.StepFrames(1);
        return Activated(Ability.name);
    }

    // Counts log lines containing Text anywhere, with case respected, so "Preparing" does not
    // match "Preparation interrupted".
    int Diagnostics(const std::string& Text) const {
        int count = 0;
        for (const std::string& line : controller->diagnosticLog)
            if (line.find(Text) != std::string::npos) ++count;
        return count;
    }

    // Starts the ability without the trigger key, so it does not suit tests of the hold rule.
    bool Fire(QOR_Ability& Ability) { return Ability.Activate(hero, true, false, false, false); }

    // Looks for the entry logged once the ability goes on past preparing; Fire returning true only
    // means that the activation began.
    bool Fired() const { return Diagnostics("Activating Ability Blast") > 0; }
};

struct PrepareCase {
    float prepareTime;
    float globalAdjustment;
    bool ignoreGlobal;
    float seconds;
};

TEST_F(PreparingTest, PreparesForItsTimeScaledByTheGlobalAdjustment) {
    // From a global value of 100, an adjustment of -50 halves 2.0 s to 1.0 s and +100 doubles 1.0
    // s to 2.0 s. The second case ignores the adjustment and keeps its full 2.0 s.
    const std::vector<PrepareCase> cases = {{2.0f, -50.0f, false, 1.0f},
                                            {2.0f, -50.0f, true, 2.0f},
                                            {0.5f, 0.0f, false, 0.5f},
                                            {1.0f, 100.0f, false, 2.0f}};
    for (const PrepareCase& c : cases) {
        // Set back for every case, as the adjustment is applied on top of the current value and
        // would otherwise build up.
        controller->globalAbilityPrepareTimeAdjustment = 100.0f;
        hero->AdjustAbilityGlobalPrepareTime(c.globalAdjustment);
        controller->diagnosticLog.clear();
        auto ability = Add([&](QOR_Ability& a) {
            a.prepareTime = c.prepareTime;
            a.ignoreGlobalPrepareTimeAdjustments = c.ignoreGlobal;
        });
        ASSERT_TRUE(Fire(*ability));
        // Stops 0.05 s short of the expected end; the next step goes 0.05 s beyond it, so firing
        // must fall inside that window.
        world.StepSeconds(c.seconds - 0.05f);
        EXPECT_FALSE(Fired()) << c.prepareTime << " at " << c.globalAdjustment;
        world.StepSeconds(0.1f);
        EXPECT_TRUE(Fired()) << c.prepareTime << " at " << c.globalAdjustment;
        EXPECT_NEAR(ability->GetCurrentAbilitySecondsPrepared(), c.seconds, 0.04f);
        EXPECT_EQ(Diagnostics("Preparing to activate Blast"), 1);
        EXPECT_EQ(Diagnostics("Blast was preparing for: "), 1);
        world.StepSeconds(0.5f);
        controller->Abilities.clear();
    }
}

TEST_F(PreparingTest, NoPrepareTimePassesStraightThrough) {
    auto ability = Add();
    ASSERT_TRUE(Fire(*ability));
    world.StepFrames(2);
    EXPECT_TRUE(Fired());
    // Preparing returns before its first log entry, and the seconds prepared are never written,
    // which is why zero can be compared exactly.
    EXPECT_EQ(Diagnostics("Preparing"), 0);
    EXPECT_EQ(ability->GetCurrentAbilitySecondsPrepared(), 0.0f);
}

// Charging: with the hold rule, preparing lasts as long as the trigger stays held.
TEST_F(PreparingTest, HoldingTheTriggerChargesUntilItIsLetGo) {
    // With a prepare time of 1.0 s, holding for 3.0 s charges for all of it. Releasing at 0.5 s
    // gives 0.6: the check at 0.2 falls within the grace time, the one at 0.4 finds the key down
    // and the one at 0.6 finds it up.
    const std::vector<std::pair<float, float>> cases = {{3.0f, 3.0f}, {0.5f, 0.6f}};
    for (const auto& [held, prepared] : cases) {
        controller->Abilities.clear();
        auto ability = Add([](QOR_Ability& a) {
            a.prepareTime = 1.0f;
            a.prepareTriggerHoldRequied = true;
        });
        ASSERT_TRUE(Press(*ability));
        world.StepSeconds(held);
        TouchInput::ReleaseKey(KeyCode::Alpha1);
        // Longer than one preparing step, so the release is certain to have been noticed.
        world.StepSeconds(0.3f);
        EXPECT_NEAR(ability->GetCurrentAbilitySecondsPrepared(), prepared, 0.05f) << held;
        EXPECT_FALSE(ability->AbilityActivationInterrupted()) << "letting go ends charging, it does not cancel";
        world.StepSeconds(1.0f);
    }
}

TEST_F(PreparingTest, AHitInterruptsPreparingWithinAStepAndNothingIsPaid) {
    for (const bool shrugsOffHits : {false, true}) {
        controller->Abilities.clear();
        controller->diagnosticLog.clear();
        controller->currentMana(500.0f);
        auto ability = Add([&](QOR_Ability& a) {
            a.prepareTime = 2.0f;
            a.manaCost = 50.0f;
            a.hitPreventionWontInterruptActivation = shrugsOffHits;
        });
        ASSERT_TRUE(Fire(*ability));
        world.StepSeconds(0.5f);
        controller->ActivateHitInterruptsAbilityActivation();
        // Just over one step: the hit lands at 0.5 s, between the checks at 0.4 and 0.6, and must
        // be logged by 0.71.
        world.StepSeconds(0.21f);
        EXPECT_EQ(Diagnostics("Preparation interrupted Blast will not activate"), shrugsOffHits ? 0 : 1);
        world.StepSeconds(2.0f);
        EXPECT_EQ(Fired(), shrugsOffHits);
        // The cost of 50 comes off the 500 only when the ability fires.
        EXPECT_EQ(hero->manaValue(), shrugsOffHits ? 450.0f : 500.0f);
        EXPECT_TRUE(ability->isPrimed()) << "an interrupted ability starts no cooldown";
    }
}

TEST_F(PreparingTest, MovingTooFarInterruptsPreparing) {
    auto ability = Add([](QOR_Ability& a) {
        a.prepareTime = 2.0f;
        a.moveInteruptPreparation = true;
        a.distanceInteruptPreparation = 1.0f;
    });
    ASSERT_TRUE(Fire(*ability));
    world.StepSeconds(0.5f);
    world.Find("Hero")->transform()->SetPosition({0.9f, 0.0f, 0.0f});
    // Covers the check at about 0.6 s, which has to see the hero at 0.9 and let preparing go on.
    // The move to 1.5 is then caught by the check at about 0.8 s.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(ability->AbilityActivationInterrupted()) << "0.9 is not too far";
    world.Find("Hero")->transform()->SetPosition({1.5f, 0.0f, 0.0f});
    world.StepSeconds(0.21f);
    EXPECT_TRUE(ability->AbilityActivationInterrupted());
    world.StepSeconds(2.0f);
    EXPECT_FALSE(Fired());
}

class PreparationBarTest : public PreparingTest {
protected:
    void SetUp() override {
        // The base set-up must come first, because the lines below use its world and controller.
        PreparingTest::SetUp();
        bar = engine::Instantiate(*world.Find("Spark"))->AddComponent<engine::Slider>();
        text = engine::Instantiate(*world.Find("Spark"))->AddComponent<engine::Text>();
        controller->preparingAbilityGUIBar.Slider(bar);
        controller->preparingAbilityGUIText.Text(text);
    }

    engine::Slider* bar = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(PreparationBarTest, FillsOverThePrepareTimeAndLingersHalfASecond) {
    auto ability = Add([](QOR_Ability& a) {
        a.prepareTime = 1.0f;
        a.showPrepareTimeOnGUI = true;
    });
    ASSERT_TRUE(Fire(*ability));
    // Checked without stepping the world: the bar's routine runs up to its first wait inside the
    // activation, so text and bar show at once.
    EXPECT_EQ(text->text, "Blast");
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    world.StepSeconds(0.5f);
    EXPECT_NEAR(bar->value(), 50.0f, 4.0f);
    // Brings the time to 1.05 s, when the bar is full. It still shows at 1.45 s and is gone by
    // 1.65 s, since the linger ends at about 1.5 s.
    world.StepSeconds(0.55f);
    EXPECT_EQ(bar->value(), 100.0f);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

TEST_F(PreparationBarTest, WaitsJustShortOfFullWhileTheTriggerIsHeld) {
    auto ability = Add([](QOR_Ability& a) {
        a.prepareTime = 1.0f;
        a.prepareTriggerHoldRequied = true;
        a.showPrepareTimeOnGUI = true;
    });
    ASSERT_TRUE(Press(*ability));
    // Twice the prepare time, so the bar would long be full and hidden without the hold.
    world.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(bar->value(), 99.99f);
    TouchInput::ReleaseKey(KeyCode::Alpha1);
    // Outlasts the half-second linger that starts once the release is seen.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(PreparationBarTest, AnInterruptionIsShownOnTheText) {
    auto ability = Add([](QOR_Ability& a) {
        a.prepareTime = 2.0f;
        a.showPrepareTimeOnGUI = true;
    });
    ASSERT_TRUE(Fire(*ability));
    world.StepSeconds(0.5f);
    ability->InterruptAbilityActivation(hero, false);
    // Shorter than a preparing step: the bar's routine checks for the interruption at every fixed
    // update, so the text changes without waiting for the preparing loop.
    world.StepSeconds(0.1f);
    EXPECT_EQ(text->text, "Activation interrupted!!");
    world.StepSeconds(0.5f);
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

}  // namespace
}  // namespace QORToolkit
