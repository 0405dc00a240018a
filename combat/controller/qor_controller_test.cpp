#include "combat/controller/qor_controller.h"

#include <gtest/gtest.h>

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Arena", "objects": [
          {"name": "Hero", "components": [{"type": "QOR_Controller"}]},
          {"name": "Kit", "components": [{"type": "QOR_Controller", "manaIntergrationType": "CharacterKit2"}]}]})"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    }

    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    std::shared_ptr<QOR_IEntity> hero;
};

TEST_F(ControllerTest, ManaAndBlockDurabilityAdjustments) {
    hero->AdjustMana(-600.0f);
    EXPECT_EQ(hero->manaValue(), 0.0f) << "never below 0";
    hero->AdjustMana(700.0f);
    EXPECT_EQ(hero->manaValue(), 700.0f) << "no upper bound here";
    hero->AdjustManaRegen(-5.0f);
    EXPECT_EQ(hero->manaRegenValue(), 0.0f);
    hero->AdjustMaxMana(-100.0f, false);
    EXPECT_EQ(hero->maxManaValue(), 400.0f);
    EXPECT_EQ(hero->manaValue(), 700.0f);
    hero->AdjustMaxBlockDurability(50.0f, true);
    EXPECT_EQ(hero->blockDurability(), 550.0f);
    hero->AdjustBlockDurability(-1000.0f);
    EXPECT_EQ(hero->blockDurability(), 0.0f);
    hero->AdjustBlockDurabilityRegen(-10.0f);
    EXPECT_EQ(controller->blockDurabilityRegenPerSecond, 0.0f);
}

TEST_F(ControllerTest, ManaHeldByAnOutsideFrameworkReadsItsStub) {
    auto kit = QOR_Utilities::GetStaticQOREntity(world.Find("Kit"));
    EXPECT_EQ(kit->manaValue(), 1.0f);
    kit->AdjustMana(50.0f);
    EXPECT_EQ(kit->manaValue(), 1.0f) << "the stub keeps nothing";
    EXPECT_EQ(world.log().Count("Character Kit 2 Stats Integration is not correctly setup."), 3);
}

TEST_F(ControllerTest, GlobalAbilityAdjustmentsStayAbove0) {
    EXPECT_EQ(hero->GetAbilityGlobalPrepareTimeAdjustment(), 100.0f);
    hero->AdjustAbilityGlobalPrepareTime(-150.0f);
    EXPECT_EQ(hero->GetAbilityGlobalPrepareTimeAdjustment(), 0.1f);
    hero->AdjustAbilityGlobalInitiationSpeedAdjustment(50.0f);
    EXPECT_EQ(hero->GetAbilityGlobalInitiationSpeedAdjustment(), 150.0f);
    hero->AdjustAbilityGlobalCooldown(-100.0f);
    EXPECT_EQ(hero->GetAbilityGlobalCooldownAdjustment(), 100.0f) << "a field of exactly 0 reads as unchanged";
}

TEST_F(ControllerTest, MissChanceOffsetsOnlyWhenTheDiceSaySo) {
    EXPECT_EQ(hero->GetMissChancePositionOffset(), engine::Vector3(0.0f)) << "no miss chance";
    hero->AdjustGlobalAbilityMissChance(100.0f);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 offset = hero->GetMissChancePositionOffset();
        EXPECT_GE(offset.x, -7.0f);
        EXPECT_LE(offset.x, 8.0f);
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LE(offset.y, 7.0f);
        EXPECT_GE(offset.z, -6.0f);
        EXPECT_LE(offset.z, 6.0f);
        moved = moved || offset != engine::Vector3(0.0f);
    }
    EXPECT_TRUE(moved);
}

TEST_F(ControllerTest, HitsRestrictActivationForTheLongerOfTheirDurations) {
    controller->enableDiagnosticLogging = true;
    hero->HitRestrictAbilityActivation();
    EXPECT_TRUE(hero->abilityActivationHitRestricted());
    ASSERT_EQ(controller->diagnosticLog.size(), 1u);
    EXPECT_NE(controller->diagnosticLog[0].find(": Hit has prevented casting for a duration Hero will not be able "
                                                "to attack (unless special conditions)"),
              std::string::npos);
    world.StepSeconds(1.0f);
    hero->HitRestrictAbilityActivation(3.0f);
    world.StepSeconds(2.0f);
    EXPECT_TRUE(hero->abilityActivationHitRestricted()) << "a newer hit restarts the restriction";
    world.StepSeconds(1.1f);
    EXPECT_FALSE(hero->abilityActivationHitRestricted());
    controller->hitsPreventCasting = false;
    hero->HitRestrictAbilityActivation();
    EXPECT_FALSE(hero->abilityActivationHitRestricted());
}

TEST_F(ControllerTest, ActivationSwitchesAndTimedPreventions) {
    hero->TemporarilyDisableAbilityActivation(1.0f);
    EXPECT_FALSE(controller->canActivateAbilities);
    world.StepSeconds(1.1f);
    EXPECT_TRUE(controller->canActivateAbilities);

    hero->PreventWeaponParryForDuration(0.5f);
    hero->PreventWeaponBlockingForDuration(1.0f);
    EXPECT_TRUE(controller->weaponParryingDisabled && controller->weaponBlockingDisabled);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(controller->weaponParryingDisabled);
    EXPECT_TRUE(controller->weaponBlockingDisabled);

    EXPECT_TRUE(hero->CanActivateAbilitiesFromTriggers());
    hero->ToggleAI(true);
    EXPECT_FALSE(hero->CanActivateAbilitiesFromTriggers()) << "an AI ignores the player's triggers";
}

TEST_F(ControllerTest, ReloadCancelsPendingCalls) {
    hero->TemporarilyDisableAbilityActivation(1.0f);
    QOR_Utilities::ReloadAllQOREntities();
    world.StepSeconds(1.1f);
    EXPECT_FALSE(controller->canActivateAbilities) << "the pending re-enable was cancelled";
    EXPECT_EQ(controller->meEntity, hero) << "set up again for the same entity";
}

TEST_F(ControllerTest, CrosshairOverrideAndLogSwitches) {
    EXPECT_FALSE(controller->IsCrossHairOverrideActive(false));
    EXPECT_TRUE(controller->IsCrossHairOverrideActive(true));
    controller->crosshairEnabled = controller->showCrossHairOnKey = true;
    EXPECT_FALSE(controller->IsCrossHairOverrideActive(true));
    controller->showCrossHairOverride = true;
    EXPECT_TRUE(controller->IsCrossHairOverrideActive(false));

    EXPECT_TRUE(hero->LogInformationAbout(LoggingType::Range));
    EXPECT_FALSE(hero->LogInformationAbout(LoggingType::NoMana));
    EXPECT_FALSE(hero->LogInformationAbout(static_cast<LoggingType>(18)));
}

TEST_F(ControllerTest, DiagnosticLogGoesToTheConsoleAndTheListBySwitch) {
    hero->AddToDiagnosticLog("quiet");
    EXPECT_TRUE(controller->diagnosticLog.empty());
    EXPECT_FALSE(world.log().Contains("quiet"));
    controller->logDiagnosticToConsole = true;
    hero->AddToDiagnosticLog("loud");
    EXPECT_TRUE(world.log().Contains("loud"));
    EXPECT_TRUE(controller->diagnosticLog.empty());
    controller->enableDiagnosticLogging = true;
    hero->AddToDiagnosticLog("kept");
    ASSERT_EQ(controller->diagnosticLog.size(), 1u);
    const std::string& line = controller->diagnosticLog[0];
    EXPECT_EQ(line.substr(line.size() - 6), ": kept");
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
    hero->RaiseAbilityActivationEvent("Bolt", 4);
    hero->RaiseAbilityBeforeTargetEvent(4, true);
    hero->RaiseTargetSetEvent(world.Find("Kit"));
    hero->RaiseScrollAbilitySetAndUnsetEvent(2, "Nova", false);
    hero->RaiseAbilityActivationCompleteEvent("Bolt", 4);  // no subscribers: nothing
    EXPECT_EQ(log, "Bolt4;4+Kit;2Nova-");
}

}  // namespace
}  // namespace QORToolkit
