#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_entity_cache.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace QORToolkit {

class QOR_Controller;
class QOR_IEntity;
class QOR_StateManager;

// The one object through which toolkit parts act on a character or object: it holds the
// object, the components found on it, and the latest-request guard of timed toggles.
class QOR_IEntityBase {
public:
    virtual ~QOR_IEntityBase() = default;
    QOR_IEntityBase(const QOR_IEntityBase&) = delete;
    QOR_IEntityBase& operator=(const QOR_IEntityBase&) = delete;

    // Set-up and component access.
    virtual void ReSetupEntity();
    virtual engine::GameObject* gameObject();
    virtual engine::Rigidbody* rigidBody();
    virtual engine::Collider* collider();
    virtual engine::CapsuleCollider* capsuleCollider();
    virtual engine::Transform* transform();
    virtual engine::Animator* animator();
    // The controller's conversions when it has them on, then the state manager's.
    virtual std::vector<QOR_Utilities::TagConverter> TagConversions();

    // Presence and tags.
    virtual bool HasQORStateManager();
    virtual bool HasQORController();
    virtual bool HasQORTag(const std::vector<std::string>& TagList);
    virtual bool HasQORTag(const std::string& Tag);

    // Game speed and ability activation.
    virtual void ModifyGameSpeed(float SpeedFactor, float Duration, float Delay);
    virtual void ToggleAbilityActivation(bool Enabled);

    // Outside character frameworks: none is present, so these log and return a fixed value.
    virtual int GetExternalAIMaxHealth();
    virtual void SetExternalMaxHealth(int Amount);
    virtual int GetExternalAICurrentHealth();
    virtual void SetExternalAICurrentHealth(int Amount);
    virtual float GetCK2MaxAttributeValue(const std::string& AttributeID);
    virtual float GetCK2StatValue(const std::string& StatID, CKStatType Type);
    virtual void SetCK2StatValue(const std::string& StatID, float Value, CKStatType Type);
    virtual float GetCKMaxAttributeValue(const std::string& AttributeID);
    virtual float GetCKStatValue(const std::string& StatID, CKStatType Type);
    virtual void SetCKStatValue(const std::string& StatID, float Value, CKStatType Type);

    void SetupEntity(engine::GameObject* Obj, std::weak_ptr<QOR_IEntity> Entity);

    // Latest-request guard: a delayed undo acts only while its request is still the latest.
    void AddToFunctionRequestTimeTracker(const std::string& Request, float LatestTime);
    bool IsLatestFunctionRequestTime(const std::string& Request, float TimeToCheck) const;
    // Kept with the entity's object, so every facade of one object shares it.
    const QOR_EntityCache::RequestTimes* functionRequestTimeTracker() const;

protected:
    QOR_IEntityBase() = default;

    engine::Ref<engine::Transform> _entityTransform;
    engine::Ref<engine::GameObject> _entityGameObj;
    engine::Ref<engine::Rigidbody> _entityRigidbody;
    engine::Ref<engine::Collider> _entityCollider;
    engine::Ref<engine::CapsuleCollider> _entityCapsuleCollider;
    engine::Ref<QOR_Controller> _entityQOR;
    engine::Ref<QOR_StateManager> _entitySM;
    std::weak_ptr<QOR_IEntity> _entity;
    engine::Ref<engine::Animator> _ani;
};

}  // namespace QORToolkit
