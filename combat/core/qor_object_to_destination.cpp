/*
 * Moves an object along a straight line from where it stood when enabled, one interpolation step
 * per LateUpdate. OnEnable records the start and arms the optional delay; the first free
 * LateUpdate only computes the destination, and later ones move and then probe for environment.
 * Arrival, the probe and a contact all end in DisableScript. An empty destinationPosition is the
 * shared sign that there is nowhere to go yet.
 */
#include "combat/core/qor_object_to_destination.h"

#include <algorithm>

#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr float kLowOffsetGroundClearance = 0.6f;

// A MeshRenderer alone qualifies, so a visible crate counts as environment just as terrain does.
bool IsEnvironment(const engine::GameObject& object) {
    return object.name.find("Terrain") != std::string::npos || object.name.find("Environment") != std::string::npos ||
           object.CompareTag("Environment") || object.GetComponent<engine::MeshRenderer>();
}

}  // namespace

void QOR_ObjectToDestination::OnEnable() {
    meTransform = transform();
    meStartingPosition = meTransform->position();
    // Must come before the delay is armed, because it clears waitingOnTravelDelay.
    ResetScript();
    if (travelDelay <= 0.0f) return;
    waitingOnTravelDelay = true;
    Invoke("DisableWaitingOnTravelDelay", travelDelay, [this] { DisableWaitingOnTravelDelay(); });
}

void QOR_ObjectToDestination::ResetScript() {
    destinationReached = false;
    waitingOnTravelDelay = false;
    destinationPosition.reset();
    lerpTime = 0.0f;
}

// Movement begins on the frame after the destination is first computed.
void QOR_ObjectToDestination::LateUpdate() {
    if (waitingOnTravelDelay) return;
    if (!destinationPosition) {
        SetDestination();
        return;
    }
    MoveObjectToDestination();
    // Arrival may have just switched the component off, and then the probe is skipped.
    if (isActiveAndEnabled()) ManuallyDetectEnvironmentCollision();
}

// With neither an override nor an object the destination keeps its value; the offsets are
// added to it again.
void QOR_ObjectToDestination::SetDestination() {
    engine::GameObject* destination = destinationObj.get();
    if (positionOverride) {
        destinationPosition = *positionOverride;
    } else if (destination) {
        destinationPosition = destination->transform()->position();
    }
    if (!destinationPosition) return;
    *destinationPosition += positionOffset;
    // An override replaces only the base point; a destination object set beside it still supplies
    // the axes for the forward and right offsets.
    if (!destination) return;
    engine::Transform* axes = destination->transform();
    *destinationPosition += axes->forward() * positionForwardOffset + axes->right() * positionRightOffset;
}

void QOR_ObjectToDestination::MoveObjectToDestination() {
    if (destinationReached) return;
    if (continuouslyCalculateDestination) SetDestination();
    if (!destinationPosition) return;
    const engine::Vector3 destination = *destinationPosition;
    engine::Transform* self = transform();
    if (rotateToTarget) self->LookAt(destination);
    if (secondsToTarget > 0.0f) {
        lerpTime += engine::Time::deltaTime / secondsToTarget;
        // Interpolates from the fixed start, not the current position, so speed stays even: from z
        // 0 to z 10, a lerpTime of 0.25 gives z 2.5. The clamp prevents overshooting.
        self->SetPosition(meStartingPosition +
                          (destination - meStartingPosition) * engine::Mathf::Clamp(lerpTime, 0.0f, 1.0f));
    }
    // With no travel time this arrives without having moved. Otherwise the comparison is strict,
    // so stopDistance has to be above zero.
    if (secondsToTarget <= 0.0f || engine::Vec::Distance(self->position(), destination) < stopDistance) Arrive();
}

void QOR_ObjectToDestination::Arrive() {
    // A timed trip ends at the parent's own origin, not at the point where interpolation stopped.
    if (engine::Transform* parent = destinationParent.get(); parent && secondsToTarget > 0.0f) {
        transform()->SetParent(parent, true);
        transform()->localPosition = engine::Vector3(0.0f);
    }
    if (hoverOnSpot) {
        // An existing hover is reused, so repeated trips do not stack components.
        auto* hover = gameObject()->GetComponent<QOR_Hover>();
        if (!hover) hover = gameObject()->AddComponent<QOR_Hover>();
        hover->hoverDistance = hoverDistance;
        hover->enabled = true;
    }
    DisableScript();
}

void QOR_ObjectToDestination::ManuallyDetectEnvironmentCollision() {
    if (!stopMovementToDestinationOnCollision) return;
    // Applies only to destinations offset downwards, which would otherwise drive the object into
    // the ground.
    if (positionOffset.y < 0.0f && QOR_Utilities::EntityDistanceFromGround(transform()) < kLowOffsetGroundClearance) {
        DisableScript();
        return;
    }
    auto* own = gameObject()->GetComponent<engine::Collider>();
    if (!own) return;
    const engine::Bounds box = own->bounds();
    const engine::Vector3 extents = box.extents();
    // Extents of 0.5 give half extents of 2, reaching 1.5 past each side. The zero height makes
    // the query a flat sheet at the collider's centre, so a floor below it is not hit.
    const engine::Vector3 halfExtents(2.0f * extents.x + 1.0f, 0.0f, 2.0f * extents.z + 1.0f);
    for (engine::Collider* touching : engine::Physics::OverlapBox(box.center, halfExtents)) {
        if (touching == own || !IsEnvironment(*touching->gameObject())) continue;
        DisableScript();
        return;
    }
}

void QOR_ObjectToDestination::ClearTrip() {
    destinationPosition.reset();
    waitingOnTravelDelay = false;
}

void QOR_ObjectToDestination::DisableScript() {
    ClearTrip();
    if (removeScript) {
        engine::Destroy(this);
        return;
    }
    enabled = false;
}

void QOR_ObjectToDestination::OnDisable() {
    ClearTrip();
    // Drops a pending delay call, which could otherwise cut short the delay of a later trip.
    CancelInvoke();
    if (removeScript) engine::Destroy(this);
}

// Projectiles are known by their component's registered name.
void QOR_ObjectToDestination::StopOnContact(engine::GameObject* other) {
    if (!stopMovementToDestinationOnCollision || !other || other->GetComponent("QOR_Projectile")) return;
    DisableScript();
}

void QOR_ObjectToDestination::OnCollisionEnter(const engine::Collision& collision) {
    StopOnContact(collision.gameObject);
}

void QOR_ObjectToDestination::OnTriggerEnter(engine::Collider& other) { StopOnContact(other.gameObject()); }

ENGINE_COMPONENT(QOR_ObjectToDestination);

}  // namespace QORToolkit
