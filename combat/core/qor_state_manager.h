#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_event.h"

namespace QORToolkit {

class QOR_IEntity;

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
    }
    template <class M> static void Methods(M& m) {
        m("RestoreHealth", &QOR_StateManager::RestoreHealth);
        m("AdjustHealth", &QOR_StateManager::AdjustHealth);
        m("AdjustHealthRegen", &QOR_StateManager::AdjustHealthRegen);
        m("TakeDamge", &QOR_StateManager::TakeDamge);
        m("MakePlayerAgainInputWorking", &QOR_StateManager::MakePlayerAgainInputWorking);
        m("ToggleIgnoreAbilityCollision", &QOR_StateManager::ToggleIgnoreAbilityCollision);
    }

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
