#pragma once
#include <string>
#include <vector>

#include "combat/core/qor_toolkit_enums.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace QORToolkit {

class QOR_Projectile;

// Moves an ability object each physics step by its travel type: straight ahead, or toward a
// destination object or point. It can start late, stop after a time, steer late, return to
// its start and stick to its target on arrival. The launch fills it in and enables it.
class QOR_ProjectileTravel : public engine::Behaviour {
public:
    TravelType travelType = TravelType::Forward;
    engine::Ref<engine::GameObject> originator;
    engine::Ref<engine::GameObject> startingPositionObject;
    engine::Vector3 startingPositionOffset{0.0f};
    float startingPositionForwardOffset = 0.0f;
    float startingPositionRightOffset = 0.0f;
    float travelSpeed = 20.0f;
    std::string travelPhysics = "Force";
    float travelDelay = 0.0f;
    bool applyTravelDuration = false;
    std::vector<std::string> travelDurationOriginatorTagsRequired;
    float travelDurationTime = 5.0f;
    bool travelDurationStopSuddenly = false;
    bool boomerangMode = false;
    float boomerangDelay = 1.0f;
    engine::Ref<engine::GameObject> targetObject;
    engine::Vector3 targetPosition{0.0f};
    engine::Vector3 targetOffset{0.0f};
    float targetForwardOffset = 0.0f;
    float targetRightOffset = 0.0f;
    bool continuouslyTurnToDestination = true;
    float seekTargetDelay = 0.0f;

    // Run-time state.
    engine::Ref<engine::Transform> meTransform;
    engine::Ref<engine::Rigidbody> meRigidbody;
    engine::Ref<QOR_Projectile> meQORProjectile;
    bool travelEnabled = false;
    bool seekTarget = false;
    bool enableTurnToDestination = false;
    bool parentSet = false;
    bool boomerangEnabled = false;
    engine::Vector3 destination{0.0f};

    template <class F> void Fields(F& f) {
        f("travelType", travelType);
        f("travelSpeed", travelSpeed);
        f("travelPhysics", travelPhysics);
        f("travelDelay", travelDelay);
        f("applyTravelDuration", applyTravelDuration);
        f("travelDurationOriginatorTagsRequired", travelDurationOriginatorTagsRequired);
        f("travelDurationTime", travelDurationTime);
        f("travelDurationStopSuddenly", travelDurationStopSuddenly);
        f("boomerangMode", boomerangMode);
        f("boomerangDelay", boomerangDelay);
        f("targetPosition", targetPosition);
        f("targetOffset", targetOffset);
        f("targetForwardOffset", targetForwardOffset);
        f("targetRightOffset", targetRightOffset);
        f("continuouslyTurnToDestination", continuouslyTurnToDestination);
        f("seekTargetDelay", seekTargetDelay);
    }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void GoToTarget(engine::GameObject* NewTarget, bool ContinuouslyTurnToDestination);
    void ChangeTravelType(TravelType Type) { travelType = Type; }
    void TravelForward();
    void EnableTravel() { travelEnabled = true; }
    void DisableTravel() { DisableTravel(false); }
    void DisableTravel(bool OverrideTravelStop);
    void EnableSeekTarget() { seekTarget = true; }
    void ActivateBoomerangMode();

    // Types that travel to a destination rather than straight ahead.
    static bool TravelsToDestination(TravelType Type);

private:
    void TravelToDestination();
    // False when the destination object is gone: the object then flies on as it heads.
    bool UpdateDestination();
    void Arrive();
    void Move();
    void TurnToDestination();
    void SetVelocity(const engine::Vector3& Velocity);
};

}  // namespace QORToolkit
