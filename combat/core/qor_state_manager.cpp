#include "combat/core/qor_state_manager.h"

#include <string_view>
#include <type_traits>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr const char* kRegenHealth = "RegenHealth";

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The combat controller parks its target indicators on the target, named after their owner.
bool IsTargetIndicator(const engine::GameObject& object) {
    return EndsWith(object.name, "QOR_TargetIndicator") || EndsWith(object.name, "QOR_SoftTargetIndicator");
}

template <class T> T Nothing() {
    if constexpr (!std::is_void_v<T>) return T{};
}

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define QOR_DEFINE_PENDING(R, name, params) \
    R QOR_StateManager::name params { return Nothing<R>(); }
QOR_STATE_MANAGER_PENDING_MEMBERS(QOR_DEFINE_PENDING)
#undef QOR_DEFINE_PENDING
#pragma GCC diagnostic pop

std::shared_ptr<QOR_IEntity> QOR_StateManager::meEntity() {
    if (!_meEntity) _meEntity = QOR_Utilities::GetStaticQOREntity(gameObject());
    return _meEntity;
}

float QOR_StateManager::currentHealth() {
    switch (healthIntergrationType) {
        case QORIntegrationType::CharacterKit2:
            return meEntity()->GetCK2StatValue(gcHealthID, CKStatType::Attribute);
        case QORIntegrationType::CharacterKit:
            return meEntity()->GetCKStatValue(gcHealthID, CKStatType::Attribute);
        case QORIntegrationType::ExternalAI:
            return static_cast<float>(meEntity()->GetExternalAICurrentHealth());
        default:
            return healthQOR;
    }
}

void QOR_StateManager::currentHealth(float value) {
    switch (healthIntergrationType) {
        case QORIntegrationType::CharacterKit2:
            meEntity()->SetCK2StatValue(gcHealthID, value, CKStatType::Attribute);
            break;
        case QORIntegrationType::CharacterKit:
            meEntity()->SetCKStatValue(gcHealthID, value, CKStatType::Attribute);
            break;
        case QORIntegrationType::ExternalAI:
            meEntity()->SetExternalAICurrentHealth(static_cast<int>(value));
            break;
        default:
            healthQOR = value;
    }
}

float QOR_StateManager::currentMaxHealth() {
    switch (healthIntergrationType) {
        case QORIntegrationType::CharacterKit2:
            return meEntity()->GetCK2MaxAttributeValue(gcHealthID);
        case QORIntegrationType::CharacterKit:
            return meEntity()->GetCKMaxAttributeValue(gcHealthID);
        case QORIntegrationType::ExternalAI:
            return static_cast<float>(meEntity()->GetExternalAIMaxHealth());
        default:
            return maxHealth;
    }
}

void QOR_StateManager::currentMaxHealth(float value) {
    switch (healthIntergrationType) {
        case QORIntegrationType::CharacterKit2:
            meEntity()->SetCK2StatValue(gcHealthID, value, CKStatType::Attribute);
            break;
        case QORIntegrationType::CharacterKit:
            meEntity()->SetCKStatValue(gcHealthID, value, CKStatType::Attribute);
            break;
        case QORIntegrationType::ExternalAI:
            meEntity()->SetExternalMaxHealth(static_cast<int>(value));
            break;
        default:
            maxHealth = value;
    }
}

void QOR_StateManager::RestoreHealth() { currentHealth(currentMaxHealth()); }

void QOR_StateManager::AdjustMaxHealth(float Amount, bool RestoreFullHealth) {
    currentMaxHealth(currentMaxHealth() + Amount);
    if (RestoreFullHealth) currentHealth(currentMaxHealth());
}

void QOR_StateManager::AdjustHealth(float Amount) { currentHealth(currentHealth() + Amount); }

void QOR_StateManager::AdjustHealthRegen(float Amount) {
    const float regen = healthRegenPerSecond + Amount;
    healthRegenPerSecond = regen > 0.0f ? regen : 0.0f;
}

void QOR_StateManager::TakeDamge(int i) {
    currentHealth(currentHealth() - static_cast<float>(i));
    onTakeDamage.Invoke();
    OnTakeDamageUEvents.Invoke();
}

void QOR_StateManager::MakePlayerAgainInputWorking() { currentHealth(currentHealth() - 2.0f); }

std::vector<std::string> QOR_StateManager::GetQORTags() { return QOR_Utilities::ConvertTags(*meEntity(), QORTag); }

// ---------------------------------------------------------------- lifecycle

void QOR_StateManager::Awake() { CreationSetup(); }

// A controller on the entity fetches the facade on first use; without one it is fetched now.
void QOR_StateManager::CreationSetup() {
    meTransform = transform();
    if (!QOR_Utilities::TraverseObjectForComponent<QOR_Controller>(gameObject()))
        _meEntity = QOR_Utilities::GetStaticQOREntity(gameObject());
}

void QOR_StateManager::OnEnable() { InitialiseComponent(false); }

// Cancelling first keeps a re-enabled (pooled) entity at one regeneration tick a second.
void QOR_StateManager::InitialiseComponent(bool SkipFullHealthRestore) {
    if (entityZeroHealthReached) Revive();
    if (fullHealthOnEnable && !SkipFullHealthRestore) currentHealth(currentMaxHealth());
    CancelInvoke(kRegenHealth);
    InvokeRepeating(kRegenHealth, 1.0f, 1.0f, [this] { RegenHealth(); });
    isDeathEventTriggered = false;
}

void QOR_StateManager::Reload() {
    CancelInvoke();
    StopAllCoroutines();
    CreationSetup();
    InitialiseComponent(true);
}

void QOR_StateManager::OnDisable() { ReleaseTargetIndicators(); }

void QOR_StateManager::OnDestroy() { QOR_Utilities::SweepDestroyedEntities(); }

// Indicators left on a disabled entity go back to the pool. Not while the entity is being
// destroyed: its whole hierarchy goes with it, and moving a child out then is unsafe.
void QOR_StateManager::ReleaseTargetIndicators() {
    if (gameObject()->destroyRequested()) return;
    std::vector<engine::GameObject*> indicators;
    for (engine::Transform* child : transform()->children())
        if (IsTargetIndicator(*child->gameObject())) indicators.push_back(child->gameObject());
    for (engine::GameObject* indicator : indicators) QOR_Utilities::PoolObject(indicator);
}

// ---------------------------------------------------------------- per frame and regeneration

void QOR_StateManager::Update() {
    if (engine::Time::timeScale == 0.0f) return;
    HealthManager();
}

void QOR_StateManager::HealthManager() {
    if (!(currentHealth() > 0.0f)) return;
    if (entityZeroHealthReached) Revive();
}

void QOR_StateManager::Revive() {
    meEntity()->ToggleAbilityActivation(true);
    ignoreAbilityCollision = false;
    entityZeroHealthReached = false;
}

void QOR_StateManager::RegenHealth() {
    const float maximum = currentMaxHealth();
    if (maximum <= 0.0f) {
        currentHealth(0.0f);
        return;
    }
    const float health = currentHealth();
    if (!entityZeroHealthReached && health != 0.0f && healthRegenPerSecond > 0.0f && health < maximum)
        currentHealth(health + healthRegenPerSecond);
    if (currentHealth() > maximum) currentHealth(maximum);
    if (currentHealth() < 0.0f) currentHealth(0.0f);
}

ENGINE_COMPONENT(QOR_StateManager);

}  // namespace QORToolkit
