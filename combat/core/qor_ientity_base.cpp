#include "combat/core/qor_ientity_base.h"

#include <algorithm>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "engine/debug.h"

namespace QORToolkit {

namespace {

constexpr const char* kExternalAINotSetUp = "External AI Integration is not correctly setup.";
constexpr const char* kCK2StatsNotSetUp = "Character Kit 2 Stats Integration is not correctly setup.";
constexpr const char* kCKStatsNotSetUp = "Character Kit Stats Integration is not correctly setup.";

// A component destroyed this frame counts as gone, as it does for the engine's look-ups.
template <class T> T* Present(const engine::Ref<T>& component) {
    T* live = component.get();
    return live && !live->destroyRequested() ? live : nullptr;
}

template <class T> bool ExistsAndEnabled(const engine::Ref<T>& component) {
    T* live = Present(component);
    return live && live->enabled;
}

void AppendConversions(std::vector<QOR_Utilities::TagConverter>& out, bool enabled,
                       const std::vector<QOR_Utilities::TagConverter>& conversions) {
    if (enabled) out.insert(out.end(), conversions.begin(), conversions.end());
}

}  // namespace

void QOR_IEntityBase::SetupEntity(engine::GameObject* Obj, std::weak_ptr<QOR_IEntity> Entity) {
    _entityGameObj = Obj;
    _entityQOR = QOR_Utilities::TraverseObjectForComponent<QOR_Controller>(Obj);
    _entitySM = QOR_Utilities::TraverseObjectForComponent<QOR_StateManager>(Obj);
    _entityTransform = Obj ? Obj->transform() : nullptr;
    _entityRigidbody = QOR_Utilities::TraverseObjectForComponent<engine::Rigidbody>(Obj);
    _entityCollider = QOR_Utilities::TraverseObjectForComponent<engine::Collider>(Obj);
    _entityCapsuleCollider = QOR_Utilities::TraverseObjectForComponent<engine::CapsuleCollider>(Obj);
    _ani = QOR_Utilities::TraverseObjectForComponent<engine::Animator>(Obj);
    _entity = std::move(Entity);
}

void QOR_IEntityBase::ReSetupEntity() { SetupEntity(gameObject(), _entity); }

engine::GameObject* QOR_IEntityBase::gameObject() { return _entityGameObj.get(); }

engine::Rigidbody* QOR_IEntityBase::rigidBody() { return _entityRigidbody.get(); }

engine::Collider* QOR_IEntityBase::collider() { return _entityCollider.get(); }

engine::CapsuleCollider* QOR_IEntityBase::capsuleCollider() { return _entityCapsuleCollider.get(); }

engine::Transform* QOR_IEntityBase::transform() { return _entityTransform.get(); }

engine::Animator* QOR_IEntityBase::animator() { return _ani.get(); }

std::vector<QOR_Utilities::TagConverter> QOR_IEntityBase::TagConversions() {
    std::vector<QOR_Utilities::TagConverter> conversions;
    if (QOR_Controller* controller = Present(_entityQOR))
        AppendConversions(conversions, controller->enableTagConversions, controller->tagConversions);
    if (QOR_StateManager* stateManager = Present(_entitySM))
        AppendConversions(conversions, stateManager->enableTagConversions, stateManager->tagConversions);
    return conversions;
}

bool QOR_IEntityBase::HasQORStateManager() { return ExistsAndEnabled(_entitySM); }

bool QOR_IEntityBase::HasQORController() { return ExistsAndEnabled(_entityQOR); }

bool QOR_IEntityBase::HasQORTag(const std::vector<std::string>& TagList) {
    if (!HasQORStateManager() || TagList.empty()) return false;
    const std::vector<std::string> held = _entitySM->GetQORTags();
    return std::any_of(TagList.begin(), TagList.end(), [&held](const std::string& tag) {
        return std::find(held.begin(), held.end(), tag) != held.end();
    });
}

bool QOR_IEntityBase::HasQORTag(const std::string& Tag) {
    if (!HasQORStateManager()) return false;
    const std::vector<std::string> held = _entitySM->GetQORTags();
    return std::find(held.begin(), held.end(), Tag) != held.end();
}

void QOR_IEntityBase::ModifyGameSpeed(float SpeedFactor, float Duration, float Delay) {
    QOR_Utilities::mbSurrogate().StartCoroutine(QOR_Utilities::ModifyGameSpeed(SpeedFactor, Duration, Delay));
}

void QOR_IEntityBase::ToggleAbilityActivation(bool Enabled) {
    QOR_Controller* controller = Present(_entityQOR);
    if (!controller) return;
    if (Enabled) {
        controller->EnableAbilityActivation();
    } else {
        controller->DisableAbilityActivation();
    }
}

int QOR_IEntityBase::GetExternalAIMaxHealth() {
    engine::Debug::Log(kExternalAINotSetUp);
    return 0;
}

void QOR_IEntityBase::SetExternalMaxHealth(int) { engine::Debug::Log(kExternalAINotSetUp); }

int QOR_IEntityBase::GetExternalAICurrentHealth() {
    engine::Debug::Log(kExternalAINotSetUp);
    return 0;
}

void QOR_IEntityBase::SetExternalAICurrentHealth(int) { engine::Debug::Log(kExternalAINotSetUp); }

float QOR_IEntityBase::GetCK2MaxAttributeValue(const std::string&) {
    engine::Debug::Log(kCK2StatsNotSetUp);
    return 1.0f;
}

float QOR_IEntityBase::GetCK2StatValue(const std::string&, CKStatType) {
    engine::Debug::Log(kCK2StatsNotSetUp);
    return 1.0f;
}

// The framework's own text: the setter names Character Kit, not Character Kit 2.
void QOR_IEntityBase::SetCK2StatValue(const std::string&, float, CKStatType) { engine::Debug::Log(kCKStatsNotSetUp); }

float QOR_IEntityBase::GetCKMaxAttributeValue(const std::string&) {
    engine::Debug::Log(kCKStatsNotSetUp);
    return 0.0f;
}

float QOR_IEntityBase::GetCKStatValue(const std::string&, CKStatType) {
    engine::Debug::Log(kCKStatsNotSetUp);
    return 0.0f;
}

void QOR_IEntityBase::SetCKStatValue(const std::string&, float, CKStatType) { engine::Debug::Log(kCKStatsNotSetUp); }

void QOR_IEntityBase::AddToFunctionRequestTimeTracker(const std::string& Request, float LatestTime) {
    QOR_Utilities::State().StaticQOREntities.RequestTimesOf(_entityGameObj.id()).insert_or_assign(Request, LatestTime);
}

bool QOR_IEntityBase::IsLatestFunctionRequestTime(const std::string& Request, float TimeToCheck) const {
    const QOR_EntityCache::RequestTimes* times = functionRequestTimeTracker();
    if (!times) return true;
    const auto it = times->find(Request);
    return it == times->end() || TimeToCheck >= it->second;
}

const QOR_EntityCache::RequestTimes* QOR_IEntityBase::functionRequestTimeTracker() const {
    return QOR_Utilities::State().StaticQOREntities.FindRequestTimes(_entityGameObj.id());
}

}  // namespace QORToolkit
