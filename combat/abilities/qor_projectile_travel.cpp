/*
 * Drives an object through its rigid body: timers started on enabling switch travel, steering and
 * the return flight, and the physics step acts on those switches. Types without a destination just
 * push along the forward axis; the others refresh the destination first, then either arrive or
 * steer and push. Since the push follows the object's own forward axis, steering means turning the
 * transform before it. Delays must be set before enabling, because the timers read them then.
 */
#include "combat/abilities/qor_projectile_travel.h"

#include <algorithm>
#include <cctype>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/core/qor_text.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace QORToolkit {

namespace {

// At 10 units per second a 0.02 s step covers 0.2, so a direct approach lands inside this radius;
// a much smaller one could be jumped over.
constexpr float kArrivalDistance = 0.4f;
constexpr float kHitStopCrawl = 0.3f;

// These types read targetPosition; the other destination types, Self included, read targetObject.
bool PointBased(TravelType Type) {
    return Type == TravelType::ToWorld || Type == TravelType::Mouse2D || Type == TravelType::Crosshair ||
           Type == TravelType::MouseTarget;
}

}  // namespace

bool QOR_ProjectileTravel::TravelsToDestination(TravelType Type) {
    return PointBased(Type) || Type == TravelType::SelectedTarget || Type == TravelType::Self ||
           Type == TravelType::NearestTag;
}

// Its own transform, not the hierarchy's root: a hit box parented to a hand must never
// carry the character along.
void QOR_ProjectileTravel::OnEnable() {
    // Clears what an earlier flight left behind. The travel type, target and offsets that a
    // boomerang's return overwrites are not restored, so the launch has to set them again.
    boomerangEnabled = travelEnabled = seekTarget = parentSet = false;
    enableTurnToDestination = true;
    destination = engine::Vector3(0.0f);
    meTransform = transform();
    meRigidbody = GetComponent<engine::Rigidbody>();
    meQORProjectile = GetComponent<QOR_Projectile>();
    Invoke("EnableTravel", travelDelay, [this] { EnableTravel(); });
    // An empty tag list puts no condition on the originator. The limit runs from the end of the
    // delay: 5 s with a delay of 0.5 stops travel 5.5 s after enabling.
    const bool durationApplies = travelDurationOriginatorTagsRequired.empty() ||
                                 QOR_Utilities::ObjectHasTag(originator.get(), travelDurationOriginatorTagsRequired);
    if (applyTravelDuration && durationApplies)
        Invoke("DisableTravel", travelDurationTime + travelDelay, [this] { DisableTravel(); });
    // Counted from enabling, without travelDelay: a travelDelay of 0.5 and a boomerangDelay of 1
    // leave 0.5 s of outward flight.
    if (boomerangMode) Invoke("ActivateBoomerangMode", boomerangDelay, [this] { ActivateBoomerangMode(); });
    Invoke("EnableSeekTarget", seekTargetDelay + travelDelay, [this] { EnableSeekTarget(); });
    SetVelocity(engine::Vector3(0.0f));
}

void QOR_ProjectileTravel::OnDisable() {
    SetVelocity(engine::Vector3(0.0f));
    // A leftover timer could cut into the next flight, such as a 5 s limit ending one that was
    // enabled 2 s later after only 3 s.
    CancelInvoke();
    StopAllCoroutines();
}

void QOR_ProjectileTravel::FixedUpdate() {
    if (TravelsToDestination(travelType)) {
        TravelToDestination();
    } else {
        TravelForward();
    }
    engine::Rigidbody* body = meRigidbody.get();
    // Under gravity the object faces along its arc; a zero velocity has no direction to face.
    if (body && body->useGravity() && meTransform && glm::length(body->velocity()) > 0.0f)
        meTransform->SetForward(body->velocity());
}

void QOR_ProjectileTravel::GoToTarget(engine::GameObject* NewTarget, bool ContinuouslyTurnToDestination) {
    targetObject = NewTarget;
    travelType = TravelType::SelectedTarget;
    // An earlier single turn may have used this up.
    enableTurnToDestination = true;
    continuouslyTurnToDestination = ContinuouslyTurnToDestination;
    if (meTransform) meTransform->SetParent(nullptr, true);
    parentSet = false;
}

void QOR_ProjectileTravel::TravelForward() {
    if (travelEnabled) Move();
}

void QOR_ProjectileTravel::DisableTravel(bool OverrideTravelStop) {
    travelEnabled = false;
    if (travelDurationStopSuddenly || OverrideTravelStop) SetVelocity(engine::Vector3(0.0f));
}

void QOR_ProjectileTravel::ActivateBoomerangMode() {
    // The return is an ordinary flight to the launch object. Enabling travel here also revives a
    // flight whose duration has run out, while steering still waits for seekTarget.
    targetObject = startingPositionObject;
    boomerangEnabled = true;
    travelType = TravelType::SelectedTarget;
    targetOffset = startingPositionOffset;
    targetForwardOffset = startingPositionForwardOffset;
    targetRightOffset = startingPositionRightOffset;
    if (meTransform) meTransform->SetParent(nullptr, true);
    enableTurnToDestination = continuouslyTurnToDestination = travelEnabled = true;
    parentSet = false;
}

void QOR_ProjectileTravel::TravelToDestination() {
    if (!travelEnabled || !meTransform) return;
    if (!UpdateDestination()) {
        Move();
        return;
    }
    // Only continuous turning can arrive; an object that turns once flies on past its destination.
    if (continuouslyTurnToDestination && glm::distance(meTransform->position(), destination) < kArrivalDistance) {
        Arrive();
        return;
    }
    if (seekTarget) TurnToDestination();
    Move();
}

bool QOR_ProjectileTravel::UpdateDestination() {
    if (PointBased(travelType)) {
        // A bare point has no axes, so the forward and right offsets follow the projectile's own;
        // for an object they follow the target's.
        destination = targetPosition + targetOffset + meTransform->forward() * targetForwardOffset +
                      meTransform->right() * targetRightOffset;
        return true;
    }
    engine::GameObject* target = targetObject.get();
    if (!target) return false;
    const engine::Transform& axes = *target->transform();
    destination =
        axes.position() + targetOffset + axes.forward() * targetForwardOffset + axes.right() * targetRightOffset;
    return true;
}

void QOR_ProjectileTravel::Arrive() {
    SetVelocity(engine::Vector3(0.0f));
    meTransform->SetPosition(destination);
    engine::GameObject* target = targetObject.get();
    if (boomerangEnabled && target && target == startingPositionObject.get() && meQORProjectile)
        meQORProjectile->StartDelayedDestroy(0.0f, nullptr);
    // Arrival repeats each step while in range, so parentSet limits the parenting to once.
    if (parentSet || !target || travelType == TravelType::ToWorld) return;
    meTransform->SetParent(target->transform(), true);
    parentSet = true;
}

void QOR_ProjectileTravel::Move() {
    const engine::Vector3 forward = transform()->forward();
    QOR_Projectile* projectile = meQORProjectile.get();
    // Hit stop sets a speed of 0.3 whatever the mode or travelSpeed; in force mode speed then
    // builds up again from there.
    if (projectile && projectile->ability && projectile->ability->hitStopCurrentlyActive) {
        SetVelocity(forward * kHitStopCrawl);
        return;
    }
    engine::Rigidbody* body = meRigidbody.get();
    if (!body) return;
    // Case is ignored, and any other word gives no push. Velocity replaces the body's speed each
    // step, whereas force adds to it.
    if (Text::UpperIs(travelPhysics, "VELOCITY")) {
        body->SetVelocity(forward * travelSpeed);
    } else if (Text::UpperIs(travelPhysics, "FORCE")) {
        body->AddForce(forward * travelSpeed, engine::ForceMode::Force);
    }
}

void QOR_ProjectileTravel::TurnToDestination() {
    if (!enableTurnToDestination) return;
    meTransform->LookAt(destination);
    if (!continuouslyTurnToDestination) enableTurnToDestination = false;
}

void QOR_ProjectileTravel::SetVelocity(const engine::Vector3& Velocity) {
    if (engine::Rigidbody* body = meRigidbody.get()) body->SetVelocity(Velocity);
}

ENGINE_COMPONENT(QOR_ProjectileTravel);

}  // namespace QORToolkit
