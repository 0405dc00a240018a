#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_forward.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace QORToolkit {

// The component on every ability object (projectile, melee hit box or area). Once the launch
// has filled it in and activated the object, it owns the object's life: it turns contacts
// into validated collisions, hands hits to its ability, bounces, sticks, splashes, drains
// while active and finally gives the object back to the ability to park.
class QOR_Projectile : public engine::Behaviour {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    using ColliderList = std::vector<engine::Ref<engine::Collider>>;

    AbilityPtr ability;
    EntityPtr originator;
    engine::Ref<engine::GameObject> targetObj;
    float timeActivated = 0.0f;
    // The carried objects as they were at launch: the ability refills its own list per activation.
    ObjectList surroundingObjects;
    float initiationBaseSpeedAdjustment = 100.0f;
    float initiationGlobalSpeedAdjustment = 100.0f;
    ColliderList meColliders;
    std::vector<EntityPtr> collidingEntities;
    engine::Ref<engine::Transform> meTransform;
    engine::Ref<engine::Rigidbody> meRigidbody;
    engine::Ref<engine::Collider> meCollider;
    int bounceCounter = 0;
    bool colliderAdded = false;
    bool collisionEnabled = true;
    float lastRecordedOnStayCollision = 0.0f;
    bool splashColliding = false;
    float abilitySecondsPrepared = 0.0f;
    // The activation that launched the object, by its start time.
    float activationTime = 0.0f;

    template <class F> void Fields(F&) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& Contact) override;
    void OnCollisionExit(const engine::Collision& Contact) override;
    void OnTriggerEnter(engine::Collider& Other) override;
    void OnParticleCollision(engine::GameObject& Other) override;
    void OnTriggerExit(engine::Collider& Other) override;

    void ActivateCollision(engine::GameObject* CollidedObj, CollisionType Type, engine::Vector3 HitPoint);
    bool CorrectCollision(engine::GameObject* Obj, CollisionType Type);
    void Destroy();
    void SoftDestroy();
    // Starts the delayed destroy on this component.
    void StartDelayedDestroy(float Delay, engine::GameObject* CollidedObject);
    void UpdateMeTarget(engine::GameObject* NewTarget, bool ContinuouslyTurnToDestination,
                        bool ModifyTargetPositionOffset, engine::Vector3 TargetPositionOffset,
                        float TargetPositionForwardOffset, float TargetPositionRightOffset);
    void ToggleProjectileTravel(bool Enabled);
    void ApplyGravity();
    void DisableGravity();
    void ReduceManaWhilstActive();
    void ReduceAmmoWhilstActive();

    // The ability object a contact belongs to: the object, its parent or its root, when
    // named as a toolkit object and carrying this component.
    static QOR_Projectile* FindProjectileObject(engine::GameObject* Obj);

private:
    void GatherColliders();
    void SetUpColliders();
    bool InScope(const engine::Collider& Collider) const;
    bool PassesAbilityObjectIgnores(engine::GameObject* Obj);
    void CollideHandler(engine::GameObject* CollidedObj, engine::Vector3 HitPoint, bool Destroy, bool Bounce);
    bool ImpactGatePasses(engine::GameObject* CollidedObj);
    void ImpactReactions(engine::GameObject* CollidedObj, bool GateHolds);
    bool CanBounceFrom(engine::GameObject* Obj);
    bool FitsBounceTarget(engine::GameObject* Obj);
    void Attach(engine::GameObject* CollidedObj, engine::Vector3 HitPoint);
    void ApplyEffectsTo(engine::GameObject* Obj, engine::Vector3 HitPoint, bool AddedBySplash);
    void OnStayPass();
    void AddCollidingEntity(engine::GameObject* Obj);
    void RemoveCollidingEntity(engine::GameObject* Obj);
    void DisableProjectile(engine::GameObject* CollidedObject);

    engine::Routine DestroyProjectile(float Delay, engine::Ref<engine::GameObject> CollidedObject);
    engine::Routine BounceHandler(engine::Ref<engine::GameObject> CollidedObj, engine::Vector3 HitPoint);
    engine::Routine SplashMe(engine::Ref<engine::GameObject> IgnoredObject);

    // A contact's log lines are made in here: a bolt inside a target logs every frame.
    std::string diagnostic_;
};

}  // namespace QORToolkit
