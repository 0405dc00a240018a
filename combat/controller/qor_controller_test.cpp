/*
 * Runs the controller component inside a simulated world and checks what a player or another
 * system would notice. Most tests load the small arena scene through the fixture, write the
 * controller's public fields directly, then call one step or advance frames and seconds. Results
 * are read back through the hero's facade, the UI texts, the world's log or the controller's own
 * fields. Many expected values rest on defaults that the scene text leaves unset, such as a
 * maximum of 500 mana and 3 mana regained a second. The last test loads a named scene instead and
 * follows one cast from key press to damage.
 */
#include "combat/controller/qor_controller.h"

#include <gtest/gtest.h>

#include "combat/controller/qor_controller_test_scene.h"

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

// The hero has its mana shown, an indicator template and every timer switched on.
constexpr const char* kArena = R"({"name": "Arena", "objects": [
  {"name": "Canvas", "children": [{"name": "ManaText", "components": [{"type": "Text"}]},
                                  {"name": "LogText", "components": [{"type": "Text"}]}]},
  {"name": "Marker", "active": false},
  {"name": "Hero", "components": [{"type": "QOR_Controller", "targetSelectType": "Mouse", "targetSelectInterval": 1,
    "autoTargetSelect": true, "autoTargetInterval": 1, "selectedTargetIndicator": {"refVal": {"ref": "Marker"}},
    "ManaGUIList": [{"manaText": {"refVal": {"ref": "Canvas/ManaText"}}}],
    "abilityLogGUIText": {"refVal": {"ref": "Canvas/LogText"}},
    "Abilities": [{"name": "Bolt", "abilityID": 1, "key": "Alpha1", "manaCost": 50, "abilityType": "RayCast"}]}]},
  {"name": "Kit", "components": [{"type": "QOR_Controller", "manaIntergrationType": "CharacterKit2"}]}]})";

// GoogleTest builds a new fixture object for each test, so the world, the controller and the hero
// facade start afresh and fields changed in one test don't carry over to the next.
class ControllerTest : public testing::ControllerScene {
protected:
    ControllerTest() : ControllerScene(kArena) {}

    // The named calls of the whole scene: the hero's, as the kit's are cancelled first.
    std::size_t HeroTimers() {
        // The cancelling is repeated on every call because a reload of all entities in between may
        // have armed the kit's timers again.
        world.Find("Kit")->GetComponent<QOR_Controller>()->CancelInvoke();
        return world.engine().invokes().count();
    }

    int ObjectsNamed(const std::string& name) {
        int count = 0;
        // Inactive objects have to be included, since a parked indicator is inactive and is still
        // expected to be counted.
        for (engine::GameObject* object : engine::LiveObjects(true)) count += object->name == name;
        return count;
    }
};

TEST_F(ControllerTest, StartUpRunsEachTimerOnceHoweverOftenItRuns) {
    // Nine is the number of names in the loop at the end of this test; a timer added to start-up
    // changes both.
    EXPECT_EQ(HeroTimers(), 9u);
    controller->enabled = false;
    EXPECT_EQ(HeroTimers(), 0u) << "disabling cancels every timer";
    controller->enabled = true;
    // Enabling, this reload and the reload of all entities each run the start-up again. If they
    // stacked their timers, the count would exceed 9.
    controller->Reload();
    QOR_Utilities::ReloadAllQOREntities();
    EXPECT_EQ(HeroTimers(), 9u);
    for (const char* timer : {"RegenMana", "RegenBlockDurability", "TargetSelectHandler", "AutoTargetHandler",
                              "RandomlySwapAbilityPositions", "AutoCastHandler", "AINavigationWanderHandler",
                              "AINavigationHandler", "AINavigationNewTargetInterval"})
        EXPECT_TRUE(controller->IsInvoking(timer)) << timer;
}

TEST_F(ControllerTest, ReEnablingAfterADisableMidWayFindsNothingBusyOrLocked) {
    // These flags are normally cleared by whatever set them. Setting them by hand imitates work
    // cut off halfway, with nothing left running to clear them.
    controller->weaponBeingToggled = controller->idleModeBeingToggled = controller->autoWeaponBlock = true;
    // Thirty seconds far outlast the single frame stepped below, so the restrictions can't have
    // expired by themselves when they are checked.
    hero->TemporarilyDisableAbilityActivation(30.0f);
    hero->HitRestrictAbilityActivation(30.0f);
    hero->PreventWeaponParryForDuration(30.0f);
    controller->enabled = false;
    EXPECT_FALSE(controller->canActivateAbilities);
    world.StepFrames(1);
    controller->enabled = true;
    EXPECT_TRUE(hero->abilityActivationPermitted());
    EXPECT_FALSE(hero->abilityActivationHitRestricted());
    EXPECT_FALSE(controller->weaponBeingToggled || controller->idleModeBeingToggled || controller->autoWeaponBlock);
    EXPECT_FALSE(controller->weaponParryingDisabled);
}

TEST_F(ControllerTest, TimeScale0FreezesFrameStepsAndTimers) {
    // One second holds one regeneration tick, so 400 + 3 gives 403, and the display follows on a
    // frame step.
    controller->manaQOR = 400.0f;
    world.StepSeconds(1.0f);
    EXPECT_EQ(hero->manaValue(), 403.0f);
    EXPECT_EQ(world.Find("Canvas/ManaText")->GetComponent<engine::Text>()->text, "403/500");
    engine::Time::timeScale = 0.0f;
    // Mana drops to 100 while the scale is 0. Without a tick it stays 100, and the text still
    // reads 403 because the frame steps that refresh it are held back too.
    controller->manaQOR = 100.0f;
    world.StepSeconds(3.0f);
    EXPECT_EQ(hero->manaValue(), 100.0f);
    EXPECT_EQ(world.Find("Canvas/ManaText")->GetComponent<engine::Text>()->text, "403/500") << "no display update";
    // Restoring the scale also shows that the timer survived the freeze: one more second gives 100
    // + 3 = 103. The scale sits on Time, not on the fixture, so a test that changes it puts it
    // back.
    engine::Time::timeScale = 1.0f;
    world.StepSeconds(1.0f);
    EXPECT_EQ(hero->manaValue(), 103.0f);
}

TEST_F(ControllerTest, APeriodOf0RunsOnceAFrameAndStillStopsAtTimeScale0) {
    // The interval is changed before the component is disabled and enabled again, because enabling
    // is what arms the timers with their periods.
    controller->abilityRandomPositionSwapInterval = 0.0f;
    controller->enabled = false;
    controller->enabled = true;
    world.StepSeconds(1.1f);
    EXPECT_TRUE(controller->IsInvoking("RandomlySwapAbilityPositions"));
    EXPECT_FALSE(world.log().Contains("repeat period"));
    world.StepFrames(5);
    EXPECT_EQ(HeroTimers(), 9u) << "re-armed, never stacked";
    engine::Time::timeScale = 0.0f;
    // A call that re-arms itself every frame could be lost when frames pass at scale 0. It must
    // still be pending after them, or it would not resume with the scale.
    world.StepFrames(3);
    EXPECT_TRUE(controller->IsInvoking("RandomlySwapAbilityPositions"));
    engine::Time::timeScale = 1.0f;
}

TEST_F(ControllerTest, DisablingHidesIndicatorsStopsRoutinesAndSwitchesActivationOff) {
    engine::GameObject* indicator = controller->targetIndicator.get();
    ASSERT_NE(indicator, nullptr);
    // Shown by hand, as it is parked inactive after start-up and disabling would otherwise have
    // nothing to hide.
    indicator->SetActive(true);
    controller->StartCoroutine(controller->PreventWeaponBlockingForDuration(5.0f));
    controller->enabled = false;
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FALSE(controller->canActivateAbilities);
    // The routine would lift the block ban after 5 seconds. Waiting 5.5 and still finding the flag
    // set shows that it did not run on after the disable.
    world.StepSeconds(5.5f);
    EXPECT_TRUE(controller->weaponBlockingDisabled) << "the routine was stopped";
}

TEST_F(ControllerTest, PoolsMakeNamedParkedIndicatorsAndReloadLeavesNoneBehind) {
    engine::GameObject* indicator = controller->targetIndicator.get();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->name, "Hero_QOR_TargetIndicator");
    EXPECT_FALSE(indicator->activeSelf()) << "parked in the pool";
    EXPECT_EQ(indicator->transform()->parent(), QOR_Utilities::qorPool()->transform());
    EXPECT_EQ(controller->targetIndicatorSoft.get(), nullptr) << "no template, no indicator";
    ASSERT_NE(controller->abilityRangeIndicatorObj.get(), nullptr) << "made from its resource";
    EXPECT_FALSE(controller->abilityRangeIndicatorObj->activeSelf()) << "parked until an ability shows it";
    EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 0) << "and no message";
    controller->Reload();
    controller->Reload();
    // The count is taken after a frame has passed, so it reflects what remains of the earlier
    // indicators and not the moment right after the reload.
    world.StepFrames(1);
    EXPECT_EQ(ObjectsNamed("Hero_QOR_TargetIndicator"), 1);
    // Switching pooling off stops new indicators from being made, yet the call must still remove
    // those of the earlier run, hence 0 and not 1.
    controller->enablePooling = false;
    controller->CreatePools();
    world.StepFrames(1);
    EXPECT_EQ(ObjectsNamed("Hero_QOR_TargetIndicator"), 0) << "existing ones are still cleared";
}

TEST_F(ControllerTest, RunTimeListsAreBuiltFromTheAuthoredOnesOnFirstRead) {
    EXPECT_EQ(controller->CurrentAbilities().size(), 1u);
    // Identity is compared, not content: both lists hold the same record, so a change made through
    // one is seen through the other.
    EXPECT_EQ(controller->CurrentAbilities()[0], controller->Abilities[0]) << "the authored record itself";
    auto kit = world.Find("Kit")->GetComponent<QOR_Controller>();
    EXPECT_TRUE(kit->CurrentAbilities().empty());
    // The kit has no abilities and no weapons, so these frames run the frame steps over empty
    // run-time lists.
    world.StepFrames(3);

    auto sword = std::make_shared<QOR_Controller::Weapon>();
    sword->weaponID = 7;
    controller->Weapons = {sword};
    // Emptying the run-time list makes the next read build it again from the authored weapons. The
    // look-up by ID below can find the sword only through that rebuild.
    controller->_currentWeapons.clear();
    EXPECT_EQ(controller->FindWeapon(7), sword);
    // Only the ID is written here, so the getter has to resolve it to the record. Setting a null
    // weapon resets the ID to -1, which stands for nothing equipped.
    controller->currentEquippedWeaponID = 7;
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword);
    controller->CurrentEquippedWeapon(nullptr);
    EXPECT_EQ(controller->currentEquippedWeaponID, -1);
    EXPECT_EQ(hero->currentEquippedWeapon(), nullptr);
}

TEST_F(ControllerTest, ManaRegeneratesOnceASecondWithinItsMaximum) {
    struct Case {
        float current, maximum, regen, afterTick;
    };
    // In order: 498 + 3 is cut to the maximum of 500; 450 is pulled down to a maximum of 400; a
    // maximum of 0 leaves 0; no regeneration leaves 100 alone; and -5 is raised to 0 even without
    // regeneration. Clamping therefore applies on every tick, not just when mana is added.
    const Case cases[] = {
        {498.0f, 500.0f, 3.0f, 500.0f}, {450.0f, 400.0f, 3.0f, 400.0f}, {50.0f, 0.0f, 3.0f, 0.0f},
        {100.0f, 500.0f, 0.0f, 100.0f}, {-5.0f, 500.0f, 0.0f, 0.0f},
    };
    for (const Case& each : cases) {
        controller->manaQOR = each.current;
        controller->maxMana = each.maximum;
        controller->manaRegenPerSecond = each.regen;
        // Called directly, so no time passes and the timer adds no tick of its own between the
        // cases.
        controller->RegenMana();
        EXPECT_EQ(hero->manaValue(), each.afterTick) << each.current << " of " << each.maximum;
    }
    controller->maxMana = 500.0f;
    controller->manaRegenPerSecond = 3.0f;
    controller->manaQOR = 10.0f;
    // The two steps straddle the one-second mark: after 0.9 nothing has been added, and after 1.1
    // in total exactly one tick has, giving 13 and not 16.
    world.StepSeconds(0.9f);
    EXPECT_EQ(hero->manaValue(), 10.0f);
    world.StepSeconds(0.2f);
    EXPECT_EQ(hero->manaValue(), 13.0f);
}

TEST_F(ControllerTest, ManaRefillsOnEnableAndShortManaRefusesTheCast) {
    controller->manaQOR = 20.0f;
    controller->enabled = false;
    controller->enabled = true;
    EXPECT_EQ(hero->manaValue(), 500.0f);
    // Refilling on enable is on by default, which is why the first half ends at 500. With it off,
    // the 20 survives the same disable and enable.
    controller->fullManaOnEnable = false;
    controller->manaQOR = 20.0f;
    controller->enabled = false;
    controller->enabled = true;
    EXPECT_EQ(hero->manaValue(), 20.0f);

    // Mana stands at 20 and Bolt costs 50, so the key press is refused. The message appears
    // because this switch is on.
    controller->logNoMana = true;
    platform::TouchInput::PressKey(platform::KeyCode::Alpha1);
    world.StepFrames(1);
    platform::TouchInput::ReleaseKey(platform::KeyCode::Alpha1);
    EXPECT_FALSE(hero->activatingAbility());
    EXPECT_EQ(world.Find("Canvas/LogText")->GetComponent<engine::Text>()->text, "Not enough mana to use Bolt\n");
}

TEST_F(ControllerTest, BlockDurabilityRestsWhileTheWeaponBlocks) {
    auto shield = std::make_shared<QOR_Controller::Weapon>();
    controller->CurrentWeapons({shield});
    controller->CurrentEquippedWeapon(shield);
    // The flag is set directly, without going through a real block, so only its effect on
    // regeneration is measured.
    shield->isWeaponBlocking = true;
    controller->blockDurabilityQOR = 100.0f;
    controller->RegenBlockDurability();
    EXPECT_EQ(hero->blockDurability(), 100.0f);
    // With this switch off, regeneration no longer waits for the block to end, and the next tick
    // adds 10 to the 100.
    controller->blockDurabilityRegenWhenNotBlocking = false;
    controller->RegenBlockDurability();
    EXPECT_EQ(hero->blockDurability(), 110.0f);
}

TEST_F(ControllerTest, ManaDisplaysShowTheWholeManaAndTheMaximumAsItIs) {
    auto& display = controller->ManaGUIList[0];
    engine::Text* text = display.manaText.Get();
    // Current mana is cut to a whole number, not rounded: 37.9 shows as 37, never 38. The maximum
    // keeps its fraction.
    controller->manaQOR = 37.9f;
    world.StepFrames(1);
    EXPECT_EQ(text->text, "37/500");
    controller->maxMana = 312.5f;
    world.StepFrames(1);
    EXPECT_EQ(text->text, "37/312.5");

    // The selection switch must be on for this check. Hiding acts on the text's whole object and
    // not on the component alone.
    display.onlyShowTextWhenSelected = true;
    hero->ShowManaGUI(false);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    hero->ShowManaGUI(true);
    EXPECT_TRUE(text->gameObject()->activeSelf());
}

TEST_F(ControllerTest, ManaAndBlockDurabilityAdjustments) {
    hero->AdjustMana(-600.0f);
    EXPECT_EQ(hero->manaValue(), 0.0f) << "never below 0";
    hero->AdjustMana(700.0f);
    EXPECT_EQ(hero->manaValue(), 700.0f) << "no upper bound here";
    hero->AdjustManaRegen(-5.0f);
    EXPECT_EQ(hero->manaRegenValue(), 0.0f);
    hero->AdjustMaxMana(-100.0f, false);
    EXPECT_EQ(hero->maxManaValue(), 400.0f);
    // The true raises the current value along with the maximum, so 500 becomes 550.
    hero->AdjustMaxBlockDurability(50.0f, true);
    EXPECT_EQ(hero->blockDurability(), 550.0f);
    hero->AdjustBlockDurability(-1000.0f);
    EXPECT_EQ(hero->blockDurability(), 0.0f);
}

TEST_F(ControllerTest, ManaHeldByAnOutsideFrameworkReadsItsStub) {
    auto kit = QOR_Utilities::GetStaticQOREntity(world.Find("Kit"));
    // The counts below are exact, and start-up may already have logged the same messages.
    world.log().Clear();
    EXPECT_EQ(kit->manaValue(), 1.0f);
    kit->AdjustMana(50.0f);
    EXPECT_EQ(kit->manaValue(), 1.0f) << "the stub keeps nothing";
    EXPECT_EQ(world.log().Count("Character Kit 2 Stats Integration is not correctly setup."), 3);
    EXPECT_EQ(world.log().Count("Character Kit Stats Integration is not correctly setup."), 1);
}

TEST_F(ControllerTest, DiagnosticLogGoesToTheConsoleAndTheListBySwitchAndKeepsItsNewestLines) {
    hero->AddToDiagnosticLog("quiet");
    EXPECT_TRUE(controller->diagnosticLog.empty());
    EXPECT_FALSE(world.log().Contains("quiet"));
    controller->logDiagnosticToConsole = true;
    hero->AddToDiagnosticLog("loud");
    EXPECT_TRUE(world.log().Contains("loud"));
    EXPECT_TRUE(controller->diagnosticLog.empty());
    controller->logDiagnosticToConsole = false;
    controller->enableDiagnosticLogging = true;
    for (std::size_t i = 0; i <= QOR_Controller::kDiagnosticLogLines; ++i) hero->AddToDiagnosticLog(std::to_string(i));
    ASSERT_EQ(controller->diagnosticLog.size(), QOR_Controller::kDiagnosticLogLines);
    // Stored lines carry a prefix before the text, so only the last three characters are compared.
    EXPECT_EQ(controller->diagnosticLog.front().substr(controller->diagnosticLog.front().size() - 3), ": 1");
    controller->ClearDiagnosticLog();
    EXPECT_TRUE(controller->diagnosticLog.empty());

    EXPECT_TRUE(hero->LogInformationAbout(LoggingType::Range));
    EXPECT_FALSE(hero->LogInformationAbout(LoggingType::NoMana));
    EXPECT_FALSE(hero->LogInformationAbout(static_cast<LoggingType>(18)));
}

TEST_F(ControllerTest, AbilityLogKeepsTheNewestLinesAndHidesAfterTheLastOne) {
    engine::Text* log = world.Find("Canvas/LogText")->GetComponent<engine::Text>();
    // Six lines are written and five are kept, so the oldest falls out.
    for (int i = 1; i <= 6; ++i) hero->AddToAbilityLog("line " + std::to_string(i));
    EXPECT_EQ(log->text, "line 2\nline 3\nline 4\nline 5\nline 6\n");

    controller->abilityLogUseDuration = true;
    hero->AddToAbilityLog("first");
    world.StepSeconds(1.0f);
    hero->AddToAbilityLog("second");
    // The second line came one second after the first. Now 4.5 seconds have passed since the first
    // and 3.5 since the second; the next step brings the second to 4.1, past its wait, and the
    // text is hidden.
    world.StepSeconds(3.5f);
    EXPECT_TRUE(log->enabled) << "the first line's wait found a newer line";
    world.StepSeconds(0.6f);
    EXPECT_FALSE(log->enabled);
    EXPECT_NE(log->text.find("second\n"), std::string::npos) << "hidden, not cleared";
}

TEST_F(ControllerTest, EventsReachTheirSubscribersWithTheirArguments) {
    std::string log;
    controller->onAbilityActivation.Subscribe(
        [&](std::string name, int id) { log += name + std::to_string(id) + ";"; });
    controller->onAbilityBeforeTarget.Subscribe([&](int id, bool on) { log += std::to_string(id) + (on ? "+" : "-"); });
    controller->onTargetSet.Subscribe([&](engine::GameObject* target) { log += target ? target->name : "none"; });
    controller->onScrollAbilitySetAndUnset.Subscribe([&](int id, std::string name, bool set) {
        log.append(";").append(std::to_string(id)).append(name).append(set ? "+" : "-");
    });
    // Subscribers append to one string, so the final comparison checks the order of the calls as
    // well as their arguments.
    hero->RaiseAbilityActivationEvent("Bolt", 4);
    hero->RaiseAbilityBeforeTargetEvent(4, true);
    hero->RaiseTargetSetEvent(world.Find("Kit"));
    hero->RaiseScrollAbilitySetAndUnsetEvent(2, "Nova", false);
    hero->RaiseAbilityActivationCompleteEvent("Bolt", 4);  // no subscribers: nothing
    EXPECT_EQ(log, "Bolt4;4+Kit;2Nova-");
}

TEST_F(ControllerTest, AnAdjustmentAndItsRemovalCancelEvenWhenNavigationTurnsOnBetween) {
    hero->AdjustMovementSpeed(2.0f);
    controller->navAIEnabled = true;
    hero->AdjustMovementSpeed(-2.0f);
    EXPECT_EQ(controller->navSpeedAdjustment, 0.0f) << "added while off, so its removal does not leave -2";
    hero->AdjustMovementSpeed(1.5f);
    EXPECT_EQ(controller->navSpeedAdjustment, 1.5f);
}

// A plain TEST, so the suite name does not bring in the fixture class of the same name; the world
// is built and stepped here.
TEST(ControllerScene, TheArenaHeroCastsItsPunchThroughItsControllerOnItsKey) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadScene("CombatArena"));
    world.StepFrames(1);
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    // Held as a Ref because the thug could be gone after the fight; it is tested before its health
    // is read.
    const engine::Ref<QOR_StateManager> thug = world.Find("Thug")->GetComponent<QOR_StateManager>();
    std::string cast;
    controller->onAbilityActivation.Subscribe([&](std::string name, int) { cast += name + ";"; });
    platform::TouchInput::PressKey(platform::KeyCode::Alpha1);
    world.StepFrames(1);
    platform::TouchInput::ReleaseKey(platform::KeyCode::Alpha1);
    EXPECT_EQ(cast, "Punch;") << "offered once a frame, fired once";
    EXPECT_TRUE(controller->IsActivatingAbility());
    world.StepSeconds(2.0f);
    EXPECT_FALSE(controller->IsActivatingAbility());
    ASSERT_TRUE(thug);
    EXPECT_LT(thug->currentHealth(), 100.0f) << "the punch landed";

    const auto pooled = [] { return QOR_Utilities::qorPool()->transform()->children().size(); };
    const std::size_t before = pooled();
    // Without this check, an empty pool before and after would satisfy the comparison at the end
    // without proving anything.
    ASSERT_GT(before, 0u);
    controller->Reload();
    controller->Reload();
    world.StepFrames(1);
    EXPECT_EQ(pooled(), before) << "reloading leaves no pooled object behind";
}

}  // namespace
}  // namespace QORToolkit
