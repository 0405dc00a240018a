// Blocking and parrying with a weapon: the block's mitigation and stat changes, the hit
// handlers that keep or break a block, the parry window and the attacker's reaction.
#include <cmath>

#include "combat/controller/qor_weapon.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"

namespace QORToolkit {

namespace {

// Smallest dot of forward and hit direction that counts as facing: 0.08 is about 85 degrees off
// the forward axis, 0.2 about 78. A parry therefore needs a slightly squarer stance than a block.
constexpr float kBlockFacing = 0.08f;
constexpr float kParryFacing = 0.2f;
// Seconds for which blocking is refused after a break: the short lock for an interrupted or badly
// faced block, the long one for used-up durability.
constexpr float kFacingBreakLock = 1.0f;
constexpr float kDurabilityBreakLock = 4.0f;
constexpr float kParriedAttackerRestriction = 2.0f;

// How squarely the character faces the hit point: the dot of its forward with the direction.
float Facing(QOR_IEntity& Originator, const engine::Vector3& HitPoint) {
    const engine::Transform& self = *Originator.transform();
    const engine::Vector3 towards = HitPoint - self.position();
    const float length = glm::length(towards);
    // A hit point at the character's own position has no direction. The zero vector gives a dot of
    // 0, which is below both limits and so counts as not facing, and the division by zero is
    // avoided.
    const engine::Vector3 direction = length < 0.00001f ? engine::Vector3(0.0f) : towards / length;
    return glm::dot(direction, self.forward());
}

// Levels a point to the character's height, so that looking at it turns the character without
// tilting it.
engine::Vector3 AtOwnHeight(QOR_IEntity& Originator, engine::Vector3 Point) {
    Point.y = Originator.transform()->position().y;
    return Point;
}

// An attacker without a controller is left alone. A parry costs the attacker more than a block: a
// fixed restriction and a stop to its movement, where a block applies the default restriction
// only.
void ReflectOnAttacker(const EntityPtr& Attacker, bool Parried) {
    if (!Attacker || !Attacker->HasQORController()) return;
    Attacker->InterruptAbilityActivation();
    if (Parried) {
        Attacker->HitRestrictAbilityActivation(kParriedAttackerRestriction);
        Attacker->HitStopMovement();
    } else {
        Attacker->HitRestrictAbilityActivation();
    }
    Attacker->ActivateCurrentEquippedWeaponMeleeAttackBlockedReaction();
}

}  // namespace

void Weapon::ToggleWeaponBlock(const EntityPtr& Originator, WeaponState State, bool Refresh) {
    if (!enableWeaponBlock || !Originator || (State != WeaponState::Block && State != WeaponState::UnBlock)) return;
    QOR_IEntity& o = *Originator;
    const bool block = State == WeaponState::Block;
    // A refresh only replays the animation. Running this part again would add the mitigation and
    // stat changes a second time, and nothing here checks whether the block is already up, so
    // calls without Refresh must alternate between Block and UnBlock.
    if (!Refresh) {
        isWeaponBlocking = block;
        const float sign = block ? 1.0f : -1.0f;
        // Full prevention takes the place of the percentage. The settings must be the same on
        // release as on raising, since the release undoes whichever branch they select then.
        if (weaponBlockPreventMeleeEffects)
            o.TogglePreventMeleeEffects(block);
        else if (weaponBlockMitigateMeleeDamagePercentage > 0.0f)
            o.AdjustMeleeDamageMitigationPercentage(sign * weaponBlockMitigateMeleeDamagePercentage);
        if (weaponBlockPreventProjectileEffects)
            o.TogglePreventProjectileAndRayCastEffects(block);
        else if (weaponBlockMitigateProjectileDamagePercentage > 0.0f)
            o.AdjustProjectileMitigationPercentage(sign * weaponBlockMitigateProjectileDamagePercentage);
        for (BlockStatModifications& change : weaponBlockStatModifications) {
            const bool increase = change.arithmeticOperator == ArithmeticIncrDecrOperators::Increase;
            if (block) {
                const float base = change.modifyByPercentOrBaseValue == PercentOrBase::Percent
                                       ? change.modificationValue / 100.0f *
                                             o.GetStatValue(change.statName, change.statIntegrationType, CKStatType::Stat)
                                       : change.modificationValue;
                // The amount is stored when the block goes up and reused when it comes down. Ten
                // percent of 55 is 5.5, cut to 5, which makes 60; working it out again on release
                // would give 6 and leave 54.
                change.finalStatValueModification = std::trunc(base);
            }
            // The sign is positive for an increase on raising and for a decrease on release, and
            // negative in the other two cases.
            const float amount = (increase == block ? 1.0f : -1.0f) * change.finalStatValueModification;
            o.AdjustStatValue(change.statName, amount, change.statIntegrationType, CKStatType::Stat);
        }
    }
    if (useWeaponBlockAesthetics)
        AnimateSituation(Originator, State, block ? WeaponAnimationType::Start : WeaponAnimationType::Stop, true);
}

// May be called at any time: without a raised block it does nothing, so the mitigation is not
// taken off twice.
void Weapon::Unblock(const EntityPtr& Originator) {
    if (isWeaponBlocking) ToggleWeaponBlock(Originator, WeaponState::UnBlock, false);
}

// The lock is set before the block is lowered, so blocking is already refused when the stop runs.
// The returned -1 marks the hit as not blocked; a blocked hit yields 0 or more.
float Weapon::BreakBlock(QOR_IEntity& Originator, float Lock) {
    Originator.PreventWeaponBlockingForDuration(Lock);
    Originator.StopWeaponBlocking();
    return -1.0f;
}

float Weapon::ActivateBlockHandler(const EntityPtr& Originator, const EntityPtr& BlockedEntity, AbilityType Type,
                                   engine::Vector3 AbilityHitPoint, bool InterruptWeaponBlock,
                                   bool ReduceWeaponBlockDurability) {
    QOR_IEntity& o = *Originator;
    if (InterruptWeaponBlock) return BreakBlock(o, kFacingBreakLock);
    engine::GameObject* attacker = BlockedEntity ? BlockedEntity->gameObject() : nullptr;
    if (weaponBlockFaceAbilityRequired) {
        // Breaks the block before any durability is spent. When facing is not required, a hit from
        // any side can be blocked, and the character may be turned towards it instead.
        if (Facing(o, AbilityHitPoint) < kBlockFacing) return BreakBlock(o, kFacingBreakLock);
    } else if (weaponBlockTurnToAbilityHitPoint) {
        // Melee turns to the attacker itself, other types to the hit point. A point of zero is
        // taken as none given.
        if (Type == AbilityType::Melee && attacker)
            o.TurnTo(attacker);
        else if (Type != AbilityType::Melee && AbilityHitPoint != engine::Vector3(0.0f))
            o.LookAt(AtOwnHeight(o, AbilityHitPoint));
    }
    // Spent before the test below, so the hit that uses up the last durability already breaks the
    // block: 50 less 50 is 0, and that hit is not blocked.
    if (ReduceWeaponBlockDurability && weaponBlockDurabilityReduction > 0.0f)
        o.AdjustBlockDurability(-weaponBlockDurabilityReduction);
    if (o.blockDurability() <= 0.0f) return BreakBlock(o, kDurabilityBreakLock);
    // Becomes the longer of the two reactions. A clip with delay 0.1 and duration 0.5 against an
    // animator time of 0.4 gives 0.6; without aesthetics it stays 0, which still means blocked.
    float reaction = 0.0f;
    if (useWeaponBlockAesthetics) {
        QOR_Utilities::Host(ActivateGraphic(Originator, WeaponGraphicType::WeaponBlockEffect));
        if (weaponBlockReactionAnimationRunnerClip.AnimationClip())
            reaction = weaponBlockReactionAnimationRunnerClipDelay + weaponBlockReactionAnimationRunnerClipDuration;
        if (!weaponBlockReactionAnimatorParameter.empty())
            reaction = std::max(reaction, weaponBlockReactionAnimatorDuration);
        AnimateSituation(Originator, WeaponState::BlockReaction, WeaponAnimationType::StartAndStop, true);
    }
    if (Type == AbilityType::Melee && interruptBlockedMeleeAttack) ReflectOnAttacker(BlockedEntity, false);
    if (enableAbilitiesAfterBlocking)
        for (int id : abilityIDsToEnableAfterBlocking) o.EnableAbilityForDuration(id, enableAbilitiesAfterBlockingDuration);
    if (activateAbilityAfterBlocking) o.TriggerAbility(abilityIDToActivateAfterBlocking);
    return reaction;
}

engine::Routine Weapon::ActivateWeaponParry(EntityPtr Originator) {
    // Keeps the weapon alive through both waits, since its fields are read and written after them.
    const std::shared_ptr<Weapon> keep = Self();
    if (!enableWeaponParry || isWeaponParrying || !Originator) co_return;
    if (weaponParryDelay > 0.0f) co_await engine::WaitForSeconds{weaponParryDelay};
    isWeaponParrying = true;
    if (useWeaponParryAesthetics)
        AnimateSituation(Originator, WeaponState::Parry, WeaponAnimationType::StartAndStop, true);
    co_await engine::WaitForSeconds{weaponParryDuration};
    isWeaponParrying = false;
    // The cooldown starts when the window closes. With a delay of 0.2, a window of 0.5 and a
    // cooldown of 1, it runs out 1.7 seconds after the request.
    Originator->PreventWeaponParryForDuration(weaponParryCooldown);
}

bool Weapon::ActivateParryHandler(const EntityPtr& Originator, const EntityPtr& ParriedEntity, AbilityType Type,
                                  engine::Vector3 AbilityHitPoint, bool IgnoreWeaponParry) {
    // False leaves the hit to be handled as if there were no parry. A successful parry does not
    // close the window, so one window can turn away several melee hits.
    if (IgnoreWeaponParry || Type != AbilityType::Melee || !isWeaponParrying) return false;
    QOR_IEntity& o = *Originator;
    engine::GameObject* attacker = ParriedEntity ? ParriedEntity->gameObject() : nullptr;
    if (weaponParryFaceAbilityRequired) {
        if (Facing(o, AbilityHitPoint) < kParryFacing) return false;
    } else if (weaponParryTurnToAbilityHitPoint && AbilityHitPoint != engine::Vector3(0.0f) && attacker) {
        // Turns to the attacker's position; the hit point only decides whether to turn at all.
        o.LookAt(AtOwnHeight(o, attacker->transform()->position()));
    }
    if (useWeaponParryAesthetics) QOR_Utilities::Host(ActivateGraphic(Originator, WeaponGraphicType::WeaponParryEffect));
    ReflectOnAttacker(ParriedEntity, true);
    if (enableAbilitiesAfterParrying)
        for (int id : abilityIDsToEnableAfterParrying) o.EnableAbilityForDuration(id, enableAbilitiesAfterParryingDuration);
    if (activateAbilityAfterParrying) o.TriggerAbility(abilityIDToActivateAfterParrying);
    return true;
}

void Weapon::ActivateMeleeAttackReflectedReaction(const EntityPtr& Originator) {
    if (useWeaponMeleeAttackReflectedAnimations && Originator)
        AnimateSituation(Originator, WeaponState::AttackReflected, WeaponAnimationType::StartAndStop, true);
}

}  // namespace QORToolkit
