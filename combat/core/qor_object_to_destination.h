#pragma once
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace QORToolkit {

// Carries its object to a destination (a point, an object, or an object plus offsets) in a set
// time, optionally after a delay, then switches itself off or removes itself. The interpolation
// runs from the fixed start to the possibly moving destination, so it arrives in
// `secondsToTarget` whatever the distance. Any point is a destination, the world origin too:
// no override and no destination object means none, and nothing moves until there is one.
class QOR_ObjectToDestination : public engine::Behaviour {
public:
    std::optional<engine::Vector3> positionOverride;
    engine::Ref<engine::GameObject> destinationObj;
    engine::Vector3 positionOffset{0.0f};
    float positionForwardOffset = 0.0f;
    float positionRightOffset = 0.0f;
    float secondsToTarget = 3.0f;
    float travelDelay = 0.0f;
    float stopDistance = 0.6f;
    bool continuouslyCalculateDestination = true;
    bool rotateToTarget = true;
    bool stopMovementToDestinationOnCollision = false;
    engine::Ref<engine::Transform> destinationParent;
    bool hoverOnSpot = false;
    float hoverDistance = 0.4f;
    bool removeScript = false;

    // Run-time state.
    engine::Ref<engine::Transform> meTransform;
    engine::Vector3 meStartingPosition{0.0f};
    bool waitingOnTravelDelay = false;
    float lerpTime = 0.0f;
    bool destinationReached = false;
    std::optional<engine::Vector3> destinationPosition;

    template <class F> void Fields(F& f) {
        f("positionOverride", positionOverride);
        f("destinationObj", destinationObj);
        f("positionOffset", positionOffset);
        f("positionForwardOffset", positionForwardOffset);
        f("positionRightOffset", positionRightOffset);
        f("secondsToTarget", secondsToTarget);
        f("travelDelay", travelDelay);
        f("stopDistance", stopDistance);
        f("continuouslyCalculateDestination", continuouslyCalculateDestination);
        f("rotateToTarget", rotateToTarget);
        f("stopMovementToDestinationOnCollision", stopMovementToDestinationOnCollision);
        f("destinationParent", destinationParent);
        f("hoverOnSpot", hoverOnSpot);
        f("hoverDistance", hoverDistance);
        f("removeScript", removeScript);
    }

    void SetDestination();
    void MoveObjectToDestination();
    void ManuallyDetectEnvironmentCollision();
    // Ends the trip: clears the destination and the delay, then switches the component off, or
    // takes it off when `removeScript` is set.
    void DisableScript();
    void ResetScript();
    void DisableWaitingOnTravelDelay() { waitingOnTravelDelay = false; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Arrive();
    void ClearTrip();
    void StopOnContact(engine::GameObject* other);
};

}  // namespace QORToolkit
