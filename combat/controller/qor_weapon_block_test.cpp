/*
 * Drives blocking and parrying through simulated key presses, direct calls and stepped world time,
 * then checks flags, stats, health and log lines. The fixture prepares a hero and a dummy attacker
 * once the start-up lock has run out. Hits arrive in two ways: Hit asks the controller's block
 * handler directly, while Strike sends a damage effect through the state manager, so parry, block
 * and mitigation all take part. Most waits are chosen to fall just before or just after a lock,
 * window or cooldown ends, so changing a duration means changing the steps around it.
 */
#include <gtest/gtest.h>

#include "combat/controller/qor_weapon_test_scene.h"
#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_state_manager.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

// The hero blocks and parries with its sword on B and P; the dummy stands 3 m in front.
class WeaponBlock : public testing::WeaponArena {
protected:
    void SetUp() override {
        WeaponArena::SetUp();
        // Blocking and parrying are switched on for both the controller and the sword.
        controller->enableWeaponBlock = controller->enableWeaponParry = true;
        controller->weaponBlockKey = platform::KeyCode::B;
        controller->weaponParryKey = platform::KeyCode::P;
        sword->enableWeaponBlock = sword->enableWeaponParry = true;
        state = world->Find("Hero")->GetComponent<QOR_StateManager>();
        dummy = QOR_Utilities::GetStaticQOREntity(world->Find("Dummy"));
        world->StepSeconds(1.1f);  // the start-up switch's ability lock
    }

    // Leaves the key down, because a block lasts as long as its input. Parry releases its key at
    // once, as a single press opens the window.
    void Block() {
        platform::TouchInput::PressKey(platform::KeyCode::B);
        world->StepFrames(1);
    }

    void Parry() {
        platform::TouchInput::PressKey(platform::KeyCode::P);
        world->StepFrames(1);
        platform::TouchInput::ReleaseKey(platform::KeyCode::P);
    }

    // Key state is static and outlives the test's world, so a B left held would raise a block in
    // the next test.
    void TearDown() override { platform::TouchInput::ReleaseKey(platform::KeyCode::B); }

    // Carries no damage: the result tells only whether the block held.
    bool Hit(engine::Vector3 Point, AbilityType Type = AbilityType::Melee) {
        return controller->ActivateCurrentEquippedWeaponBlockHandler(dummy, Type, Point, false, true);
    }

    // A hit as the state manager takes it in: parry asked first, then block.
    void Strike(AbilityType Type, float Damage) {
        auto effect = std::make_shared<Effect>();
        effect->effectName = "AdjustHealth";
        // Negative potency takes health away, so a damage of 40 becomes -40.
        effect->potency = -Damage;
        QOR_Utilities::Host(state->AddEffects("Strike", {effect}, dummy, Type, false, nullptr, world->Find("Hero"),
                                              engine::Vector3(0, 1, 3), false, 0.0f, nullptr, "", false, true, false,
                                              0.0f, 0.0f, 0.0f, nullptr));
        // Gives the hosted routine time to apply the effect before the caller looks at health or
        // the log.
        world->StepSeconds(0.3f);
    }

    QOR_StateManager* state = nullptr;
    EntityPtr dummy;
};

TEST_F(WeaponBlock, HoldingTheBlockRaisesMitigationAndStatsAndReleasingUndoesThemExactly) {
    state->EntityStatList.push_back({});
    state->EntityStatList.back().statName = "Defence";
    state->EntityStatList.back().statValue = 55.0f;
    // Operator and mode keep their defaults, and the expected 60 depends on them: increasing by a
    // flat 10 would give 65.
    Weapon::BlockStatModifications tenPercent;
    tenPercent.statName = "Defence";
    tenPercent.modificationValue = 10.0f;
    sword->weaponBlockStatModifications = {tenPercent};
    Block();
    EXPECT_TRUE(sword->isWeaponBlocking);
    EXPECT_EQ(state->mitigateMeleeDamagePercentage, 30.0f);
    EXPECT_EQ(state->GetStatValue("Defence", QORIntegrationType::QOR, CKStatType::Stat), 60.0f) << "5.5 cut to 5";
    platform::TouchInput::ReleaseKey(platform::KeyCode::B);
    world->StepFrames(1);
    EXPECT_FALSE(sword->isWeaponBlocking);
    EXPECT_EQ(state->mitigateMeleeDamagePercentage, 0.0f);
    // Exactly 55 shows that the stored 5 was taken off again, and not ten percent of the raised
    // 60.
    EXPECT_EQ(state->GetStatValue("Defence", QORIntegrationType::QOR, CKStatType::Stat), 55.0f);
}

TEST_F(WeaponBlock, AHitMustComeFromInFrontAndOneFromBehindBreaksTheBlockForASecond) {
    // Makes (side, 0, 0.08) a vector of length one, so for a hero at the origin facing along z the
    // dot is 0.08. That is the limit itself, which still counts as facing because the handler
    // breaks the block only below it.
    const float side = std::sqrt(1.0f - 0.08f * 0.08f);
    struct Case {
        const char* name;
        engine::Vector3 point;
        bool blocked;
    };
    const Case cases[] = {{"in front", {0, 1, 3}, true}, {"at a dot of 0.08", {side, 0, 0.08f}, true},
                          {"from behind", {0, 1, -3}, false}};
    for (const Case& c : cases) {
        Block();
        ASSERT_TRUE(sword->isWeaponBlocking) << c.name;
        EXPECT_EQ(Hit(c.point), c.blocked) << c.name;
        EXPECT_EQ(sword->isWeaponBlocking, c.blocked) << c.name;
        EXPECT_EQ(controller->weaponBlockingDisabled, !c.blocked) << c.name;
        // Just past the one-second lock of a badly faced block. The key is still down, so the
        // block must return without a new press.
        world->StepSeconds(1.05f);
        EXPECT_TRUE(sword->isWeaponBlocking) << c.name << ": the held input raises it again";
        // Released so that the next case raises a block of its own.
        platform::TouchInput::ReleaseKey(platform::KeyCode::B);
        world->StepFrames(1);
    }
    EXPECT_TRUE(world->log().Contains("Hero blocked Dummy Melee ability"));
    EXPECT_TRUE(world->log().Contains("Hero blocking breaked due to Dummy Melee ability"));
}

TEST_F(WeaponBlock, ExhaustedDurabilityBreaksTheBlockForFourSecondsDespiteShorterLocks) {
    // Low enough for a single hit to bring it to 0.
    controller->currentBlockDurability(50.0f);
    Block();
    EXPECT_FALSE(Hit({0, 1, 3}));
    EXPECT_EQ(controller->currentBlockDurability(), 0.0f);
    // A shorter lock requested during the four-second one must not cut it down: blocking is still
    // refused after 1 second and allowed again after 4.1.
    hero->PreventWeaponBlockingForDuration(0.7f);
    world->StepSeconds(1.0f);
    EXPECT_TRUE(controller->weaponBlockingDisabled);
    EXPECT_FALSE(sword->isWeaponBlocking);
    world->StepSeconds(3.1f);
    EXPECT_FALSE(controller->weaponBlockingDisabled);
}

TEST_F(WeaponBlock, AnAutomaticBlockHoldsForItsDurationThenBlockingIsRefusedForItsCooldown) {
    // Three seconds of blocking, then five of cooldown. The checks at about 2.8 and 3.1 seconds
    // enclose the end of the block; those at about 7.6 and 8.2 enclose the end of the cooldown, at
    // 3 + 5 = 8.
    hero->ActivateWeaponBlock(3.0f, 5.0f);
    world->StepFrames(1);
    EXPECT_TRUE(sword->isWeaponBlocking) << "no input needed";
    world->StepSeconds(2.8f);
    EXPECT_TRUE(sword->isWeaponBlocking);
    world->StepSeconds(0.3f);
    EXPECT_FALSE(sword->isWeaponBlocking);
    Block();
    world->StepSeconds(4.5f);
    EXPECT_FALSE(sword->isWeaponBlocking) << "refused while cooling down";
    world->StepSeconds(0.6f);
    EXPECT_TRUE(sword->isWeaponBlocking);
}

TEST_F(WeaponBlock, AParryCancelsAMeleeHitButAProjectileGoesToTheBlock) {
    // Stretched so that the window is still open when the strike lands.
    sword->weaponParryDuration = 5.0f;
    Parry();
    world->StepSeconds(0.25f);
    ASSERT_TRUE(sword->isWeaponParrying);
    Strike(AbilityType::Melee, 40.0f);
    EXPECT_EQ(state->currentHealth(), 500.0f);
    EXPECT_TRUE(world->log().Contains("Hero parried Dummy Melee ability"));
    // Cleared while the block is raised and then set again by hand, so that both states are on
    // when the projectile arrives and only its type decides between them.
    sword->isWeaponParrying = false;
    Block();
    sword->isWeaponParrying = true;
    Strike(AbilityType::Projectile, 40.0f);
    EXPECT_FALSE(world->log().Contains("Hero parried Dummy Projectile ability"));
    EXPECT_TRUE(world->log().Contains("Hero blocked Dummy Projectile ability"));
    // The 30 percent mitigation leaves 28 of the 40 damage, and 500 - 28 = 472.
    EXPECT_EQ(state->currentHealth(), 472.0f) << "40 less 30 %";
}

TEST_F(WeaponBlock, AParryRequestDuringItsCooldownDoesNothing) {
    Parry();
    // Long enough for the delay and the window to pass, but not the cooldown, so the next press
    // falls inside it.
    world->StepSeconds(0.8f);
    ASSERT_FALSE(sword->isWeaponParrying);
    ASSERT_TRUE(controller->weaponParryingDisabled);
    Parry();
    world->StepSeconds(0.3f);
    EXPECT_FALSE(sword->isWeaponParrying);
    world->StepSeconds(0.8f);
    Parry();
    world->StepSeconds(0.3f);
    EXPECT_TRUE(sword->isWeaponParrying) << "cooled down";
}

TEST_F(WeaponBlock, AWeaponPutAwayWhileBlockingGivesItsMitigationBack) {
    Block();
    ASSERT_EQ(state->mitigateMeleeDamagePercentage, 30.0f);
    // Covers two ways of losing the weapon, putting it away and disabling it. The key stays down
    // throughout, which is why the block comes back after the sword is equipped again and its lock
    // has passed.
    Run(controller->UnEquipCurrentEquippedWeapon(true));
    EXPECT_FALSE(sword->isWeaponBlocking);
    EXPECT_EQ(state->mitigateMeleeDamagePercentage, 0.0f);
    Run(controller->EquipWeapon(1, true));
    world->StepSeconds(1.1f);
    ASSERT_TRUE(sword->isWeaponBlocking);
    controller->DisableWeapon(1);
    EXPECT_EQ(state->mitigateMeleeDamagePercentage, 0.0f);
}

TEST_F(WeaponBlock, DisablingTheControllerEndsAParryWindow) {
    sword->weaponParryDuration = 5.0f;
    Parry();
    world->StepSeconds(0.25f);
    ASSERT_TRUE(sword->isWeaponParrying);
    controller->enabled = false;
    EXPECT_FALSE(sword->isWeaponParrying);
    Strike(AbilityType::Melee, 40.0f);
    // The full 40 is lost, 500 - 40 = 460, so neither a parry nor a block softened the hit.
    EXPECT_EQ(state->currentHealth(), 460.0f);
}

}  // namespace
}  // namespace QORToolkit
