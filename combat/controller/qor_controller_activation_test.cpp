/*
 * Runs a controller built from a small JSON scene through taps, direct calls and stepped time, and
 * checks when activation is permitted, refused, interrupted or unlocked. The fixture subscribes to
 * the activation event and collects ability names in one string, so a test can compare what fired
 * and in which order. Time moves only when a test steps the world, so timed rules are checked just
 * before and just after their limit. Some queries also change state, such as dropping finished
 * entries or resetting an expired adjustment, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_controller_test_scene.h"
#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;

// Bolt and Nova share a key; Beam has its own. Bolt prepares for half a second.
constexpr const char* kArena = R"({"name": "Arena", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_Controller", "allowAbilitiesToRandomlySwapPositions": false,
    "Abilities": [
      {"name": "Bolt", "abilityID": 1, "abilityType": "RayCast", "key": "Alpha1", "prepareTime": 0.5, "abilityCombo": true},
      {"name": "Nova", "abilityID": 2, "abilityType": "RayCast", "key": "Alpha1", "abilityCombo": true},
      {"name": "Beam", "abilityID": 3, "abilityType": "RayCast", "key": "Alpha2", "enableAfterEvent": true, "abilityEnabled": false,
       "enableAfterAbilityIDsActivated": [1]}]}]},
  {"name": "Blade"}]})";

// Each activation appends the ability's name and a semicolon. SetUp does not clear that string, so
// a test that calls SetUp again keeps the earlier text.
class ControllerActivationTest : public testing::ControllerScene {
protected:
    ControllerActivationTest() : ControllerScene(kArena) {}

    void SetUp() override {
        ControllerScene::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on to use the controller after a failed scene load.
        if (HasFatalFailure()) return;
        controller->onAbilityActivation.Subscribe([this](std::string name, int) { activations += name + ";"; });
        for (const AbilityPtr& ability : controller->CurrentAbilities()) ability->abilityActivationRaiseEvent = true;
    }

    std::string activations;
};

TEST_F(ControllerActivationTest, OfTwoAbilitiesOnOneKeyTheFirstInTheListFires) {
    // With combos off, Nova is not held back by a combo lock, so its refusal on the first tap
    // comes from Bolt still activating.
    for (const AbilityPtr& ability : controller->CurrentAbilities()) ability->abilityCombo = false;
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(activations, "Bolt;") << "Nova is refused while Bolt activates";
    EXPECT_TRUE(hero->activatingAbility());
    world.StepSeconds(3.0f);
    // Bolt must have finished before the second tap, or Nova would be refused for the same reason
    // as before.
    ASSERT_FALSE(hero->activatingAbility());
    controller->FindAbility(1)->abilityEnabled = false;
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(activations, "Bolt;Nova;");
}

TEST_F(ControllerActivationTest, PermitFollowsEachTestInOrder) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer, so a row can reach
        // its scene only through the controller argument.
        void (*set)(QOR_Controller&);
        bool permitted;
    };
    const Case cases[] = {
        {"fresh", [](QOR_Controller&) {}, true},
        {"switched off", [](QOR_Controller& c) { c.DisableAbilityActivation(); }, false},
        {"temporarily locked", [](QOR_Controller& c) { c.TemporarilyDisableAbilityActivation(5.0f); }, false},
        {"toggle holds it", [](QOR_Controller& c) { c.toggledAbilityRestrictsAbilityActivation = true; }, false},
        {"idle, input leaves idle", [](QOR_Controller& c) { c.inIdleMode = true; }, true},
        {"idle, input keeps idle",
         [](QOR_Controller& c) { c.inIdleMode = true, c.deactiveIdleModeOnAbilityInput = false; }, false},
        {"activating", [](QOR_Controller& c) { c.AddToActivatingAbilities(c.FindAbility(3)); }, false},
    };
    for (const Case& each : cases) {
        // Starting each row from a new scene keeps one row's state, such as the five-second lock,
        // from deciding the next row's result.
        SetUp();
        each.set(*controller);
        EXPECT_EQ(hero->abilityActivationPermitted(), each.permitted) << each.what;
    }
}

// The adjusted interval is 0.4 + 1.0 = 1.4 s. At 1.2 s it still blocks; after another 0.3 s, 1.5 s
// have passed and it has run out.
TEST_F(ControllerActivationTest, TemporaryIntervalAdjustmentLastsUntilTheIntervalIsFoundElapsed) {
    hero->TemporarilyAdjustAbilityActivationInterval(1.0f);
    // Setting the time by hand starts the interval without firing an ability, so no activation
    // state gets in the way.
    controller->timeOfLastAbilityActivation = engine::Time::time;
    world.StepSeconds(1.2f);
    EXPECT_TRUE(controller->AbilitiesBlockedByActivationInterval()) << "0.4 + 1 s";

    // A hand-made activating entry makes the permit check refuse before it reaches the interval
    // test. The adjustment therefore survives, although its 1.4 s have passed.
    controller->AddToActivatingAbilities(controller->FindAbility(3));
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hero->abilityActivationPermitted());
    EXPECT_EQ(controller->tempAbilityActivationIntervalAdjustment, 1.0f) << "the activating test answered first";

    controller->RemoveFromActivatingAbilities(controller->FindAbility(3));
    // This query does the reset itself: it finds the interval elapsed and puts the adjustment back
    // to zero while answering.
    EXPECT_TRUE(hero->abilityActivationPermitted());
    EXPECT_EQ(controller->tempAbilityActivationIntervalAdjustment, 0.0f);
    controller->timeOfLastAbilityActivation = 0.0f;
    EXPECT_FALSE(controller->AbilitiesBlockedByActivationInterval()) << "no activation yet";
}

TEST_F(ControllerActivationTest, AShortLockNeverEndsALongerOneNorADeliberateSwitchOff) {
    // The longer lock comes first. If the second call simply replaced it, activation would be
    // permitted again after 1 s and the check at 2 s would fail.
    hero->TemporarilyDisableAbilityActivation(3.0f);
    hero->TemporarilyDisableAbilityActivation(1.0f);
    world.StepSeconds(2.0f);
    EXPECT_FALSE(hero->abilityActivationPermitted());
    world.StepSeconds(1.1f);
    EXPECT_TRUE(hero->abilityActivationPermitted());

    hero->ToggleAbilityActivation(false);
    hero->TemporarilyDisableAbilityActivation(1.0f);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(hero->abilityActivationPermitted()) << "the lock's end does not switch activation on";
}

TEST_F(ControllerActivationTest, FinishedMeleeEntriesArePrunedAndHoldBlockingOffFor07Seconds) {
    engine::GameObject* blade = world.Find("Blade");
    const AbilityPtr bolt = controller->FindAbility(1);
    hero->AddToActiveMeleeAbilities(bolt, blade);
    hero->AddToActiveMeleeAbilities(controller->FindAbility(2), blade);
    EXPECT_TRUE(hero->activatingAbility());
    EXPECT_TRUE(hero->IsActivatingAbility(bolt));
    // Asking for removal does not drop the entry while the blade is active; the entry ends once
    // its object is inactive.
    hero->RemoveFromActiveMeleeAbilities(bolt, 1);
    EXPECT_TRUE(hero->IsActivatingAbility(bolt)) << "its object is still active";

    blade->SetActive(false);
    // The query prunes as it answers. Bolt and Nova share the blade, so a single call has to drop
    // both entries. The checks that follow, at 0.6 s and 0.8 s, lie on either side of the 0.7 s
    // hold.
    EXPECT_FALSE(hero->activatingAbility()) << "both finished entries go in one check";
    EXPECT_TRUE(controller->weaponBlockingDisabled);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(controller->weaponBlockingDisabled);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(controller->weaponBlockingDisabled);
}

TEST_F(ControllerActivationTest, HitRestrictionRunsForTheLongestDurationFromTheLatestHit) {
    struct Case {
        float duration;
        float restrictedFor;
    };
    // The restriction lasts for the longer of the requested duration and 1.5 s: a request for 0.5
    // s holds for 1.5 s, while 3.0 s stays 3.0 s. Each row checks 0.1 s before and 0.1 s after
    // that end.
    for (const Case& each : {Case{0.5f, 1.5f}, Case{3.0f, 3.0f}}) {
        SetUp();
        controller->enableDiagnosticLogging = true;
        hero->HitRestrictAbilityActivation(each.duration);
        world.StepSeconds(each.restrictedFor - 0.1f);
        EXPECT_TRUE(hero->abilityActivationHitRestricted()) << each.duration;
        world.StepSeconds(0.2f);
        EXPECT_FALSE(hero->abilityActivationHitRestricted()) << each.duration;
        // This has to be a fatal check, because the next line indexes the second entry.
        ASSERT_EQ(controller->diagnosticLog.size(), 2u);
        EXPECT_NE(controller->diagnosticLog[1].find(": Hit preventing casting has now been turned off for: Hero"),
                  std::string::npos);
    }

    // The scene of the last row is reused here, its restriction having just ended. A second hit at
    // 1 s must not add a further 3 s, so the restriction is over at 3.1 s.
    hero->HitRestrictAbilityActivation(3.0f);
    world.StepSeconds(1.0f);
    hero->HitRestrictAbilityActivation();
    world.StepSeconds(2.1f);
    EXPECT_FALSE(hero->abilityActivationHitRestricted()) << "a shorter hit never stretches a longer one";
    // The second of these hits lands 1 s after the first. The check comes 2 s after the first,
    // past its 1.5 s, so only a restart explains that the restriction still holds.
    hero->HitRestrictAbilityActivation();
    world.StepSeconds(1.0f);
    hero->HitRestrictAbilityActivation();
    world.StepSeconds(1.0f);
    EXPECT_TRUE(hero->abilityActivationHitRestricted()) << "each hit restarts it";

    // The hits above are still restricting and have filled the log, so the switched-off case needs
    // a new scene.
    SetUp();
    controller->enableDiagnosticLogging = true;
    controller->hitsPreventCasting = false;
    hero->HitRestrictAbilityActivation();
    EXPECT_FALSE(hero->abilityActivationHitRestricted());
    EXPECT_TRUE(controller->diagnosticLog.empty());
}

TEST_F(ControllerActivationTest, InterruptsReachActivatingAbilitiesAndClearTheKeyHistory) {
    controller->recordedKeyInputHistory = {KeyCode::Alpha1};
    Tap(KeyCode::Alpha1);
    ASSERT_TRUE(hero->activatingAbility());
    hero->HitInterruptAbilityActivation();
    EXPECT_TRUE(hero->AbilityActivationCurrentlyInterrupted());
    EXPECT_TRUE(controller->recordedKeyInputHistory.empty());
    // Bolt prepares for 0.5 s, so at 0.25 s it would normally still be activating. Its end here
    // comes from the interrupt.
    world.StepSeconds(0.25f);
    EXPECT_FALSE(hero->activatingAbility()) << "the preparation notices it within a step";
}

TEST_F(ControllerActivationTest, AbilitiesWaitingOnAnEventAreEnabledByIt) {
    controller->enableDiagnosticLogging = true;
    // Beam lists only ability 1 as its trigger, so an event from ability 2 neither enables it nor
    // writes to the log.
    hero->EnableOriginatorsAbilitiesAfterEvent(2, AbilityEvent::Activation);
    EXPECT_FALSE(hero->IsAbilityEnabled(3));
    EXPECT_TRUE(controller->diagnosticLog.empty());
    Tap(KeyCode::Alpha1);
    // The activation event follows Bolt's preparation of 0.5 s, so the step must be longer than
    // that.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(hero->IsAbilityEnabled(3)) << "Bolt's activation enables Beam";
    const auto& log = controller->diagnosticLog;
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.ends_with(": Beam enabled due to after event ability: Activation");
    }));
}

TEST_F(ControllerActivationTest, OnlyThreeOrMoreAbilitiesOnOneTriggerSwapPlaces) {
    for (const AbilityPtr& ability : controller->CurrentAbilities()) ability->randomlySwapAbilityPosition = true;
    const auto order = [&] {
        std::string names;
        // Passing false keeps disabled abilities in the list; otherwise Beam, which starts
        // disabled, would be missing from the compared order.
        for (const std::string& name : hero->GetAllAbilityNames(false)) names += name;
        return names;
    };
    for (int i = 0; i < 20; ++i) controller->RandomlySwapAbilityPositions();
    EXPECT_EQ(order(), "BoltNovaBeam") << "one candidate is not enough";

    controller->FindAbility(3)->key = KeyCode::Alpha1;
    controller->FindAbility(3)->abilityEnabled = true;
    bool swapped = false;
    // The loop stops at the first changed order, since a later swap could restore the original
    // one.
    for (int i = 0; i < 20 && !swapped; ++i) {
        controller->RandomlySwapAbilityPositions();
        swapped = order() != "BoltNovaBeam";
    }
    EXPECT_TRUE(swapped);
}

// A result of -1 covers several cases: the next ability is still locked, the chain has ended, or
// the ID is unknown. The last-in-chain query answers true for abilities outside a chain and for
// unknown IDs.
TEST_F(ControllerActivationTest, ComboChainQueries) {
    EXPECT_EQ(hero->GetAbilityNextAvaliableComboID(1, false), -1) << "Nova waits for Bolt to land";
    controller->FindAbility(1)->SetComboLock(nullptr);
    EXPECT_EQ(hero->GetAbilityNextAvaliableComboID(1, false), 2);
    EXPECT_EQ(hero->GetAbilityNextAvaliableComboID("Nova", false), -1) << "the chain ends at Nova";
    EXPECT_FALSE(hero->IsAbilityLastInComboChain(1));
    EXPECT_TRUE(hero->IsAbilityLastInComboChain("Nova"));
    EXPECT_TRUE(hero->IsAbilityLastInComboChain(3)) << "not in a chain";
    EXPECT_EQ(hero->GetAbilityNextAvaliableComboID(99, false), -1);
    EXPECT_TRUE(hero->IsAbilityLastInComboChain(99));
}

TEST_F(ControllerActivationTest, OperationsByIdAndByNameAndTheirNeutralResults) {
    EXPECT_EQ(hero->GetAllAbilityNames(true), (std::vector<std::string>{"Bolt", "Nova"}));
    EXPECT_EQ(hero->GetAbilityKey("Nova"), hero->GetAbilityKey(2));
    EXPECT_EQ(hero->GetAbilityKey("Nobody"), "");
    EXPECT_FALSE(hero->IsAbilityEnabled("Nobody"));
    EXPECT_FALSE(hero->IsAbilityPrimed(99));
    EXPECT_TRUE(hero->GetAbilityDetails(99).empty());
    EXPECT_TRUE(hero->GetAbilitiesEffects("Nobody").empty());
    controller->FindAbility(2)->effects = {std::make_shared<Effect>()};
    // Comparing vectors of shared pointers compares the pointers, so this passes only if both hold
    // the same Effect object.
    EXPECT_EQ(hero->GetAbilitiesEffects(2), controller->FindAbility(2)->effects) << "the list itself";
    // These three calls have no result to check; they must simply do nothing for an ability that
    // does not exist.
    hero->AdjustAbilityAmmo(99, 5);
    hero->TriggerAbility(99);
    hero->DisableAbility("Nobody");

    hero->ToggleAbilityEnableState("Beam");
    EXPECT_TRUE(hero->IsAbilityEnabled("Beam"));
    hero->ToggleAbilityEnableState(3);
    EXPECT_FALSE(hero->IsAbilityEnabled(3));
    // Giving Nova Bolt's ID shows that the name overload does not look the ability up again by ID,
    // which could toggle Bolt instead.
    controller->FindAbility("Nova")->abilityID = 1;
    hero->ToggleAbilityEnableState("Nova");
    EXPECT_FALSE(controller->FindAbility("Nova")->abilityEnabled) << "the named one, though Bolt shares its ID";
    EXPECT_TRUE(controller->FindAbility("Bolt")->abilityEnabled);
    // The ID is restored so that the toggle by ID 2 finds Nova and enables it again.
    controller->FindAbility("Nova")->abilityID = 2;
    hero->ToggleAbilityEnableState(2);
    hero->EnableAbilityForDuration(3, 1.0f);
    EXPECT_TRUE(hero->IsAbilityEnabled(3));
    world.StepSeconds(1.1f);
    EXPECT_FALSE(hero->IsAbilityEnabled(3));

    // Beam is disabled when triggered, and no time passes before it is enabled, so the single
    // frame's check sees both.
    hero->TriggerAbility("Beam");
    hero->EnableAbility(3);
    world.StepFrames(1);
    EXPECT_EQ(activations, "Beam;") << "a triggered ability fires on its next check";
    hero->DeleteAbility("Beam");
    EXPECT_EQ(hero->FindAbility(3), nullptr);
}

TEST_F(ControllerActivationTest, PercentAdjustmentsKeepAboveZero) {
    struct Case {
        float adjustment;
        float reads;
    };
    // Adjustments are added to a base of 100. With -150 the sum is below zero and reads 0.1, with
    // 50 it reads 150, and with -100 the sum is exactly zero and reads as the unadjusted 100.
    for (const Case& each : {Case{-150.0f, 0.1f}, Case{-100.0f, 100.0f}, Case{50.0f, 150.0f}}) {
        SetUp();
        hero->AdjustAbilityGlobalCooldown(each.adjustment);
        EXPECT_FLOAT_EQ(hero->GetAbilityGlobalCooldownAdjustment(), each.reads) << each.adjustment;
        hero->AdjustAbilityGlobalPrepareTime(each.adjustment);
        EXPECT_FLOAT_EQ(hero->GetAbilityGlobalPrepareTimeAdjustment(), each.reads) << each.adjustment;
    }
}

}  // namespace
}  // namespace QORToolkit
