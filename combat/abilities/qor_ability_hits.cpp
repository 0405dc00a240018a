// Hit application: the one way a hit becomes effects, the hit stop, graphics placed at a
// point, and the end of an ability object with the release of what it carried.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_object_to_destination.h"
#include "combat/core/qor_terrain.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// Waits in this file are cut into pieces of at most this length, so an interruption is noticed
// within 0.2 s instead of after the whole wait.
constexpr float kHitStopStep = 0.2f;
// How long hitStopCurrentlyActive stays set after the animators run again. A hit landing in that
// gap starts no new hit stop.
constexpr float kHitStopRelease = 0.1f;


// Decides whether one effect takes part in this hit. The splash rule comes first, then effects
// without a preparation rule pass. An ability whose prepareTime is zero or less drops effects that
// have one. Both comparisons include the limit itself: with a limit of 1.5, a hit prepared for
// exactly 1.5 s passes under either setting.
bool PassesFilters(const Effect& E, bool AddedBySplash, float PrepareTime, float SecondsPrepared) {
    if (E.requireSplashToActivate && !AddedBySplash) return false;
    if (!E.specificPrepareTimeRequried) return true;
    if (PrepareTime <= 0.0f) return false;
    if (E.specificPrepareTimeArithmeticComparison == Effect::ArithmeticComparisons::GreaterThan)
        return SecondsPrepared >= E.prepareTimeToActivate;
    return SecondsPrepared <= E.prepareTimeToActivate;
}

// Waits in steps and ends early once the flag is set: 0.5 s becomes waits of 0.2, 0.2 and 0.1.
// Zero or negative time returns without waiting. The flag is held by reference across suspensions,
// so its owner must outlive the routine; ActivateHitStop holds a handle to the ability for that
// reason.
engine::Routine CountDown(float Seconds, const bool& Interrupted) {
    for (float i = Seconds; i > 0.0f && !Interrupted; i -= kHitStopStep)
        co_await engine::WaitForSeconds{std::min(i, kHitStopStep)};
}

}  // namespace

void QOR_Ability::ApplyAbilityEffectsToObject(engine::GameObject* Obj, EntityPtr Originator,
                                              engine::GameObject* Projectile, engine::Vector3 HitPoint,
                                              bool AddedBySplash, bool IsEffectLink, float SecondsPrepared) {
    // Nothing is applied to a missing object, to one without a state manager, or to an entity that
    // ignores abilities unless this ability overrides that.
    if (!Obj) return;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Obj);
    if (!entity->HasQORStateManager() || (entity->ignoringAbilityCollision() && !overrideIgnoreAbilityCollision))
        return;
    // Starts from the ability's own effects and appends those of the linked abilities. Its own ID
    // is skipped in the links, otherwise its effects would land twice.
    EffectList gathered = effects;
    if (enableAbilityEffectLinks && Originator && Originator->HasQORController())
        for (int id : effectLinkAbilityIDs)
            if (id != abilityID)
                for (const EffectPtr& linked : Originator->GetAbilitiesEffects(id)) gathered.push_back(linked);
    // Filtering comes after the expansion, so each effect that came out of a global one is judged
    // by its own rules. Linked effects are measured against this ability's prepareTime, not
    // against that of the ability they come from.
    EffectList applied;
    for (const EffectPtr& effect : ExpandGlobalEffects(gathered))
        if (PassesFilters(*effect, AddedBySplash, prepareTime, SecondsPrepared)) applied.push_back(effect);
    // The clip is passed only when both switches are on. The animation name below depends on the
    // first switch alone, so both can reach the entity together.
    engine::AnimationClip* clip = activateSpecificHitAnimation && activateSpecificHitAnimationUseClip
                                      ? hitAnimationClipToActivate.AnimationClip()
                                      : nullptr;
    entity->AddEffectsToEntity(
        name, applied, Originator, abilityType, IsEffectLink, Projectile, Obj, HitPoint, activateAnimationFromHit,
        activateAnimationFromHitDelay, clip, activateSpecificHitAnimation ? hitAnimationToActivate : std::string(),
        overrideWeaponBlocking, reduceWeaponBlockDurability, overrideWeaponParrying,
        pushEntityOnImpact ? pushEntityOnImpactAmount : 0.0f, pushEntityOnImpact ? pushEntityOnImpactLiftForce : 0.0f,
        pushEntityOnImpactDelay, Self());
    // Done after the effects are handed over, and only when there is an originator; a hit without
    // one still applies its effects.
    if (Originator) Originator->AddObjectAsPriorityTargeter(Obj);
}

// Reuses a parked object of the requested kind and creates one only when none is free. Returns
// null when the feature is switched off, the type is neither End nor SpawnObject, or no object
// could be had. The rotation argument is unused: the graphic keeps the rotation it has.
engine::GameObject* QOR_Ability::ActivateGraphicAtPosition(AbilityPositionGraphicType GraphicType,
                                                           engine::Vector3 Position, engine::Quaternion) {
    engine::GameObject* graphic = nullptr;
    if (GraphicType == AbilityPositionGraphicType::End) {
        if (!useAbilityEndAesthetics) return nullptr;
        graphic = PickParked(abEndPool);
        if (!graphic) graphic = CreateAbilityEndObjects(true);
        if (graphic && scaleAbilityEndGraphic)
            graphic->transform()->localScale = engine::Vector3(abilityEndGraphicScale);
    } else if (GraphicType == AbilityPositionGraphicType::SpawnObject) {
        if (!spawnObject) return nullptr;
        graphic = PickParked(spawnPool);
        if (!graphic) graphic = CreateSpawnedObjects(true);
    }
    if (!graphic) return nullptr;
    // Detached from its parent first, so the position set next is not tied to whatever it was
    // parked under.
    graphic->transform()->SetParent(nullptr, true);
    graphic->transform()->SetPosition(Position);
    graphic->SetActive(true);
    // Only end graphics get a timed removal here. A spawned object stays active until something
    // else ends it, which is why the pointer is returned.
    if (GraphicType == AbilityPositionGraphicType::End)
        AbilityStages::Host(DestroyObject(graphic, abEndAestheticDuration, false, false, 0.0f));
    return graphic;
}

// Ends one ability object: end graphic, late cooldown, release of carried objects, pooling, then
// the melee, combo and completion bookkeeping. An object without a QOR_Projectile is left
// untouched. Originator may be null, so each step that uses it checks first.
void QOR_Ability::DisableProjectile(engine::GameObject* AbilityObj, EntityPtr Originator,
                                    engine::GameObject* CollidedObject) {
    const float requestTime = engine::Time::time;
    auto* projectile = AbilityObj ? AbilityObj->GetComponent<QOR_Projectile>() : nullptr;
    if (!projectile) return;
    // Keeps the ability alive through the calls below, and is the handle given to
    // RemoveFromActiveMeleeAbilities.
    const AbilityPtr keep = Self();
    const bool hitEntity = CollidedObject && QOR_Utilities::GetStaticQOREntity(CollidedObject)->HasQORStateManager();
    // The graphic is withheld only when it is reserved for the environment and an entity was hit.
    // Ending without a collided object counts as environment and still shows it.
    if (!(abilityEndActivateOnEnvironmentOnly && hitEntity))
        ActivateGraphicAtPosition(AbilityPositionGraphicType::End, AbilityObj->transform()->position(),
                                  AbilityObj->transform()->rotation());
    // The counterpart of InitiateAbility, which leaves the cooldown timer to this point when
    // startRecastAfterAbilityEnd is set, except for ray casts.
    if (startRecastAfterAbilityEnd && Originator) AbilityStages::Host(StartCooldown(Originator));
    // Motion and gravity are cleared before pooling, so the object is not parked with the speed of
    // this flight.
    if (engine::Rigidbody* body = AbilityObj->GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetAngularVelocity(engine::Vector3(0.0f));
        body->SetUseGravity(false);
    }
    for (const auto& collider : QOR_Projectile::ColliderList(projectile->meColliders)) {
        if (!collider) continue;
        if (addAbilityCollider) {
            collider->enabled = false;
            collider->enabled = true;
            if (collider->transform()->parent() == AbilityObj->transform()) collider->enabled = false;
        }
        // Carried objects must be released before PoolObject, otherwise they would be parked along
        // with the ability object.
        if (QOR_Utilities::IsSurroundingObject(*collider->gameObject()))
            RevertFromSurroundingObject(collider->gameObject(), AbilityObj, Originator);
    }
    // An object taken early to wait at the start point has no originator yet.
    if (isToggled() && Originator) ToggleOff(Originator, true);
    QOR_Utilities::PoolObject(AbilityObj, 0.0f);
    if (abilityType == AbilityType::Melee && Originator) {
        Originator->ModifyAnimatorSpeed(requestTime, 1.0f);
        // An interruption passes 0. A normal end passes the number of starting positions: one
        // additional position gives 1 + 1 = 2.
        if (Originator->HasQORController())
            Originator->RemoveFromActiveMeleeAbilities(
                keep, abilityActivationInterrupted ? 0 : static_cast<int>(additionalStartingPositions.size()) + 1);
    }
    if (abilityCombo && comboLocked && comboHitRequired && !comboLockHit && Originator)
        ResetAllComboLocks(Originator, false);
    // Once per activation, however many objects it launched; an interruption has told it already.
    const bool raise = abilityActivationCompleteRaiseEvent &&
                       abilityActivationCompleteEventType == AbilityActivationCompleteEventType::AbilityDestroyed;
    // The interruption counts as already reported only for objects of the activation it hit. An
    // object left over from an earlier activation has a different activationTime and may still
    // report.
    const bool interruptRaised = abilityActivationInterrupted && projectile->activationTime == abilityActivationTime;
    // The comparison must stay strict. Two hit boxes launched at time 12 both carry 12: the first
    // finds a smaller stored value, raises the event and stores 12; the second fails 12 > 12.
    if (raise && Originator && !interruptRaised && projectile->activationTime > completionRaisedForActivation) {
        completionRaisedForActivation = projectile->activationTime;
        Originator->RaiseAbilityActivationCompleteEvent(name, abilityID);
    }
}

// Undoes what carrying did to a surrounding object: parenting, movers, rigidbody state, ignored
// collisions, movement block and name mark. Does nothing for objects not marked as surrounding.
void QOR_Ability::RevertFromSurroundingObject(engine::GameObject* ObjectToRevert, engine::GameObject* ProjectileParent,
                                              EntityPtr Originator) {
    if (!ObjectToRevert || !QOR_Utilities::IsSurroundingObject(*ObjectToRevert)) return;
    engine::Transform* own = ObjectToRevert->transform();
    const bool under = ProjectileParent && own->IsChildOf(ProjectileParent->transform());
    // An object hanging under a different parent is left alone; one without a parent is still
    // restored.
    if (!under && own->parent()) return;
    own->SetParent(nullptr, true);
    // Both components are switched off so they do not keep moving the object after its release.
    if (auto* hover = ObjectToRevert->GetComponent<QOR_Hover>()) hover->enabled = false;
    if (auto* mover = ObjectToRevert->GetComponent<QOR_ObjectToDestination>()) mover->enabled = false;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(ObjectToRevert);
    // Kinematic state and interpolation come back from the values stored on the entity, so a body
    // that was kinematic before stays so.
    if (entity->HasQORStateManager()) {
        entity->surroundingObjectLinkedProjectile(nullptr);
        if (engine::Rigidbody* body = ObjectToRevert->GetComponent<engine::Rigidbody>()) {
            body->SetIsKinematic(entity->surroundingObjectLinkIsKinematic());
            body->interpolation = entity->surroundingObjectLinkInterpolateState();
        }
    }
    if (auto* collider = ObjectToRevert->GetComponent<engine::Collider>()) {
        collider->enabled = false;
        collider->enabled = true;
        collider->SetIsTrigger(false);
        // Collisions with the ability object, the caster and the terrain are switched on again.
        // Each pair is skipped when its other collider is missing.
        if (auto* parentCollider = ProjectileParent ? ProjectileParent->GetComponent<engine::Collider>() : nullptr)
            engine::Physics::IgnoreCollision(*collider, *parentCollider, false);
        if (engine::Collider* caster = Originator ? Originator->collider() : nullptr)
            engine::Physics::IgnoreCollision(*collider, *caster, false);
        if (engine::Collider* terrain = ActiveTerrainCollider())
            engine::Physics::IgnoreCollision(*collider, *terrain, false);
    }
    entity->ToggleMovement(engine::Time::time, true, false, true);
    std::string& objectName = ObjectToRevert->name;
    // Cuts the mark off the end of the name in place. The std::min keeps the start index from
    // wrapping below zero when the name is shorter than the mark.
    objectName.erase(objectName.size() - std::min(objectName.size(), QOR_Utilities::kSurroundingObjectMark.size()));
    if (entity->HasQORStateManager()) entity->blockSurroundingObjectStatus(false);
    // Despite the flag's name, the object is only deactivated here.
    if (destroySurroundingObject) ObjectToRevert->SetActive(false);
}

// Freezes the attacker (melee only) and, after a further delay, the victim, then lets both go
// together. Their speeds are read before freezing so they can be put back, with 1 standing in for
// a missing animator.
engine::Routine QOR_Ability::ActivateHitStop(EntityPtr Originator, EntityPtr EntityHit) {
    if (!enableHitStopOnImpact || !Originator) co_return;
    const AbilityPtr keep = Self();
    const float requestTime = engine::Time::time;
    co_await AbilityStages::Host(CountDown(hitStopOnImpactDelay, abilityActivationInterrupted));
    // Checked after the delay, since another hit may have begun its freeze during it. From here to
    // the end hitStopCurrentlyActive admits one hit stop at a time.
    if (hitStopCurrentlyActive || abilityActivationInterrupted) co_return;
    hitStopCurrentlyActive = true;
    const engine::Animator* own = Originator->animator();
    const float originatorSpeed = own ? own->speed : 1.0f;
    const engine::Animator* victim = EntityHit ? EntityHit->animator() : nullptr;
    const float victimSpeed = victim ? victim->speed : 1.0f;
    if (abilityType == AbilityType::Melee) {
        hitStopCurrentTotalExtendDuration = hitStopOnImpactDuration;
        Originator->ModifyAnimatorSpeed(requestTime, 0.0f);
    }
    for (float i = hitStopOnImpactEntityHitDelay; i > 0.0f; i -= kHitStopStep) {
        // An interruption gives the attacker its speed back at once. The code then runs on, but
        // the countdown below ends without a timed wait, so the victim is not held either.
        if (abilityActivationInterrupted) {
            Originator->ModifyAnimatorSpeed(requestTime, originatorSpeed);
            break;
        }
        co_await engine::WaitForSeconds{std::min(i, kHitStopStep)};
    }
    const bool victimManaged = EntityHit && EntityHit->HasQORStateManager();
    // The victim's delay is taken off its freeze so both are released together: 0.4 s in total
    // with a 0.1 s delay leaves 0.3 s.
    const float frozen = hitStopOnImpactDuration - hitStopOnImpactEntityHitDelay;
    if (victimManaged) {
        EntityHit->ModifyAnimatorSpeed(requestTime, 0.0f);
        EntityHit->HitRestrictAbilityActivation(frozen);
    }
    co_await AbilityStages::Host(CountDown(frozen, abilityActivationInterrupted));
    Originator->ModifyAnimatorSpeed(requestTime, originatorSpeed);
    if (victimManaged) EntityHit->ModifyAnimatorSpeed(requestTime, victimSpeed);
    co_await engine::WaitForSeconds{kHitStopRelease};
    hitStopCurrentlyActive = false;
}

bool QOR_Ability::MeleeAttackInterrupted(EntityPtr) const {
    return abilityType == AbilityType::Melee && abilityActivationInterrupted && hitsStopMeleeAttack;
}

void QOR_Ability::ActivateLinkedAbilities(EntityPtr Originator) {
    // Links work only for an originator with a controller, which does the forced activation. The
    // own ID is skipped below so the ability cannot start itself again.
    if (!enableAbilityActivationLinks || !Originator || !Originator->HasQORController()) return;
    for (int id : activationLinkAbilityIDs)
        if (id != abilityID) Originator->ForceAbilityActivation(id);
}

}  // namespace QORToolkit
