// Launching ability objects: taking one from the pool, placing, turning and parenting it,
// switching its colliders on by rule, configuring its travel and projectile, the limit on
// objects active at once, and the object sent ahead to the start point. The ray cast comes
// with its own stage; until then it fires nothing.
#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/abilities/qor_projectile_travel.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_object_to_destination.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

using AbilityStages::Host;

// Seconds before the collider key is first polled.
constexpr float kColliderKeyWait = 0.3f;
// Seconds from the key press until the colliders go on.
constexpr float kColliderKeyDelay = 0.1f;
// Seconds the weapon trail outlasts the ability's duration, before the speed adjustment.
constexpr float kTrailExtra = 0.4f;
constexpr float kFullProgress = 100.0f;

// True for the travel types that have a destination at which the object can appear. The test is by
// exclusion, so a travel type added later counts as having one unless it is listed here.
bool PlacedAtDestination(TravelType Type) {
    return Type != TravelType::Forward && Type != TravelType::NoTravel && Type != TravelType::MouseForward &&
           Type != TravelType::CustomScript;
}

// The settings are in degrees, while the quaternion is built from radians.
engine::Quaternion EulerRotation(const engine::Vector3& Degrees) { return engine::Quaternion(glm::radians(Degrees)); }

// The behaviour named by the custom-travel setting, looked up by the referred object's name.
engine::Behaviour* CustomTravel(engine::GameObject& Obj, const QOR_ObjectReference& Script) {
    // Gives null when nothing is referred to or the component found is not a Behaviour, so callers
    // test the result before they switch it.
    engine::Object* named = Script.Object();
    if (!named) return nullptr;
    const auto* asset = dynamic_cast<engine::Asset*>(named);
    const auto* scene = dynamic_cast<engine::GameObject*>(named);
    const std::string typeName = asset ? asset->name : scene ? scene->name : std::string();
    return dynamic_cast<engine::Behaviour*>(Obj.GetComponent(typeName));
}

// Progress in percent. The runner is asked only when a runner clip is configured and a runner
// exists; otherwise the animator's first layer decides.
float AnimationProgress(const QOR_AnimationsRunner* Runner, const engine::Animator& Animator, bool RunnerClip) {
    if (RunnerClip && Runner) return Runner->GetCurrentAnimationProgress();
    // normalizedTime counts whole loops as well: 2.3 means the third pass, and gives 30.
    return std::fmod(Animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) * kFullProgress;
}

}  // namespace

// Launches the main object, then one object for each additional starting position in list order.
// The waits follow one another: two records with 0.5 s each launch at 0.5 s and 1.0 s. An
// interruption ends the remaining launches but does not take back those already made.
engine::Routine QOR_Ability::InitiateProjectile(EntityPtr Originator) {
    // Keeps the ability alive while the routine is suspended. The countdown's lambdas hold a bare
    // this.
    const AbilityPtr keep = Self();
    // When the target was recorded on activation, the stored position must not be overwritten
    // here. ActivateTravelScript reads whichever value it finds.
    if (travelType == TravelType::Crosshair && !crossHairRecordTargetOnActivation)
        rayCastTargetPosition = GetCrosshairRayCastPosition(Originator);
    // Started without being awaited, so the additional positions below are not held up by it.
    Host(CreateProjectile(Originator, CalculateProjectileStartPosition(Originator, nullptr), startingPositionOffset,
                          startingPositionForwardOffset, startingPositionRightOffset,
                          GetStartingPositionObject(Originator, AbilityStartPositionType::StartPosition, nullptr),
                          startingRotation, initiatingUseWeaponTrail, initiatingWeaponTrailGraphicIteration));
    const bool graphicWithHitBox = abilityType == AbilityType::Melee && initiatingAestheticActivateWithAbility;
    if (graphicWithHitBox) ActivateGraphic(Originator, AbilityGraphicType::Initiating, false, 0);
    // A copy, because the list could change during the waits below while record still refers into
    // it.
    const auto records = additionalStartingPositions;
    for (int k = 0; k < static_cast<int>(records.size()); ++k) {
        const AdditionalStartingPosition& record = records[static_cast<std::size_t>(k)];
        if (record.startingDelayType == AbilityInitiationDelayType::AfterDelay) {
            // The delay is scaled by the initiation speed like the main one. An adjusted delay of
            // 0 skips the countdown, and so does not suspend at all.
            if (const float delay = ModifyTimeByInitiatingAdjustments(Originator, record.startingDelay); delay > 0.0f) {
                co_await QOR_Utilities::HitStopCountdown(
                    delay, [this] { return hitStopCurrentlyActive; }, [this] { return abilityActivationInterrupted; });
                // The countdown also watches for an interruption, so its end alone does not mean
                // that the delay has passed.
                if (abilityActivationInterrupted) co_return;
            }
        } else if (record.startingDelayType == AbilityInitiationDelayType::AtAnimationPercentage) {
            const engine::Ref<QOR_AnimationsRunner> runner = Originator->animationRunner();
            const engine::Ref<engine::Animator> animator = Originator->animator();
            const bool runnerClip = initiatingAnimationRunnerClip.AnimationClip() != nullptr;
            // Read once a frame. Without an animator the condition fails at once and the object
            // launches without waiting, and the same happens if the animator goes away during the
            // wait.
            while (animator && !abilityActivationInterrupted &&
                   AnimationProgress(runner.get(), *animator, runnerClip) <
                       record.startingDelayInitiatingAnimationPercentage)
                co_await engine::WaitForEndOfFrame{};
        }
        // Drawn again for each position. ActivateTravelScript takes the front of the list, so each
        // object can get a different target.
        if (travelType == TravelType::NearestTag && travelNearestTagRandomiseSearch) RandomiseTagTargets();
        // Needed for the animation wait, which also ends on an interruption, and for records that
        // have no wait.
        if (abilityActivationInterrupted) co_return;
        Host(CreateProjectile(
            Originator, CalculateProjectileStartPosition(Originator, &record), record.startingPositionOffset,
            record.startingPositionForwardOffset, record.startingPositionRightOffset,
            GetStartingPositionObject(Originator, AbilityStartPositionType::AdditionalStartPosition, &record),
            record.startingRotation, record.useWeaponTrail, record.weaponTrailGraphicIteration));
        // The index k tells ActivateGraphic which record the graphic belongs to.
        if (record.repeatInitiatingGraphic && graphicWithHitBox)
            ActivateGraphic(Originator, AbilityGraphicType::InitiatingAdditionalStartingPosition, false, k);
    }
}

engine::Vector3 QOR_Ability::CalculateProjectileStartPosition(EntityPtr Originator,
                                                              const AdditionalStartingPosition* Record) {
    // The destination wins over the starting positions: with targetTravel off and a ToWorld
    // ability, the main object and the additional ones all begin at the target.
    if (!targetTravel && PlacedAtDestination(travelType)) return GetTargetPosition(Originator);
    if (Record) return GetStartingPosition(Originator, AbilityStartPositionType::AdditionalStartPosition, Record);
    return GetStartingPosition(Originator, AbilityStartPositionType::StartPosition, nullptr);
}

// Contains no co_await, so once started it runs through in one go and nobody sees a
// half-configured object between frames. The order matters: get the object, turn it, parent it,
// configure it, and only then activate it.
engine::Routine QOR_Ability::CreateProjectile(EntityPtr Originator, engine::Vector3 StartingPosition,
                                              engine::Vector3 StartingPositionOffset,
                                              float StartingPositionForwardOffset, float StartingPositionRightOffset,
                                              engine::Ref<engine::GameObject> StartingPositionObject,
                                              engine::Vector3 StartingRotation, bool ActivateWeaponTrail,
                                              int WeaponTrailGraphicIteration) {
    const AbilityPtr keep = Self();
    engine::GameObject* obj = GetAbilityObject(Originator, StartingPosition, false);
    if (!obj) co_return;
    const bool melee = abilityType == AbilityType::Melee;
    // An interrupted run is not registered, and neither is an originator without a controller.
    if (melee && !abilityActivationInterrupted && Originator->HasQORController())
        Originator->AddToActiveMeleeAbilities(keep, obj);
    Host(ActivateAbilityColliders(obj));
    engine::Transform& placed = *obj->transform();
    engine::Transform* start = StartingPositionObject ? StartingPositionObject->transform() : nullptr;
    // The configured rotation is applied within the start object's axes. Without a start object
    // the base is the identity, written with w first.
    const engine::Quaternion q =
        (start ? start->rotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)) * EulerRotation(StartingRotation);
    placed.SetRotation(q);
    // The object has no parent yet, so world and local rotation mean the same. If it were parented
    // first, the start object's rotation would be applied twice.
    placed.localRotation = q;
    // Adds the angles axis by axis instead of combining rotations: a start at (0, 90, 0) with a
    // setting of (0, 45, 0) gives (0, 135, 0).
    if (setEulerRotation && start) placed.SetLocalEulerAngles(start->localEulerAngles() + StartingRotation);
    // Melee objects follow the start object whatever their travel type. Others do so only when
    // they travel with the caster and have no travel of their own.
    if (start && (melee || (travelWithCaster && travelType == TravelType::NoTravel))) placed.SetParent(start, true);
    if (abilityToggle != AbilityToggle::Off) ToggleOn(Originator, obj);
    ActivateTravelScript(obj, Originator, StartingPositionObject.get(), StartingPositionOffset,
                         StartingPositionForwardOffset, StartingPositionRightOffset);
    ActivateProjectileScript(obj, Originator);
    // Comes after both set-up calls, so that a pooled object wakes with its new settings and not
    // those of its last use.
    obj->SetActive(true);
    if (melee && ActivateWeaponTrail) {
        const float base = GetAbilityInitiatingBaseSpeedAdjustment(Originator);
        // The trail follows the ability's base speed only; the character's global adjustment is
        // not used here.
        Originator->ActivateEquippedWeaponTrail(QOR_Utilities::ModifyTimeByPercentage(base, duration) +
                                                    QOR_Utilities::ModifyTimeByPercentage(base, kTrailExtra),
                                                0.0f, WeaponTrailGraphicIteration, keep);
    }
    // The new object is already active and counted. With a limit of 3, the fourth launch makes the
    // count 4 and the oldest one goes.
    if (limitActiveAtOnce && GetActiveCount(Originator) > maxActiveAtOnce) DestroyLongestActive(Originator);
}

// Tries three sources in turn: the object sent ahead, an inactive pool member, a newly created
// one. CreateNew rules out only the first, so a free pool member is still preferred to a new
// object. Gives null when all three fail. The object comes back with its projectile, travel, hover
// and mover scripts switched off.
engine::GameObject* QOR_Ability::GetAbilityObject(EntityPtr Originator, engine::Vector3 StartingPosition,
                                                  bool CreateNew) {
    engine::GameObject* obj = nullptr;
    if (!CreateNew && !preActivatedProjectiles.empty() && useProjectileToStartPosition && useOriginalProjectilePTS) {
        // The object sent ahead first is launched first, from where it is now: it is not moved to
        // StartingPosition. If the reference has gone, obj stays null and the pool is searched
        // instead.
        obj = preActivatedProjectiles.front().get();
        if (obj) obj->transform()->SetParent(nullptr, true);
        RemovePreActivatedProjectile(false, obj);
    }
    if (!obj) {
        float lowest = std::numeric_limits<float>::max();
        for (const auto& member : abilityPool) {
            if (!member || member->activeInHierarchy()) continue;
            // Each free member draws a random key and the lowest wins, which picks one at random
            // in a single pass. Keys of 0.7, 0.2 and 0.5 choose the second.
            const float key = engine::Random::value();
            if (key < lowest) lowest = key, obj = member.get();
        }
        // Reached when every pool member is gone or in use.
        if (!obj) obj = CreateAbilityObjects(true);
        if (!obj) return nullptr;
        // Set as an absolute value, so repeated use of the same object does not multiply the
        // scale.
        if (scaleAbilityGraphic) obj->transform()->localScale = engine::Vector3(abilityGraphicScale);
        obj->transform()->SetParent(nullptr, true);
        obj->transform()->SetPosition(StartingPosition);
    }
    // A reused object still carries the data of its last launch. The script stays off until
    // ActivateProjectileScript has refilled it.
    if (auto* projectile = obj->GetComponent<QOR_Projectile>()) projectile->enabled = false;
    for (const auto& carried : ObjectList(surroundingObjects))
        if (carried) Host(ConvertToSurroundingObject(carried, obj, Originator));
    obj->name = std::string(QOR_Utilities::kToolkitObjectMark) + name;
    if (auto* hover = obj->GetComponent<QOR_Hover>()) hover->enabled = false;
    if (auto* mover = obj->GetComponent<QOR_ObjectToDestination>()) mover->enabled = false;
    if (auto* body = obj->GetComponent<engine::Rigidbody>()) {
        // The body is written afresh at each launch, since its values may have changed since the
        // last one.
        body->SetUseGravity(false);
        body->SetDrag(travelDrag);
        body->SetMass(mass);
        body->SetIsKinematic(isKinematic);
    }
    DisableTravelScripts(obj);
    return obj;
}

// ---------------------------------------------------------------- colliders

engine::Routine QOR_Ability::ActivateAbilityColliders(engine::Ref<engine::GameObject> AbilityObj) {
    const AbilityPtr keep = Self();
    if (!addAbilityCollider || !AbilityObj) co_return;
    // Colliders go off first in each case, so one left on by an earlier use cannot hit anything
    // before its delay has passed.
    Host(ToggleObjectColliders(AbilityObj, false, 0.0f, false));
    // With neither delay the colliders go on at once and their trigger setting is left alone.
    // Either delay makes them triggers. With both delays set, whichever comes first switches them
    // on.
    if (!colliderTimeDelay && !colliderKeyPressDelay) {
        Host(ToggleObjectColliders(AbilityObj, true, 0.0f, false));
        co_return;
    }
    // Kept so that a key press can cancel the timed switch.
    engine::Coroutine timed;
    if (colliderTimeDelay) timed = Host(ToggleObjectColliders(AbilityObj, true, colliderDelayTime, true));
    if (!colliderKeyPressDelay) co_return;
    // The object was still inactive when this routine was started. By the end of this wait
    // CreateProjectile has activated it, which the loop below requires.
    co_await engine::WaitForSeconds{kColliderKeyWait};
    // Ends with its object too: a parked object's collider stays off and would hold this for ever.
    const engine::Ref<engine::Collider> own = AbilityObj ? AbilityObj->GetComponent<engine::Collider>() : nullptr;
    // Watches the collider on the object itself, not those on its children. The loop ends when the
    // timed switch turns it on, and does not run at all when the object has no collider of its
    // own.
    while (own && !own->enabled && AbilityObj && AbilityObj->activeInHierarchy()) {
        if (ButtonPressed(AbilityButtonPressState::ColliderDelayTrigger, AbillityButtonPressType::Press)) {
            // Otherwise the timed switch would still come later and turn on colliders that may
            // have been switched off again in the meantime.
            QOR_Utilities::mbSurrogate().StopCoroutine(timed);
            Host(ToggleObjectColliders(AbilityObj, true, kColliderKeyDelay, true));
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Applies to the object and its children. Obj is tested only after the delay, because the object
// can be destroyed while this waits.
engine::Routine QOR_Ability::ToggleObjectColliders(engine::Ref<engine::GameObject> Obj, bool Enabled, float Delay,
                                                   bool SetAsTrigger) {
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    if (Obj) {
        for (engine::Collider* collider : Obj->GetComponentsInChildren<engine::Collider>(true)) {
            collider->enabled = Enabled;
            // Only ever sets the flag. Passing false leaves it as it is, so a pooled object that
            // was once made a trigger does not turn back here.
            if (SetAsTrigger) collider->SetIsTrigger(true);
        }
    }
    co_await engine::NextFrame{};
}

// ---------------------------------------------------------------- travel and projectile set-up

void QOR_Ability::ActivateTravelScript(engine::GameObject* AbilityObj, EntityPtr Originator,
                                       engine::GameObject* StartingPositionObject,
                                       engine::Vector3 StartingPositionOffset, float StartingPositionForwardOffset,
                                       float StartingPositionRightOffset) {
    auto* travel = AbilityObj ? AbilityObj->GetComponent<QOR_ProjectileTravel>() : nullptr;
    if (!travel) return;
    // The settings are copied at each launch, because a pooled object still holds those of its
    // last one.
    QOR_ProjectileTravel& t = *travel;
    t.travelType = travelType;
    t.travelSpeed = travelSpeed;
    // The travel component takes a string, and each setting other than Velocity becomes Force.
    t.travelPhysics = travelPhysics == TravelPhysics::Velocity ? "Velocity" : "Force";
    t.applyTravelDuration = applyTravelDuration;
    t.travelDurationOriginatorTagsRequired =
        QOR_Utilities::ConvertTags(*Originator, travelDurationOriginatorTagsRequired);
    t.travelDurationTime = travelDurationTime;
    t.travelDurationStopSuddenly = travelDurationStopSuddenly;
    t.travelDelay = travelDelay;
    t.originator = Originator->gameObject();
    t.startingPositionObject = StartingPositionObject;
    t.startingPositionOffset = StartingPositionOffset;
    t.startingPositionForwardOffset = StartingPositionForwardOffset;
    t.startingPositionRightOffset = StartingPositionRightOffset;
    t.boomerangMode = boomerangMode;
    t.boomerangDelay = boomerangDelay;
    t.continuouslyTurnToDestination = continuouslyTurnToDestination;
    t.seekTargetDelay = seekTargetDelay;
    // A miss is made by shifting the destination: the offset is added to the configured one and
    // worked out anew for each launch.
    t.targetOffset = selectedTargetOffset + GetMissChancePositionOffset(Originator);
    t.targetForwardOffset = selectedTargetForwardOffset;
    t.targetRightOffset = selectedTargetRightOffset;
    // Destinations that can move are passed as an object with a zero position. The mouse types
    // clear the object and pass only a point.
    switch (travelType) {
        case TravelType::SelectedTarget:
            t.targetObject = target, t.targetPosition = engine::Vector3(0.0f);
            break;
        case TravelType::Self:
            t.targetObject = Originator->gameObject(), t.targetPosition = engine::Vector3(0.0f);
            break;
        case TravelType::ToWorld:
            t.targetObject = worldTarget, t.targetPosition = worldTargetPosition;
            break;
        case TravelType::Mouse2D: {
            const engine::Vector3 mouse = GetMousePosition(Originator);
            // Keeps the object's own depth. A mouse at (3, 4, 10) and an object at z 0 give (3, 4,
            // 0), so the travel stays in its plane.
            t.targetObject = nullptr, t.targetPosition = {mouse.x, mouse.y, AbilityObj->transform()->position().z};
            break;
        }
        case TravelType::Crosshair:
            t.targetPosition = rayCastTargetPosition;
            break;
        case TravelType::MouseTarget:
            t.targetObject = nullptr, t.targetPosition = GetMousePosition(Originator);
            break;
        case TravelType::NearestTag:
            // The front entry is the chosen target. InitiateProjectile may have shuffled the list
            // just before.
            t.targetObject = tagTargets.empty() ? nullptr : tagTargets.front().get();
            t.targetPosition = engine::Vector3(0.0f);
            break;
        case TravelType::CustomScript:
            if (engine::Behaviour* custom = CustomTravel(*AbilityObj, customTravelScript)) custom->enabled = true;
            break;
        case TravelType::Forward:
        case TravelType::NoTravel:
        case TravelType::MouseForward:
            break;
    }
    // Last, so that the component does not run with half of its settings. GetAbilityObject
    // switched it off beforehand.
    t.enabled = true;
}

void QOR_Ability::ActivateProjectileScript(engine::GameObject* AbilityObj, EntityPtr Originator) {
    auto* projectile = AbilityObj->GetComponent<QOR_Projectile>();
    // Added on first use and then kept with the object, so later launches find it.
    if (!projectile) projectile = AbilityObj->AddComponent<QOR_Projectile>();
    QOR_Projectile& p = *projectile;
    p.ability = Self();
    p.originator = Originator;
    // The order sets the priority: Self first, then the first tag target, and the selected target
    // only when there are no tag targets.
    if (travelType == TravelType::Self) {
        p.targetObj = Originator->gameObject();
    } else if (!tagTargets.empty()) {
        p.targetObj = tagTargets.front();
    } else if (target) {
        p.targetObj = target;
    }
    // GetLongestActive compares these times to find the oldest object.
    p.timeActivated = engine::Time::time;
    p.activationTime = abilityActivationTime;
    p.surroundingObjects = surroundingObjects;
    const bool melee = abilityType == AbilityType::Melee;
    // 100 is normal speed, so the initiation speed reaches the projectile for melee abilities
    // only.
    p.initiationBaseSpeedAdjustment = melee ? GetAbilityInitiatingBaseSpeedAdjustment(Originator) : 100.0f;
    p.initiationGlobalSpeedAdjustment = melee ? abilityCurrentInitiationSpeedAdjustment : 100.0f;
    p.enabled = true;
}

// Run for each object that GetAbilityObject hands out, so that it does not move before
// ActivateTravelScript has given it a destination. The custom script is touched only when the
// ability travels by one.
void QOR_Ability::DisableTravelScripts(engine::GameObject* AbilityObj) {
    if (auto* travel = AbilityObj->GetComponent<QOR_ProjectileTravel>()) travel->enabled = false;
    if (travelType != TravelType::CustomScript) return;
    if (engine::Behaviour* custom = CustomTravel(*AbilityObj, customTravelScript)) custom->enabled = false;
}

// ---------------------------------------------------------------- projectile to start

engine::Routine QOR_Ability::SendProjectileToStartPosition(EntityPtr Originator,
                                                           engine::Ref<engine::GameObject> StartPositionObject,
                                                           engine::Vector3 StartingPositionOffset,
                                                           float StartingPositionForwardOffset,
                                                           float StartingPositionRightOffset, float Delay) {
    const AbilityPtr keep = Self();
    // Checked before the delay. A ray cast can still send an object ahead when that is a separate
    // one and not the ability's own.
    if (useOriginalProjectilePTS && abilityType == AbilityType::RayCast) {
        Originator->AddToDiagnosticLog(
            name +
            " is of type Raycast so original Projectile does not exist, Sending Projectile To "
            "Start Position has been cancelled.");
        co_return;
    }
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    // Worked out after the delay, so it reflects where the originator is now and not where the run
    // began.
    const engine::Vector3 p =
        GetStartingPosition(Originator, AbilityStartPositionType::ProjectileToStartPosition, nullptr);
    // Passes true so that an object already sent ahead is not taken from the list and sent again.
    const engine::Ref<engine::GameObject> obj =
        useOriginalProjectilePTS ? GetAbilityObject(Originator, p, true) : GetProjectileToStartObject(p);
    if (!obj) co_return;
    engine::GameObject* anchor =
        GetStartingPositionObject(Originator, AbilityStartPositionType::ProjectileToStartPosition, nullptr);
    engine::Transform& shown = *obj->transform();
    if (projToStartStartingPosition == StartingPosition::OnWorld || !anchor) {
        shown.SetPosition(p);
    } else {
        // Zeroing the local position and rotation under the anchor puts the object exactly on it.
        // The parent is then dropped again unless the object is to move along.
        shown.SetParent(anchor->transform(), true);
        shown.localRotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        shown.localPosition = engine::Vector3(0.0f);
        if (!projToStartMoveWithTarget) shown.SetParent(nullptr, true);
    }
    // The offsets follow the way the anchor faces: with a forward axis of (1, 0, 0), a forward
    // offset of 2 moves the object 2 along x. Without an anchor the object's own axes serve.
    const engine::Transform* axes = anchor ? anchor->transform() : &shown;
    shown.SetPosition(shown.position() + projToStartPositionOffset +
                      axes->forward() * projToStartPositionForwardOffset +
                      axes->right() * projToStartPositionRightOffset);
    shown.localRotation = shown.localRotation * EulerRotation(projToStartRotation);
    // Replaces the rotation set just above with the sum of the angles.
    if (projToStartSetEulerRotation && anchor)
        shown.SetLocalEulerAngles(anchor->transform()->localEulerAngles() + projToStartRotation);
    if (projToStartTravelToAbilityStartPosition) {
        // With gravity and colliders off, the object is neither pulled off its way nor stopped by
        // a collision.
        if (auto* body = obj->GetComponent<engine::Rigidbody>()) body->SetUseGravity(false);
        Host(ToggleObjectColliders(obj, false, 0.0f, false));
        auto* mover = obj->GetComponent<QOR_ObjectToDestination>();
        if (!mover) mover = obj->AddComponent<QOR_ObjectToDestination>();
        // Off while the fields change and on again after the last one, since a reused mover may
        // still be running.
        mover->enabled = false;
        mover->destinationObj = StartPositionObject;
        // A start in the world is passed as a point. In the other cases this is zero and the start
        // object is the destination.
        mover->positionOverride =
            startingPosition == StartingPosition::OnWorld
                ? GetStartingPosition(Originator, AbilityStartPositionType::StartPosition, nullptr)
                : engine::Vector3(0.0f);
        mover->positionOffset = StartingPositionOffset;
        mover->positionForwardOffset = StartingPositionForwardOffset;
        mover->positionRightOffset = StartingPositionRightOffset;
        mover->stopMovementToDestinationOnCollision = false;
        mover->rotateToTarget = projToStartRotateToTarget;
        mover->hoverOnSpot = projToStartHoverOnSpot;
        mover->hoverDistance = projToStartHoverDistance;
        mover->secondsToTarget = projToStartReachPositionTime;
        mover->travelDelay = projToStartTravelDelay;
        const bool follow = projToStartMoveWithTarget && startingPosition != StartingPosition::OnWorld;
        // Parenting on arrival needs an object to follow, so a start in the world gives none.
        mover->destinationParent = follow && StartPositionObject ? StartPositionObject->transform() : nullptr;
        mover->continuouslyCalculateDestination = true;
        mover->enabled = true;
    }
    // The list serves two purposes: GetAbilityObject takes the object to launch from it, and the
    // active limit leaves out whatever is on it.
    preActivatedProjectiles.push_back(obj);
    // The time limit applies to separate objects only. The ability's own object is still to be
    // launched from here.
    if (projToStartPosDuration > 0.0f && !useOriginalProjectilePTS)
        preActivatedProjectileDisableCoroutines.push_back(
            Host(DestroyObject(obj, projToStartPosDuration, false, false, 0.0f)));
    obj->SetActive(true);
}

void QOR_Ability::SendObjectToTarget(engine::GameObject* Target, engine::GameObject* Obj, engine::Vector3 TargetOffset,
                                     float Duration, bool CollidersOn) {
    if (!Obj) return;
    for (engine::Collider* collider : Obj->GetComponentsInChildren<engine::Collider>(true))
        collider->enabled = CollidersOn;
    auto* mover = Obj->GetComponent<QOR_ObjectToDestination>();
    if (!mover) mover = Obj->AddComponent<QOR_ObjectToDestination>();
    // Switched off first and on last. The fields between are all written because the mover may
    // hold offsets and delays from an earlier trip.
    mover->enabled = false;
    mover->removeScript = false;
    mover->destinationObj = Target;
    mover->positionOverride = engine::Vector3(0.0f);
    // Without a target there is no parent either, and the position override is zero.
    mover->destinationParent = Target ? Target->transform() : nullptr;
    mover->hoverDistance = 0.1f;
    mover->positionOffset = TargetOffset;
    mover->positionForwardOffset = mover->positionRightOffset = 0.0f;
    mover->secondsToTarget = Duration;
    mover->stopMovementToDestinationOnCollision = mover->hoverOnSpot = false;
    mover->travelDelay = 0.0f;
    mover->removeScript = mover->continuouslyCalculateDestination = mover->rotateToTarget = true;
    mover->enabled = true;
}

// ---------------------------------------------------------------- active limit

int QOR_Ability::GetActiveCount(EntityPtr) const {
    return static_cast<int>(std::count_if(abilityPool.begin(), abilityPool.end(), [&](const auto& member) {
        if (!member || !member->activeInHierarchy()) return false;
        // Objects sent ahead are active but not yet launched, so they do not count: four active
        // members with one waiting at the start make 3.
        return std::none_of(preActivatedProjectiles.begin(), preActivatedProjectiles.end(),
                            [&](const auto& shown) { return shown.get() == member.get(); });
    }));
}

// Gives the launched object of this originator with the earliest activation time, or null when
// there is none.
engine::GameObject* QOR_Ability::GetLongestActive(EntityPtr Originator) const {
    engine::GameObject* longest = nullptr;
    float earliest = std::numeric_limits<float>::max();
    for (const auto& member : abilityPool) {
        if (!member || !member->activeInHierarchy()) continue;
        const bool shown = std::any_of(preActivatedProjectiles.begin(), preActivatedProjectiles.end(),
                                       [&](const auto& pre) { return pre.get() == member.get(); });
        const auto* projectile = member->GetComponent<QOR_Projectile>();
        // A member without a projectile script has no activation time to compare.
        if (shown || !projectile || projectile->originator != Originator) continue;
        // The first candidate is taken whatever its time. On a tie the earlier one in the pool
        // stays: times of 4.0, 2.5 and 2.5 choose the second.
        if (longest && projectile->timeActivated >= earliest) continue;
        longest = member.get();
        earliest = projectile->timeActivated;
    }
    return longest;
}

// Passes on one object per call, which matches the single launch that brought the count over the
// limit.
void QOR_Ability::DestroyLongestActive(EntityPtr Originator) { DestroyAbility(GetLongestActive(Originator)); }

}  // namespace QORToolkit
