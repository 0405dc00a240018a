#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_toolkit_records.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_event.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

class QOR_IEntity;

// Members that effect intake, stats and targeters, hit reactions and texts fill in. Until
// then each gives its empty result: false, 0, none or a routine that ends at once.
// clang-format off
#define QOR_STATE_MANAGER_PENDING_MEMBERS(X) \
X(engine::GameObject*, GetEffectTextObject, ()) \
X(engine::Routine, AddToEffectLog, (const std::string& Text)) \
X(void, RaiseEffectActivationEvent, (EffectPtr Effect, EntityPtr Target, EntityPtr Originator)) \
X(void, RaiseEffectDeactivationEvent, (EffectPtr Effect, EntityPtr Target, EntityPtr Originator)) \
X(void, ShowHealthGUI, (bool Enabled)) \
X(void, ShowStatsGUI, (bool Enabled)) \
X(engine::Routine, DisplayTextGraphic, (const std::string& Text, float Duration, engine::Color Color, EntityPtr Originator)) \
X(bool, IsEffectActive, (const std::vector<std::string>& EffectList)) \
X(engine::Routine, AddEffects, (const std::string& AbilityName, const EffectList& Effects, EntityPtr CastingOriginator, AbilityType Type, bool IsEffectLink, engine::GameObject* Projectile, engine::GameObject* ObjectHit, engine::Vector3 EffectHitPoint, bool ActivateAnimationFromHit, float ActivateAnimationFromHitDelay, engine::AnimationClip* ActivateAnimationFromHitClip, const std::string& SpecificAnimationToActivate, bool OverrideWeaponBlocking, bool ReduceWeaponBlockDurability, bool OverrideWeaponParrying, float PushAmount, float LiftAmount, float PushDelay, AbilityPtr Ability)) \
X(void, RemoveAbilitiesEffects, (int AbilityID, bool BypassDispelRestriction)) \
X(void, RemoveAbilitiesEffects, (const std::string& AbilityName, bool BypassDispelRestriction)) \
X(bool, CanBeTargetedByObject, (engine::GameObject* Targeter)) \
X(void, AddObjectAsPriorityTargeter, (engine::GameObject* Targeter)) \
X(void, AddObjectToTargeterTracker, (engine::GameObject* Targeter)) \
X(void, RemoveObjectFromTargeterTracker, (engine::GameObject* Targeter)) \
X(void, HitStopMovement, ()) \
X(float, GetStatValue, (const std::string& StatName, QORIntegrationType IntegrationType, CKStatType StatType)) \
X(void, AdjustStatValue, (const std::string& StatName, float Amount, QORIntegrationType IntegrationType, CKStatType StatType)) \
X(void, SetStatValue, (const std::string& StatName, float Value, QORIntegrationType IntegrationType, CKStatType StatType)) \
X(void, ActivateRandomHitAnimationEffect, ()) \
X(void, ActivateHitAnimationEffect, (const std::string& HitAnimationName)) \
X(void, ShowHealthReductionImage, (bool BypassRestriction)) \
X(void, AdjustProjectileAndRayCastDamageMitigationPercentage, (float Potency)) \
X(void, AdjustMeleeDamageMitigationPercentage, (float Potency)) \
X(void, AddQORTag, (const std::string& TagName)) \
X(void, RemoveQORTag, (const std::string& TagName))
// clang-format on

// Makes an object a combat entity that can be hit: its health and regeneration, toolkit
// tags and the notifications other parts listen to. Game code reads and writes only
// `currentHealth`, which is never clamped on writing: the regeneration tick clamps it.
class QOR_StateManager : public engine::Behaviour {
public:
    using MEvent = engine::Event<>;

    engine::Event<> onDisableMovement;
    engine::Event<> onEnableMovement;
    engine::Event<> onDisableGravity;
    engine::Event<> onEnableGravity;
    engine::SceneEvent<> OnTakeDamageUEvents;
    bool enableTagConversions = false;
    std::vector<QOR_Utilities::TagConverter> tagConversions;
    std::vector<std::string> QORTag;
    float maxHealth = 500.0f;
    float healthQOR = 500.0f;
    MEvent onTakeDamage;
    QORIntegrationType healthIntergrationType = QORIntegrationType::QOR;
    std::string gcHealthID = "health";
    float healthRegenPerSecond = 0.0f;
    bool fullHealthOnEnable = true;
    bool ignoreAbilityCollision = false;
    float mitigateMeleeDamagePercentage = 0.0f;
    float mitigateProjectileAndRaycastDamagePercentage = 0.0f;
    bool preventMeleeEffects = false;
    bool preventProjectileAndRayCastEffects = false;
    bool effectProtection = false;
    bool blockPushEffects = false;
    // How an entity carried by an ability object was before it was picked up.
    bool blockSurroundingObjectStatus = false;
    engine::Ref<engine::GameObject> surroundingObjectLinkedProjectile;
    bool surroundingObjectLinkIsKinematic = false;
    engine::RigidbodyInterpolation surroundingObjectLinkInterpolateState = engine::RigidbodyInterpolation::None;
    bool surroundingObjectLinkIsTrigger = false;
    engine::Ref<engine::Transform> meTransform;
    bool entityZeroHealthReached = false;
    MEvent onPlayerDeath;
    bool isDeathEventTriggered = false;

    template <class F> void Fields(F& f) {
        f("OnTakeDamageUEvents", OnTakeDamageUEvents);
        f("enableTagConversions", enableTagConversions);
        f("tagConversions", tagConversions);
        f("QORTag", QORTag);
        f("maxHealth", maxHealth);
        f("healthQOR", healthQOR);
        f("healthIntergrationType", healthIntergrationType);
        f("gcHealthID", gcHealthID);
        f("healthRegenPerSecond", healthRegenPerSecond);
        f("fullHealthOnEnable", fullHealthOnEnable);
        f("ignoreAbilityCollision", ignoreAbilityCollision);
        f("mitigateMeleeDamagePercentage", mitigateMeleeDamagePercentage);
        f("mitigateProjectileAndRaycastDamagePercentage", mitigateProjectileAndRaycastDamagePercentage);
        f("preventMeleeEffects", preventMeleeEffects);
        f("preventProjectileAndRayCastEffects", preventProjectileAndRayCastEffects);
        f("effectProtection", effectProtection);
        f("blockPushEffects", blockPushEffects);
    }
    template <class M> static void Methods(M& m) {
        m("RestoreHealth", &QOR_StateManager::RestoreHealth);
        m("AdjustHealth", &QOR_StateManager::AdjustHealth);
        m("AdjustHealthRegen", &QOR_StateManager::AdjustHealthRegen);
        m("TakeDamge", &QOR_StateManager::TakeDamge);
        m("MakePlayerAgainInputWorking", &QOR_StateManager::MakePlayerAgainInputWorking);
        m("ToggleIgnoreAbilityCollision", &QOR_StateManager::ToggleIgnoreAbilityCollision);
    }

#define QOR_DECLARE_PENDING(R, name, params) R name params;
    QOR_STATE_MANAGER_PENDING_MEMBERS(QOR_DECLARE_PENDING)
#undef QOR_DECLARE_PENDING

    // The entity's shared facade from the entity cache.
    std::shared_ptr<QOR_IEntity> meEntity();
    void meEntity(std::shared_ptr<QOR_IEntity> Entity) { _meEntity = std::move(Entity); }

    float currentHealth();
    void currentHealth(float value);
    float currentMaxHealth();
    void currentMaxHealth(float value);

    void RestoreHealth();
    void AdjustMaxHealth(float Amount, bool RestoreFullHealth);
    void AdjustHealth(float Amount);
    void AdjustHealthRegen(float Amount);
    void TakeDamge(int i);
    void MakePlayerAgainInputWorking();
    void ToggleIgnoreAbilityCollision(bool Enabled) { ignoreAbilityCollision = Enabled; }

    // The toolkit tags as this entity reads them, through its tag conversions.
    std::vector<std::string> GetQORTags();

    void InitialiseComponent(bool SkipFullHealthRestore);
    void Reload();
    void HealthManager();
    void RegenHealth();

    void RaiseDisableMovementEvent() { onDisableMovement.Invoke(); }
    void RaiseEnableMovementEvent() { onEnableMovement.Invoke(); }
    void RaiseDisableGravityEvent() { onDisableGravity.Invoke(); }
    void RaiseEnableGravityEvent() { onEnableGravity.Invoke(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreationSetup();
    void Revive();
    void ReleaseTargetIndicators();

    std::shared_ptr<QOR_IEntity> _meEntity;
};

}  // namespace QORToolkit
