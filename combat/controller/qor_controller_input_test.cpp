/*
 * Drives a controller with simulated key presses and checks the combo recorder, the cancel input
 * and idle mode. The fixture loads a scene with one hero and one target, then steps the world so
 * that each press is seen for a single frame. Results are read from the controller, from the
 * hero's recorded history and from the log text on screen. Timing matters throughout, because the
 * history expires, Charge takes two seconds to prepare and the idle key acts after a delay.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

// Trio is a combo of three keys, Duo of two; Charge prepares for two seconds. A dummy stands
// in range to be targeted. The idle key waits a second.
constexpr const char* kDojo = R"({"name": "Dojo", "objects": [
  {"name": "Canvas", "children": [{"name": "LogText", "components": [{"type": "Text"}]}]},
  {"name": "Hero", "components": [{"type": "QOR_Controller", "allowAbilitiesToRandomlySwapPositions": false,
    "logDiagnosticToConsole": true, "logReadyToCastAgain": true, "idleToggleDelay": 1, "abilityLogMaxLines": 20,
    "abilityLogGUIText": {"refVal": {"ref": "Canvas/LogText"}},
    "Abilities": [
      {"name": "Trio", "abilityID": 1, "abilityType": "RayCast", "triggerType": "InputCombo",
       "keyInputCombo": ["Alpha1", "Alpha2", "Alpha3"]},
      {"name": "Duo", "abilityID": 2, "abilityType": "RayCast", "triggerType": "InputCombo",
       "keyInputCombo": ["Alpha2", "Alpha1"]},
      {"name": "Charge", "abilityID": 3, "abilityType": "RayCast", "key": "C", "prepareTime": 2}]}]},
  {"name": "Dummy", "transform": {"position": [0, 0, 3]}, "components": [{"type": "QOR_StateManager"}]}]})";

class ControllerInputTest : public ::testing::Test {
protected:
    // The first frame starts the components, so the controller and its entity are fetched after
    // it. The extra second lets the start-up finish before keys are pressed.
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kDojo));
        world.StepFrames(1);
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        world.StepSeconds(1.0f);
    }

    // The key is released only after the frame has run, so the controller sees it go down. Two
    // calls in a row act on two successive frames.
    void Press(KeyCode Key) {
        TouchInput::PressKey(Key);
        world.StepFrames(1);
        TouchInput::ReleaseKey(Key);
    }

    // Puts a space after each name, the last one included, so expected strings end in a space.
    std::string History() {
        std::string keys;
        for (KeyCode key : hero->GetRecordedKeyInputHistory()) keys += platform::KeyCodeName(key) + " ";
        return keys;
    }

    // The routine runs at once up to its first wait, so a test can check effects that precede any
    // wait without stepping the world.
    void Run(engine::Routine Routine) { controller->StartCoroutine(std::move(Routine)); }

    std::string ScreenLog() { return world.Find("Canvas/LogText")->GetComponent<engine::Text>()->text; }

    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    EntityPtr hero;
};

TEST_F(ControllerInputTest, ComboKeysAreGatheredOnceAndBoundTheHistory) {
    EXPECT_EQ(controller->abilityInputComboKeys, (std::vector<KeyCode>{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3}));
    EXPECT_EQ(controller->abilityLongestInputCombo, 3);
    // Trio shrinks to one key, which leaves Duo's two as the longest combo in the list, yet the
    // bound stays at 3. The presses below depend on that.
    controller->FindAbility(1)->keyInputCombo = {KeyCode::Alpha4};
    controller->GenerateListOfAbilityInputComboKeys();
    EXPECT_EQ(controller->abilityLongestInputCombo, 3) << "never lowered";

    Press(KeyCode::Alpha2);
    world.StepSeconds(0.2f);
    Press(KeyCode::Alpha4);
    EXPECT_EQ(History(), "Alpha2 Alpha4 ");
    EXPECT_TRUE(world.log().Contains("Current Tracked Input History: Alpha2 > Alpha4"));
    // Alpha1 is the third key and fills the history, so the Alpha2 after it clears the history and
    // is recorded alone.
    Press(KeyCode::Alpha1);
    Press(KeyCode::Alpha2);
    EXPECT_EQ(History(), "Alpha2 ") << "a fourth key leaves only itself";
    Press(KeyCode::C);
    EXPECT_EQ(History(), "Alpha2 ") << "not a combo key";
}

// The interval counts from the latest key: Alpha2 arrives 0.4 seconds after Alpha1, in time, and
// restarts it. Alpha1 and Alpha2 are just the start of Trio, so no cast clears the history before
// it expires.
TEST_F(ControllerInputTest, AComboExpiresHalfASecondAfterItsLastKey) {
    Press(KeyCode::Alpha1);
    world.StepSeconds(0.4f);
    Press(KeyCode::Alpha2);
    EXPECT_EQ(History(), "Alpha1 Alpha2 ");
    world.StepSeconds(0.5f);
    EXPECT_EQ(History(), "");
    Press(KeyCode::Alpha3);
    EXPECT_EQ(History(), "Alpha3 ");
}

TEST_F(ControllerInputTest, TheTypedComboCastsItsAbility) {
    std::string cast;
    controller->onAbilityActivation.Subscribe([&](std::string name, int) { cast += name + ";"; });
    // The abilities are told to raise the activation event, which is how the test learns what was
    // cast.
    for (const AbilityPtr& ability : controller->CurrentAbilities()) ability->abilityActivationRaiseEvent = true;
    Press(KeyCode::Alpha2);
    Press(KeyCode::Alpha1);
    EXPECT_EQ(cast, "Duo;");
    EXPECT_EQ(History(), "") << "a typed combo fires once";
    // The wait gives a leftover history the chance to fire Duo a second time, which would add to
    // the string.
    world.StepSeconds(1.0f);
    EXPECT_EQ(cast, "Duo;");
}

// With nothing activating, one Escape ends the pick and drops the target. During Charge's
// preparation it interrupts the ability and the target stays.
TEST_F(ControllerInputTest, CancelAbandonsAPickAndDropsTheTargetsButOnlyInterruptsAnActivation) {
    engine::GameObject* dummy = world.Find("Dummy");
    ASSERT_TRUE(controller->SetTarget(dummy, false, true, true));
    controller->waitingOnNewTarget = controller->softTargetOverride = true;
    Press(KeyCode::Escape);
    EXPECT_FALSE(controller->WaitingForNewTarget());
    EXPECT_FALSE(controller->softTargetOverride);
    EXPECT_EQ(controller->GetCurrentTarget(), nullptr);

    ASSERT_TRUE(controller->SetTarget(dummy, false, true, true));
    Press(KeyCode::C);
    ASSERT_TRUE(controller->IsActivatingAbility());
    Press(KeyCode::Escape);
    EXPECT_TRUE(controller->FindAbility(3)->AbilityActivationInterrupted());
    // Half a second is well short of the two-second preparation, so an activation that is over by
    // now ended through the interrupt.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(controller->IsActivatingAbility()) << "well before the two seconds";
    EXPECT_EQ(controller->GetCurrentTarget(), dummy);

    controller->inputCancelEnabled = false;
    EXPECT_FALSE(controller->CancelTriggered());
    controller->inputCancelEnabled = true;
    controller->enableAI = true;
    // The key is held down while CancelTriggered is asked directly, so the refusal comes from the
    // AI setting and not from a missing press.
    TouchInput::PressKey(KeyCode::Escape);
    world.StepFrames(1);
    EXPECT_FALSE(controller->CancelTriggered()) << "an AI kept from system triggers";
    TouchInput::ReleaseKey(KeyCode::Escape);
}

// The first press starts the one-second delay and the second comes halfway through it, while the
// busy flag is set. At one and a half seconds there must be one switch and one log line.
TEST_F(ControllerInputTest, TwoIdlePressesWithinTheDelaySwitchOnceAndTheKeyBringsItBack) {
    Press(KeyCode::End);
    world.StepSeconds(0.5f);
    Press(KeyCode::End);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(controller->inIdleMode);
    EXPECT_EQ(ScreenLog(), "Switching into Idle stance\n");
    Press(KeyCode::C);
    EXPECT_TRUE(controller->IsActivatingAbility());
    EXPECT_FALSE(controller->inIdleMode) << "an activation switches idle mode off at once";
    EXPECT_EQ(ScreenLog(), "Switching into Idle stance\nSwitching out of Idle stance\n");
    Press(KeyCode::End);
    // Slightly longer than the one-second delay, so the hero is idle again before the direct calls
    // below.
    world.StepSeconds(1.1f);
    Run(controller->ToggleIdleMode(true, true));
    EXPECT_TRUE(controller->inIdleMode) << "already idle: nothing";
    // An instant switch changes the mode before its first wait, so the result can be checked
    // without stepping a frame.
    Run(controller->ToggleIdleMode(false, true));
    EXPECT_FALSE(controller->inIdleMode);
}

}  // namespace
}  // namespace QORToolkit
