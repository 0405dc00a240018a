#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace QORToolkit {

// Carries an object to a destination object or position over a time; the object-to-destination
// part fills in the travel. The entity facade configures it for its move-self routines.
class QOR_ObjectToDestination : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> destinationObj;
    engine::Vector3 positionOverride{0.0f};
    engine::Ref<engine::Transform> destinationParent;
    engine::Vector3 positionOffset{0.0f};
    float positionForwardOffset = 0.0f;
    float positionRightOffset = 0.0f;
    float secondsToTarget = 0.0f;
    float travelDelay = 0.0f;
    float stopDistance = 0.0f;
    bool stopMovementToDestinationOnCollision = false;
    bool continuouslyCalculateDestination = false;
    bool rotateToTarget = false;
    bool hoverOnSpot = false;
    float hoverDistance = 0.0f;
    // The component takes itself off its object when its trip is ended.
    bool removeScript = false;

    template <class F> void Fields(F& f) {
        f("destinationObj", destinationObj);
        f("positionOverride", positionOverride);
        f("destinationParent", destinationParent);
        f("positionOffset", positionOffset);
        f("positionForwardOffset", positionForwardOffset);
        f("positionRightOffset", positionRightOffset);
        f("secondsToTarget", secondsToTarget);
        f("travelDelay", travelDelay);
        f("stopDistance", stopDistance);
        f("stopMovementToDestinationOnCollision", stopMovementToDestinationOnCollision);
        f("continuouslyCalculateDestination", continuouslyCalculateDestination);
        f("rotateToTarget", rotateToTarget);
        f("hoverOnSpot", hoverOnSpot);
        f("hoverDistance", hoverDistance);
        f("removeScript", removeScript);
    }

    // Ends the trip: switches the component off, and takes it off when `removeScript` is set.
    void DisableScript();
};

}  // namespace QORToolkit
