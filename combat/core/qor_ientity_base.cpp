/*
 * Implements the entity facade, through which toolkit code reaches a game object's controller,
 * state manager, physics body, animator and transform. SetupEntity looks these up and keeps
 * references that can go dead, so methods fetch them again through Present, which lets a missing
 * one be skipped, or Required, which throws. Simple operations are generated from macro lists, and
 * the longer ones are written out below. Timed work runs in coroutines that hold a shared handle
 * to the facade, and overlapping requests are settled by request times kept per object in shared
 * state. Pushes, pulls and the move-self routines end in MoveSelf, which sets up a single carrier
 * component.
 */
#include "combat/core/qor_ientity_base.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <type_traits>
#include <utility>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/effects/qor_camera_shake.h"
#include "combat/core/effects/qor_color_switch.h"
#include "combat/core/qor_disable_movement_components.h"
#include "combat/core/effects/qor_freeze_position.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_ik_controller.h"
#include "combat/core/qor_movement_controller.h"
#include "combat/core/effects/qor_object_shake.h"
#include "combat/core/qor_object_to_destination.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_text.h"
#include "combat/core/qor_utilities_state.h"
#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/core/type_registry.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/math/vec.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/schedule/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace QORToolkit {

namespace {

constexpr const char* kExternalAINotSetUp = "External AI Integration is not correctly setup.";
constexpr const char* kCK2StatsNotSetUp = "Character Kit 2 Stats Integration is not correctly setup.";
// The framework's own text: the CK2 stat setter names Character Kit, not Character Kit 2.
constexpr const char* kCKStatsNotSetUp = "Character Kit Stats Integration is not correctly setup.";
constexpr const char* kCK2NotSetUp = "Character Kit 2 Integration is not correctly setup.";
constexpr const char* kCKNotSetUp = "Character Kit Integration is not correctly setup.";

// Used by the moves whose callers give no stop distance, by offset and to a fixed position.
constexpr float kMoveSelfStopDistance = 0.6f;
// Compared with the dot product of two unit vectors, so it is the cosine of an angle: 0.3 takes in
// hits up to about 72 degrees off the entity's facing.
constexpr float kAheadOfEntity = 0.3f;
// Below this height a downward push loses its vertical part.
constexpr float kNearGround = 0.6f;
// Vectors this short are treated as having no direction, because dividing by a length near zero
// gives huge or undefined numbers.
constexpr float kLeastLength = 0.00001f;
// This is compared with a squared distance, so 1e-10 means points closer than 0.00001.
constexpr float kSamePoint = 1e-10f;

// A component destroyed this frame counts as gone, as it does for the engine's look-ups.
template <class T> T* Present(const engine::Ref<T>& component) {
    T* live = component.get();
    return live && !live->destroyRequested() ? live : nullptr;
}

// A disabled component counts as missing here, which makes this stricter than Present.
template <class T> bool ExistsAndEnabled(const engine::Ref<T>& component) {
    T* live = Present(component);
    return live && live->enabled;
}

// What an operation needs and does not test for: a missing one ends the calling step.
template <class T> T& Required(const engine::Ref<T>& component) {
    T* live = Present(component);
    if (!live) engine::ThrowMissingReference(typeid(T).name());
    return *live;
}

// This overload hands back the reference itself, so the caller goes on working through it, and
// leaves it to Get() to decide what counts as missing.
template <class T, QOR_ReferenceSearch S> const QOR_Reference<T, S>& Required(const QOR_Reference<T, S>& reference) {
    if (!reference.Get()) engine::ThrowMissingReference(typeid(T).name());
    return reference;
}

// The result of an operation whose component is missing: false, zero, a null pointer or an empty
// object according to T. With void the return is discarded at compile time, so one macro body
// serves both kinds.
template <class T> T Nothing() {
    if constexpr (!std::is_void_v<T>) return T{};
}

void Logged(const char* text) { engine::Debug::Log(text); }

// Returns the value after logging, so a message and a result fit in the single expression that an
// operation body has to be.
template <class T> T Logged(const char* text, T value) {
    engine::Debug::Log(text);
    return value;
}

// Keeps repeated calls from stacking components: a second request for the same type gets the one
// already on the object.
template <class T> T* GetOrAdd(engine::GameObject& object) {
    if (T* own = object.GetComponent<T>()) return own;
    return object.AddComponent<T>();
}

// Conversions go on the end in their own order and duplicates are kept, so the order of calls is
// the order of the result.
void AppendConversions(std::vector<QOR_Utilities::TagConverter>& out, bool enabled,
                       const std::vector<QOR_Utilities::TagConverter>& conversions) {
    if (enabled) out.insert(out.end(), conversions.begin(), conversions.end());
}

engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    return engine::Vec::Magnitude(v) <= kLeastLength ? engine::Vector3(0.0f) : engine::Vec::Normalize(v);
}

// Compares squared lengths, which spares a square root.
bool SamePoint(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vec::SqrMagnitude(a - b) < kSamePoint;
}

// Engine components (colliders, renderers, bodies) are behaviours here too, but only game
// scripts are switched by name.
bool IsScriptBehaviour(const engine::Component& component) {
    // ToggleComponent casts to Behaviour without a further test once this function has said yes,
    // so a component that is not a behaviour must be turned away here.
    if (!dynamic_cast<const engine::Behaviour*>(&component)) return false;
    // typeid on a reference gives the type of the actual object, not Component, so the prefix test
    // sees the namespace the concrete class lives in.
    return !engine::DemangledTypeName(typeid(component)).starts_with("engine::");
}

// Walks down the hierarchy from the given object. An inactive child is skipped with everything
// below it, so renderers there keep the state they had. The starting object itself is not tested
// for being active.
void ToggleRenderers(engine::GameObject& object, bool enabled) {
    for (engine::Renderer* renderer : object.GetComponents<engine::Renderer>()) renderer->enabled = enabled;
    for (engine::Transform* child : object.transform()->children())
        if (child->gameObject()->activeSelf()) ToggleRenderers(*child->gameObject(), enabled);
}

// A timed switch's release. If the routine is stopped before its end, the release still
// runs, at the end of that frame, so a stopped routine never leaves its switch off for good.
class ReleaseOnStop {
public:
    // Make the guard only after the switch has been thrown, and let the release capture by value
    // what it needs, because it can run after the routine's own variables are gone. Copying is
    // deleted since two guards would release twice.
    explicit ReleaseOnStop(std::function<void()> release) : release_(std::move(release)) {}
    ReleaseOnStop(const ReleaseOnStop&) = delete;
    ReleaseOnStop& operator=(const ReleaseOnStop&) = delete;
    ~ReleaseOnStop() {
        // An empty function means RunNow has already done the work, so a routine that reached its
        // end queues nothing.
        if (!release_) return;
        // With no current engine, or no state module in it, there is nowhere to queue the release
        // and it is dropped.
        if (engine::Engine* engine = engine::Engine::TryCurrent())
            if (auto* state = engine->FindModule<QOR_UtilitiesState>()) state->QueueRelease(std::move(release_));
    }
    // The function is taken out of the member before it is called, so the destructor finds it
    // empty and the release cannot run again, even if the call throws. Call it once at most: a
    // second call would invoke an empty std::function, which throws.
    void RunNow() { std::exchange(release_, nullptr)(); }

private:
    std::function<void()> release_;
};

}  // namespace

// ---------------------------------------------------------------- the listed operations

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define QOR_DEFINE(needs, R, name, params, body) QOR_DEFINE_##needs(R, name, params, body)
// The needs code is pasted onto the macro name to pick one of the forms below. Own expands to
// nothing, so an operation listed with it gets its body from a definition written by hand.
#define QOR_DEFINE_Own(R, name, params, body)
// F looks up no component: the body is evaluated directly on the facade.
#define QOR_DEFINE_F(R, name, params, body) \
    R QOR_IEntityBase::name params { return body; }
// C is for operations that cannot go on without a controller: a missing one throws. A disabled
// controller is still used. The body can name the controller as c, and it has to be a single
// expression, void when R is void.
#define QOR_DEFINE_C(R, name, params, body)       \
    R QOR_IEntityBase::name params {              \
        QOR_Controller& c = Required(_entityQOR); \
        return body;                              \
    }
// Cq answers with the default value when the controller is gone, but still uses a disabled one.
#define QOR_DEFINE_Cq(R, name, params, body)         \
    R QOR_IEntityBase::name params {                 \
        QOR_Controller* found = Present(_entityQOR); \
        if (!found) return Nothing<R>();             \
        QOR_Controller& c = *found;                  \
        return body;                                 \
    }
// Cp also answers with the default value when the controller is merely disabled. The direct
// dereference relies on the HasQORController test just before it.
#define QOR_DEFINE_Cp(R, name, params, body)          \
    R QOR_IEntityBase::name params {                  \
        if (!HasQORController()) return Nothing<R>(); \
        QOR_Controller& c = *_entityQOR;              \
        return body;                                  \
    }
// The S forms follow the same three grades for the state manager, which the body names as s. This
// one throws when it is missing.
#define QOR_DEFINE_S(R, name, params, body)        \
    R QOR_IEntityBase::name params {               \
        QOR_StateManager& s = Required(_entitySM); \
        return body;                               \
    }
// Skips quietly when the state manager is gone, whether or not it is enabled otherwise.
#define QOR_DEFINE_Sq(R, name, params, body)          \
    R QOR_IEntityBase::name params {                  \
        QOR_StateManager* found = Present(_entitySM); \
        if (!found) return Nothing<R>();              \
        QOR_StateManager& s = *found;                 \
        return body;                                  \
    }
// Skips quietly when the state manager is gone or disabled.
#define QOR_DEFINE_Sp(R, name, params, body)            \
    R QOR_IEntityBase::name params {                    \
        if (!HasQORStateManager()) return Nothing<R>(); \
        QOR_StateManager& s = *_entitySM;               \
        return body;                                    \
    }
// Both lists become member definitions here. An entry added to or taken from the first list also
// changes the count asserted below, which has to be updated with it.
QOR_IENTITY_OPERATIONS(QOR_DEFINE)
QOR_IENTITY_PLAIN_OPERATIONS(QOR_DEFINE)
#pragma GCC diagnostic pop

#define QOR_COUNT(needs, R, name, params, body) +1
static_assert(0 QOR_IENTITY_OPERATIONS(QOR_COUNT) == 321, "the facade has 321 virtual operations");
#undef QOR_COUNT

// ---------------------------------------------------------------- set-up and helpers

void QOR_IEntityBase::SetupEntity(engine::GameObject* Obj, std::weak_ptr<QOR_IEntity> Entity) {
    // Set-up can be repeated after components were added or removed, since each reference it looks
    // up is overwritten. The camera, animation runner and IK controller are fetched on demand
    // elsewhere and are not cleared here.
    _entityGameObj = Obj;
    _entityQOR = QOR_Utilities::TraverseObjectForComponent<QOR_Controller>(Obj);
    _entitySM = QOR_Utilities::TraverseObjectForComponent<QOR_StateManager>(Obj);
    // A null object leaves the transform null too, so methods that may run without an object test
    // it before use.
    _entityTransform = Obj ? Obj->transform() : nullptr;
    _entityRigidbody = QOR_Utilities::TraverseObjectForComponent<engine::Rigidbody>(Obj);
    _entityCollider = QOR_Utilities::TraverseObjectForComponent<engine::Collider>(Obj);
    _entityCapsuleCollider = QOR_Utilities::TraverseObjectForComponent<engine::CapsuleCollider>(Obj);
    _ani = QOR_Utilities::TraverseObjectForComponent<engine::Animator>(Obj);
    _qorMovementController = QOR_Utilities::TraverseObjectForComponent<QOR_MovementController>(Obj);
    // Held weakly, because a shared pointer to itself would keep the facade alive for ever.
    _entity = std::move(Entity);
}

// Valid only while the object really is a QOR_IEntity. Another class derived from this base would
// make the unchecked cast undefined.
QOR_IEntity& QOR_IEntityBase::Me() { return static_cast<QOR_IEntity&>(*this); }

float QOR_IEntityBase::Now() { return engine::Time::time; }

// For methods that start a routine and return without awaiting it, such as PushBy and ShakeEntity.
void QOR_IEntityBase::Host(engine::Routine Routine) { QOR_Utilities::Host(std::move(Routine)); }

void QOR_IEntityBase::AddToFunctionRequestTimeTracker(const std::string& Request, float LatestTime) {
    // Times are filed under the object's id and not in the facade, so two facades for one object
    // judge requests against the same times. The write overwrites whatever was there, even a later
    // time, so callers compare first.
    QOR_Utilities::State().StaticQOREntities.RequestTimesOf(_entityGameObj.id()).insert_or_assign(Request, LatestTime);
}

// With 5.0 on record, a request of 4.9 is out of date, while 5.0 and 5.2 pass. Equal times have to
// pass because a timed switch uses one stamp both for switching off and for its release. With
// nothing on record any time passes.
bool QOR_IEntityBase::IsLatestFunctionRequestTime(const std::string& Request, float TimeToCheck) const {
    const QOR_EntityCache::RequestTimes* times = functionRequestTimeTracker();
    if (!times) return true;
    const auto it = times->find(Request);
    return it == times->end() || TimeToCheck >= it->second;
}

// The result is null when the object has no recorded times, so callers must test it.
const QOR_EntityCache::RequestTimes* QOR_IEntityBase::functionRequestTimeTracker() const {
    return QOR_Utilities::State().StaticQOREntities.FindRequestTimes(_entityGameObj.id());
}

// Moves the recorded time forward or leaves it, and tells the caller nothing. Use it where the
// work goes on either way, and TakeRequest where an outdated request must be dropped.
void QOR_IEntityBase::RecordLatestFunctionRequestTime(const std::string& Request, float Time) {
    if (IsLatestFunctionRequestTime(Request, Time)) AddToFunctionRequestTimeTracker(Request, Time);
}

// Test and record in one step: true means the caller may act, and from then on requests with an
// earlier time are refused under this name. Each name is judged separately.
bool QOR_IEntityBase::TakeRequest(const std::string& Request, float Time) {
    if (!IsLatestFunctionRequestTime(Request, Time)) return false;
    AddToFunctionRequestTimeTracker(Request, Time);
    return true;
}

// ---------------------------------------------------------------- set-up and component access

void QOR_IEntityBase::ReSetupEntity() { SetupEntity(gameObject(), _entity); }

// The camera is looked up once and again only after the held reference has gone empty. If a
// controller is present its answer stands, even a null one; the main camera is used only without a
// controller.
engine::Camera* QOR_IEntityBase::Camera() {
    if (!_mainCamera) {
        QOR_Controller* controller = Present(_entityQOR);
        _mainCamera = controller ? controller->GetEntitiesCamera() : engine::Camera::main();
    }
    return _mainCamera.get();
}

// Added again on every call when it has been removed.
QOR_AnimationsRunner* QOR_IEntityBase::animationRunner() {
    // The runner lives on the animator's object, which need not be the entity's own. Without an
    // animator the last known runner is returned, and that may be null.
    engine::Animator* animator = Present(_ani);
    if (!animator) return _aniRunner.get();
    engine::GameObject& holder = *animator->gameObject();
    // The object is asked, not the held reference, so that a removed runner is noticed.
    if (!holder.GetComponent<QOR_AnimationsRunner>()) _aniRunner = holder.AddComponent<QOR_AnimationsRunner>();
    // Covers a runner that was already on the object before this facade first asked for it.
    if (!_aniRunner) _aniRunner = holder.GetComponent<QOR_AnimationsRunner>();
    return _aniRunner.get();
}

// Unlike the animation runner, a held controller is returned without looking at the object again.
// The result is null when there is neither a held controller nor an animator to put one on.
QOR_IKController* QOR_IEntityBase::ikController() {
    engine::Animator* animator = Present(_ani);
    if (!_ikController && animator) _ikController = GetOrAdd<QOR_IKController>(*animator->gameObject());
    return _ikController.get();
}

std::vector<QOR_Utilities::TagConverter> QOR_IEntityBase::TagConversions() {
    std::vector<QOR_Utilities::TagConverter> conversions;
    // The controller's conversions come before the state manager's. Each component's own flag
    // decides whether its list is added, and a disabled component still contributes.
    if (QOR_Controller* controller = Present(_entityQOR))
        AppendConversions(conversions, controller->enableTagConversions, controller->tagConversions);
    if (QOR_StateManager* stateManager = Present(_entitySM))
        AppendConversions(conversions, stateManager->enableTagConversions, stateManager->tagConversions);
    return conversions;
}

// ---------------------------------------------------------------- presence and tags

bool QOR_IEntityBase::HasQORStateManager() { return ExistsAndEnabled(_entitySM); }

// False during the wait in DisableAfter, which switches the controller off, so operations that
// need an enabled controller do nothing in that time.
bool QOR_IEntityBase::HasQORController() { return ExistsAndEnabled(_entityQOR); }

// One shared tag is enough: asking for {"A", "B"} of an entity that holds only "B" gives true. An
// empty list matches nothing.
bool QOR_IEntityBase::HasQORTag(const std::vector<std::string>& TagList) {
    if (!HasQORStateManager() || TagList.empty()) return false;
    // The held tags are fetched once and then searched for each asked tag, instead of being
    // fetched again in the loop.
    const std::vector<std::string> held = _entitySM->GetQORTags();
    return std::any_of(TagList.begin(), TagList.end(), [&held](const std::string& tag) {
        return std::find(held.begin(), held.end(), tag) != held.end();
    });
}

// The comparison is exact, so case and spaces count.
bool QOR_IEntityBase::HasQORTag(const std::string& Tag) {
    if (!HasQORStateManager()) return false;
    const std::vector<std::string> held = _entitySM->GetQORTags();
    return std::find(held.begin(), held.end(), Tag) != held.end();
}

// The entity's parent, the entity itself, or an object below it through active children.
bool QOR_IEntityBase::OriginatorLinkedToGameObject(engine::GameObject* ObjectToCheck) {
    engine::Transform* self = transform();
    if (!ObjectToCheck || !self) return false;
    engine::Transform* checked = ObjectToCheck->transform();
    // The parent needs its own test because the climb below only goes upwards, and from the parent
    // it would never reach the entity.
    if (self->parent() && checked == self->parent()) return true;
    // Climbs from the checked object until it meets the entity, runs out of parents or reaches an
    // inactive object. The entity itself matches at once, before its active state is looked at.
    engine::Transform* at = checked;
    while (at && at != self && at->gameObject()->activeSelf()) at = at->parent();
    return at == self;
}

// ---------------------------------------------------------------- hand-over routines

engine::Routine QOR_IEntityBase::HandOver(EntityPtr Self, engine::Routine Routine) {
    // Self is a by-value parameter, so the coroutine frame keeps the facade alive while it waits.
    // The controller is tested here as well as by the caller, before its routine is handed to the
    // surrogate.
    Required(Self->_entityQOR);
    co_await QOR_Utilities::mbSurrogate().StartCoroutine(std::move(Routine));
}

engine::Routine QOR_IEntityBase::AddGlobalElementAtRunTime(GlobalElementPtr GlobalElement, bool EquipWeapon,
                                                           bool EnableGameTypeModification,
                                                           QOR_GlobalPortal::GameType GameTypeModification) {
    // This is an ordinary function and not a coroutine, so a missing controller throws straight
    // from the call. The other hand-over methods below work the same way.
    return HandOver(Self(), Required(_entityQOR)
                                .AddGlobalElementAtRunTime(GlobalElement, EquipWeapon, EnableGameTypeModification,
                                                           GameTypeModification));
}

engine::Routine QOR_IEntityBase::AddGlobalElementAtRunTime(const std::string& GlobalElementName, bool EquipWeapon,
                                                           bool EnableGameTypeModification,
                                                           QOR_GlobalPortal::GameType GameTypeModification) {
    return AddGlobalElementByName(Self(), GlobalElementName, EquipWeapon, EnableGameTypeModification,
                                  GameTypeModification);
}

// The name is taken by value because the coroutine can outlive the string the caller passed in.
engine::Routine QOR_IEntityBase::AddGlobalElementByName(EntityPtr Self, std::string Name, bool EquipWeapon,
                                                        bool EnableGameTypeModification,
                                                        QOR_GlobalPortal::GameType GameTypeModification) {
    QOR_Controller& controller = Required(Self->_entityQOR);
    GlobalElementPtr element = QOR_Utilities::GetGlobalElement(Name, true, true, true);
    // A name that finds no element ends the routine quietly, whereas a missing controller has
    // already thrown above.
    if (!element) co_return;
    co_await QOR_Utilities::mbSurrogate().StartCoroutine(
        controller.AddGlobalElementAtRunTime(element, EquipWeapon, EnableGameTypeModification, GameTypeModification));
}

engine::Routine QOR_IEntityBase::ToggleIdleMode(bool Enabled, bool Instant) {
    return HandOver(Self(), Required(_entityQOR).ToggleIdleMode(Enabled, Instant));
}

engine::Routine QOR_IEntityBase::UnEquipCurrentEquippedWeapon(bool QuickToggle) {
    return HandOver(Self(), Required(_entityQOR).UnEquipCurrentEquippedWeapon(QuickToggle));
}

engine::Routine QOR_IEntityBase::DropCurrentWeapon(bool SkipNextWeaponEquip) {
    return HandOver(Self(), Required(_entityQOR).DropCurrentWeapon(SkipNextWeaponEquip));
}

// ---------------------------------------------------------------- disabling

engine::Routine QOR_IEntityBase::Disable(float delay) { return DisableAfter(Self(), delay); }

// The object ends inactive with its controller enabled, ready to be used again.
engine::Routine QOR_IEntityBase::DisableAfter(EntityPtr Self, float Delay) {
    // Kept as a reference wrapper and not a raw pointer, so that the release can tell whether the
    // controller was destroyed during the wait.
    const engine::Ref<QOR_Controller> controller = Present(Self->_entityQOR);
    if (controller) controller->enabled = false;
    // If the routine is stopped during the wait, the controller comes back on but the object stays
    // active, since the code after the wait never runs.
    ReleaseOnStop reenable([controller] {
        if (QOR_Controller* live = Present(controller)) live->enabled = true;
    });
    co_await engine::WaitForSeconds{Delay};
    reenable.RunNow();
    engine::GameObject* object = Self->gameObject();
    // An object already inactive, be it through a parent, is left alone, so its own active flag is
    // not changed.
    if (object && object->activeInHierarchy()) object->SetActive(false);
}

// ---------------------------------------------------------------- hand IK

void QOR_IEntityBase::SetIKTarget(engine::AvatarIKGoal IKGoal, engine::Transform* Target, float Weight,
                                  float TransitionSpeed) {
    // Does nothing when no IK controller can be had, which is the case for an entity without an
    // animator.
    if (QOR_IKController* ik = ikController()) ik->SetIKTarget(IKGoal, Target, Weight, TransitionSpeed);
}

void QOR_IEntityBase::RemoveIKTarget(engine::AvatarIKGoal IKGoal) {
    if (QOR_IKController* ik = ikController()) ik->RemoveIKTarget(IKGoal);
}

engine::Routine QOR_IEntityBase::ToggleIK(float FunctionRequestTime, bool Enabled, float Delay) {
    return ToggleIKAfter(Self(), FunctionRequestTime, Enabled, Delay);
}

engine::Routine QOR_IEntityBase::ToggleIKAfter(EntityPtr Self, float FunctionRequestTime, bool Enabled, float Delay) {
    // The controller is fetched before the wait and checked again after it. When there is none the
    // routine ends without recording a request.
    const engine::Ref<QOR_IKController> ik = Self->ikController();
    if (!ik) co_return;
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    // Suppose a request stamped 3.0 waits 2 seconds and another stamped 4.0 has no delay. The
    // second records 4.0 at once, and the first wakes at 5.0 and is refused because 3.0 is older.
    // Without this test the older request would have the last word.
    if (!Self->TakeRequest("ToggleIK", FunctionRequestTime)) co_return;
    if (QOR_IKController* live = ik.get()) live->ToggleIK(Enabled);
}

// ---------------------------------------------------------------- activation control

void QOR_IEntityBase::AdjustMovementSpeed(float SpeedAdjustment) {
    // The two movers are adjusted independently: navigation only through an enabled controller,
    // the movement controller even when it is disabled.
    if (HasQORController()) _entityQOR->AdjustNavSpeed(SpeedAdjustment);
    if (QOR_MovementController* mover = Present(_qorMovementController)) mover->AdjustMoveForce(SpeedAdjustment);
}

// ---------------------------------------------------------------- gravity and movement

void QOR_IEntityBase::UseGravity(bool Enabled) {
    if (engine::Rigidbody* body = Present(_entityRigidbody)) body->SetUseGravity(Enabled);
}

void QOR_IEntityBase::StopVelocity() {
    if (engine::Rigidbody* body = Present(_entityRigidbody)) body->SetVelocity(engine::Vector3(0.0f));
}

engine::Routine QOR_IEntityBase::DefyOriginatorGravity(float Duration, float Delay, bool RaiseEvent) {
    return DefyGravityFor(Self(), Duration, Delay, RaiseEvent);
}

// A request delayed past a newer one never records its older time over the newer, so only
// the request that ends last switches gravity back on.
engine::Routine QOR_IEntityBase::DefyGravityFor(EntityPtr Self, float Duration, float Delay, bool RaiseEvent) {
    // Stamped before the delay, so requests are ranked by when they were made and not by when they
    // woke.
    const float requestTime = Now();
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    Self->RecordLatestFunctionRequestTime("DefyGravity", requestTime);
    // With gravity off, the speed the body already had would carry it on, so it is cleared first.
    Self->StopVelocity();
    Self->UseGravity(false);
    if (RaiseEvent) Self->RaiseDisableGravityEvent();
    // The request time decides who restores gravity. If one request is stamped 1.0 and lasts 5
    // seconds and another is stamped 2.0 and lasts 1 second, the second restores gravity at 3.0
    // and the first does nothing at 6.0. The captures are copies, so the release still works after
    // the routine has been stopped.
    ReleaseOnStop restore([Self, requestTime, RaiseEvent] {
        if (!Self->IsLatestFunctionRequestTime("DefyGravity", requestTime)) return;
        Self->UseGravity(true);
        if (RaiseEvent) Self->RaiseEnableGravityEvent();
    });
    co_await engine::WaitForSeconds{Duration};
    restore.RunNow();
}

engine::Routine QOR_IEntityBase::StopMovementForDuration(float duration, bool RaiseEvent, bool FreezePosition,
                                                         bool DisableComponents) {
    return StopMovementFor(Self(), duration, RaiseEvent, FreezePosition, DisableComponents);
}

engine::Routine QOR_IEntityBase::StopMovementFor(EntityPtr Self, float Duration, bool RaiseEvent, bool FreezePosition,
                                                 bool DisableComponents) {
    // The same stamp serves the stop and its release. With a stop at 10.0 and another at 11.0,
    // both for 3 seconds, the release at 13.0 is refused because 10.0 is older than 11.0, and
    // movement returns at 14.0.
    const float requestTime = Now();
    if (RaiseEvent) Self->ToggleMovementRaiseEvent(requestTime, false);
    Self->ToggleMovement(requestTime, false, FreezePosition, DisableComponents);
    // The release mirrors the start: the event goes out before movement stops and again after it
    // has been given back.
    ReleaseOnStop release([=] {
        Self->ToggleMovement(requestTime, true, FreezePosition, DisableComponents);
        if (RaiseEvent) Self->ToggleMovementRaiseEvent(requestTime, true);
    });
    co_await engine::WaitForSeconds{Duration};
    release.RunNow();
}

void QOR_IEntityBase::ToggleMovement(float FunctionRequestTime, bool Enabled, bool FreezePosition,
                                     bool DisableComponents) {
    // The flag is turned round on the way down: Enabled speaks of movement, while the two helpers
    // take whether to hold it. Each records its requests under its own name, so one can be refused
    // while the other goes through.
    if (FreezePosition) FreezeMovement(FunctionRequestTime, !Enabled);
    if (DisableComponents) StopMovement(FunctionRequestTime, !Enabled);
    // This runs in both directions, on stop and on release, and also when the requests above were
    // refused as outdated.
    if (QOR_Controller* controller = Present(_entityQOR)) controller->AINavigationStopDestinationBehaviours();
}

void QOR_IEntityBase::FreezeMovement(float FunctionRequestTime, bool FreezeMovement) {
    if (!TakeRequest("FreezeMovement", FunctionRequestTime)) return;
    engine::GameObject* object = gameObject();
    if (!object) return;
    if (!FreezeMovement) {
        // A release only switches off a component that is there; it never adds one.
        if (auto* freeze = object->GetComponent<QOR_FreezePosition>()) freeze->enabled = false;
        return;
    }
    auto* freeze = GetOrAdd<QOR_FreezePosition>(*object);
    freeze->enableFreezePosition = true;
    freeze->enabled = true;
}

// A release reaches an inactive object too: one switched off at death and pooled would
// otherwise come back with its movement off.
void QOR_IEntityBase::StopMovement(float FunctionRequestTime, bool StopMovement) {
    // The time is recorded before the object's state is looked at, so a request that has no effect
    // further down still outdates earlier ones.
    if (!TakeRequest("StopMovement", FunctionRequestTime)) return;
    engine::GameObject* object = gameObject();
    if (!object) return;
    if (!StopMovement) {
        if (auto* halt = object->GetComponent<QOR_DisableMovementComponents>()) halt->enabled = false;
        return;
    }
    // Only a stop is dropped for an inactive object. Releases have already returned above.
    if (!object->activeInHierarchy()) return;
    auto* halt = GetOrAdd<QOR_DisableMovementComponents>(*object);
    // Each option is written on every call, since a component found on the object may carry other
    // settings.
    halt->haltRigidbody = true;
    halt->haltNavAgent = true;
    halt->disableCharacterController = true;
    halt->blockQORAINavigation = true;
    halt->enabled = true;
}

void QOR_IEntityBase::ToggleMovementRaiseEvent(float FunctionRequestTime, bool Enabled) {
    // Both directions share one request name, so the end of an older stop does not announce
    // movement while a newer stop still holds.
    if (!TakeRequest("ToggleMovementRaiseEvent", FunctionRequestTime)) return;
    if (Enabled) {
        RaiseEnableMovementEvent();
    } else {
        RaiseDisableMovementEvent();
    }
}

void QOR_IEntityBase::ToggleComponent(const std::string& ComponentName, bool Enabled) {
    engine::GameObject* object = gameObject();
    if (!object) return;
    // These two names are handled first because they belong to engine components, which the
    // general path below refuses. The animator is the one found at set-up, while the agent is
    // looked for on the entity's own object.
    if (ComponentName == "NavMeshAgent") {
        if (auto* agent = object->GetComponent<engine::NavMeshAgent>()) agent->enabled = Enabled;
        return;
    }
    if (ComponentName == "Animator") {
        if (engine::Animator* animator = Present(_ani)) animator->enabled = Enabled;
        return;
    }
    engine::Component* component = object->GetComponent(ComponentName);
    // Unknown names and engine components are ignored. After this test the cast below is known to
    // hold.
    if (!component || !IsScriptBehaviour(*component)) return;
    static_cast<engine::Behaviour*>(component)->enabled = Enabled;
}

// ---------------------------------------------------------------- turning

void QOR_IEntityBase::LookAt(engine::Vector3 Position) {
    if (engine::Transform* self = transform()) self->LookAt(Position);
}

void QOR_IEntityBase::TurnTo(engine::Vector3 Position) {
    engine::Transform* self = transform();
    if (!self) return;
    // The entity's own height replaces the target's, so it turns without tilting. Standing at
    // height 0 and turning to (3, 5, 4), it looks at (3, 0, 4).
    LookAt(engine::Vector3(Position.x, self->position().y, Position.z));
}

void QOR_IEntityBase::TurnTo(engine::GameObject* Target) {
    if (Target) TurnTo(Target->transform()->position());
}

void QOR_IEntityBase::LookAtOriginator(EntityPtr Originator) {
    // The originator's height is kept here, unlike in TurnTo, so the entity can tilt up or down.
    if (Originator && Originator->transform()) LookAt(Originator->transform()->position());
}

// ---------------------------------------------------------------- move-self routines

engine::Routine QOR_IEntityBase::MoveSelfByOffset(engine::Vector3 OffSet, float ForwardOffset, float RightOffset,
                                                  float Duration, float Delay, bool) {
    // The entity is passed as its own destination, with following off, because a goal tied to the
    // moving entity would move along with it. The unnamed last parameter has no effect.
    return MoveSelfAfter(Self(), Delay, false, gameObject(), std::nullopt, kMoveSelfStopDistance, OffSet, ForwardOffset,
                         RightOffset, Duration, false);
}

engine::Routine QOR_IEntityBase::MoveSelfToObject(engine::GameObject* DestinationObject, float StopDistance,
                                                  engine::Vector3 OffSet, float ForwardOffset, float RightOffset,
                                                  float Duration, float Delay) {
    // Following is on, so the destination keeps being worked out while the target object moves.
    return MoveSelfAfter(Self(), Delay, true, DestinationObject, std::nullopt, StopDistance, OffSet, ForwardOffset,
                         RightOffset, Duration, true);
}

engine::Routine QOR_IEntityBase::MoveSelfToPosition(engine::Vector3 DestinationPosition, engine::Vector3 OffSet,
                                                    float ForwardOffset, float RightOffset, float Duration,
                                                    float Delay) {
    // The position takes the place of a destination object, so the object is null and there is
    // nothing to follow.
    return MoveSelfAfter(Self(), Delay, true, nullptr, DestinationPosition, kMoveSelfStopDistance, OffSet,
                         ForwardOffset, RightOffset, Duration, false);
}

engine::Routine QOR_IEntityBase::MoveSelfAfter(EntityPtr Self, float Delay, bool WaitForZero,
                                               engine::Ref<engine::GameObject> Destination,
                                               std::optional<engine::Vector3> Position, float StopDistance,
                                               engine::Vector3 OffSet, float ForwardOffset, float RightOffset,
                                               float Duration, bool FollowDestination) {
    // Moves to an object or position go through the wait even with a delay of 0, while a move by
    // offset without a delay starts at once.
    if (WaitForZero || Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    // The destination is held as a reference wrapper during the wait and turned into a pointer
    // only now, since the object may have been destroyed meanwhile.
    Self->MoveSelf(Destination.get(), Position, StopDistance, OffSet, ForwardOffset, RightOffset, Duration,
                   FollowDestination);
}

// One carrier per entity: a move started during another reconfigures it, the last one wins.
void QOR_IEntityBase::MoveSelf(engine::GameObject* Destination, std::optional<engine::Vector3> Position,
                               float StopDistance, engine::Vector3 OffSet, float ForwardOffset, float RightOffset,
                               float Duration, bool FollowDestination) {
    engine::GameObject* object = gameObject();
    if (!object) return;
    auto* mover = GetOrAdd<QOR_ObjectToDestination>(*object);
    // A carrier left by an earlier move has removeScript set. The flag is lowered before the
    // component is switched off here and raised again just before it is switched on.
    mover->removeScript = false;
    mover->enabled = false;
    // Every setting below is written, including those the caller has no say in, because a reused
    // carrier keeps the values of its last move. An empty Position clears an older override in the
    // same way.
    mover->destinationObj = Destination;
    mover->positionOverride = Position;
    mover->destinationParent = nullptr;
    mover->positionOffset = OffSet;
    mover->positionForwardOffset = ForwardOffset;
    mover->positionRightOffset = RightOffset;
    mover->secondsToTarget = Duration;
    mover->travelDelay = 0.0f;
    mover->stopDistance = StopDistance;
    mover->stopMovementToDestinationOnCollision = true;
    mover->continuouslyCalculateDestination = FollowDestination;
    mover->rotateToTarget = false;
    mover->hoverOnSpot = false;
    mover->hoverDistance = 0.0f;
    mover->removeScript = true;
    // Switched on last, so a carrier that was already running goes from off to on with the new
    // values in place.
    mover->enabled = true;
}

void QOR_IEntityBase::StopMoveSelf() {
    engine::GameObject* object = gameObject();
    if (!object) return;
    // This reaches a move whose carrier exists. A move still waiting out its delay is not
    // cancelled and will start afterwards.
    if (auto* mover = object->GetComponent<QOR_ObjectToDestination>()) mover->DisableScript();
}

// ---------------------------------------------------------------- feedback

void QOR_IEntityBase::ModifyAnimatorSpeed(float FunctionRequestTime, float SpeedFactor) {
    if (!TakeRequest("ModifyAnimatorSpeed", FunctionRequestTime)) return;
    // The speed is set and not multiplied, so asking for 0.5 twice leaves 0.5 and a later 1 undoes
    // it. The entity's own animator is changed even without a controller.
    if (engine::Animator* animator = Present(_ani)) animator->speed = SpeedFactor;
    if (!HasQORController()) return;
    QOR_Controller& controller = *_entityQOR;
    // The current scroll ability and the equipped weapon can have animators of their own, which
    // would otherwise run on at the old speed.
    if (AbilityPtr scroll = controller.CurrentScrollAbility())
        if (engine::Animator* animator = scroll->GetCurrentScrollAbilityAnimator(nullptr))
            animator->speed = SpeedFactor;
    if (!controller.CurrentEquippedWeapon()) return;
    for (engine::Animator* animator : controller.GetCurrentEquippedWeaponAnimators())
        if (animator) animator->speed = SpeedFactor;
}

void QOR_IEntityBase::SwitchEntitiesColor(engine::Color Color, float Duration, float Delay, bool UseEmission) {
    if (engine::GameObject* object = gameObject())
        GetOrAdd<QOR_ColorSwitch>(*object)->ActivateColorSwitch(Color, Duration, Delay, UseEmission);
}

void QOR_IEntityBase::ShakeEntity(float Amount, float Decay, float Delay) {
    if (engine::GameObject* object = gameObject())
        Host(GetOrAdd<QOR_ObjectShake>(*object)->ActivateObjectShake(Amount, Decay, Delay));
}

engine::Routine QOR_IEntityBase::ShakeCamera(float Duration, float Amount, float Speed, float Delay) {
    return ShakeCameraAfter(Self(), Duration, Amount, Speed, Delay);
}

engine::Routine QOR_IEntityBase::ShakeCameraAfter(EntityPtr Self, float Duration, float Amount, float Speed,
                                                  float Delay) {
    // The camera is chosen before the delay, so a change of camera during the wait does not
    // redirect the shake. If the chosen one has gone by then, nothing is shaken.
    const engine::Ref<engine::Camera> camera = Self->Camera();
    if (!camera) co_return;
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    if (engine::Camera* live = camera.get())
        GetOrAdd<QOR_CameraShake>(*live->gameObject())->ActivateCameraShake(Duration, Amount, Speed);
}

// ---------------------------------------------------------------- forces

void QOR_IEntityBase::PushBy(engine::Vector3 OffSet, float RightOffset, float Duration, float Delay) {
    // The routine is hosted, so the caller does not wait for the push, not even for its delay.
    Host(MoveSelfByOffset(OffSet, 0.0f, RightOffset, Duration, Delay, true));
}

// A blow from ahead drives the entity straight back along its facing; a blow from elsewhere
// drives it away from the hit point on the ground plane.
void QOR_IEntityBase::Push(float Distance, engine::Vector3 HitPoint, float Duration, float LiftDistance, float Delay) {
    // The block is tested before anything else, so a blocked push does not interrupt movement
    // either. A missing state manager throws, in this and the other push methods that read the
    // flag.
    if (Required(_entitySM).blockPushEffects) return;
    HitStopMovement();
    engine::Transform& self = *_entityTransform;
    const engine::Vector3 position = self.position();
    const engine::Vector3 forward = self.forward();
    const engine::Vector3 towardsHit = NormalisedOrZero(HitPoint - position);
    // A hit point of zero or one on the entity itself gives no usable direction, so both are
    // treated as a blow from ahead.
    const bool fromAhead = SamePoint(HitPoint, engine::Vector3(0.0f)) ||
                           engine::Vec::Dot(towardsHit, forward) > kAheadOfEntity || SamePoint(HitPoint, position);
    // For a blow from ahead the real hit point is replaced by a point one unit in front, which
    // makes the push run exactly along the facing and not at the angle of the hit.
    const engine::Vector3 source = fromAhead ? position + forward : HitPoint;
    const engine::Vector3 away = NormalisedOrZero(source - position);
    // At 0.4 above the ground a lift of -1 becomes 0, so the entity is not driven into the floor.
    // Upward lifts are left as they are.
    if (LiftDistance < 0.0f && QOR_Utilities::EntityDistanceFromGround(&self) < kNearGround) LiftDistance = 0.0f;
    // The vector points from the entity to the blow, hence the minus signs. At (2, 0, 0) facing
    // (0, 0, 1), with Distance 4, a hit at (2, 0, 3) gives (0, lift, -4), and a hit from the side
    // at (5, 0, 0) gives (-4, lift, 0). A hit from above or below pushes less far, because its
    // vertical part is dropped after normalising.
    PushBy(engine::Vector3(-away.x * Distance, LiftDistance, -away.z * Distance), 0.0f, Duration, Delay);
}

void QOR_IEntityBase::PushSide(float RightDistance, float Duration, float LiftDistance) {
    if (Required(_entitySM).blockPushEffects) return;
    PushBy(engine::Vector3(0.0f, LiftDistance, 0.0f), RightDistance, Duration, 0.0f);
}

// The roll is cut to a whole number first: 49.9 becomes 49 and gives the negative side, 50 gives
// the positive. Taking the roll as an argument keeps the choice free of randomness.
float QOR_IEntityBase::RandomSideOffset(float Roll, float Distance) {
    return static_cast<int>(Roll) >= 50 ? Distance : -Distance;
}

void QOR_IEntityBase::PushRandomSide(float Distance, float Duration, float LiftDistance) {
    if (Required(_entitySM).blockPushEffects) return;
    const float right = RandomSideOffset(engine::Random::Range(0.0f, 100.0f), Distance);
    PushBy(engine::Vector3(0.0f, LiftDistance, 0.0f), right, Duration, 0.0f);
}

engine::Vector3 QOR_IEntityBase::AxisOffset(const std::string& Axis, float Distance) {
    // Case and surrounding spaces do not matter. Any text other than X or Y, an empty one
    // included, means Z.
    const std::string axis = Text::UpperTrim(Axis);
    if (axis == "X") return {Distance, 0.0f, 0.0f};
    if (axis == "Y") return {0.0f, Distance, 0.0f};
    return {0.0f, 0.0f, Distance};
}

void QOR_IEntityBase::PushOnAxis(float Distance, float Duration, const std::string& Axis) {
    if (Required(_entitySM).blockPushEffects) return;
    PushBy(AxisOffset(Axis, Distance), 0.0f, Duration, 0.0f);
}

void QOR_IEntityBase::Lift(float Distance, float Duration) {
    if (Required(_entitySM).blockPushEffects) return;
    PushBy(engine::Vector3(0.0f, Distance, 0.0f), 0.0f, Duration, 0.0f);
}

// The lift is a fraction of the pull distance.
void QOR_IEntityBase::Pull(float Distance, engine::Vector3 HitPoint, float Duration, float LiftDistance) {
    engine::Transform* self = transform();
    if (!self) return;
    // A hit point on the entity gives a zero direction, which leaves only the lift. Unlike the
    // pushes, a pull needs no state manager.
    const engine::Vector3 towards = NormalisedOrZero(HitPoint - self->position());
    // With Distance 4 and LiftDistance 0.25 the entity rises by 1. The lift uses the full
    // distance, whatever the slope to the hit point.
    PushBy(engine::Vector3(towards.x * Distance, Distance * LiftDistance, towards.z * Distance), 0.0f, Duration, 0.0f);
}

void QOR_IEntityBase::GravitateToOriginator(EntityPtr Originator, float Duration, float StopDistance,
                                            float ForwardOffset, float RightOffset) {
    if (!Originator) return;
    GravitateToProjectile(Originator->gameObject(), Duration, StopDistance, ForwardOffset, RightOffset);
}

void QOR_IEntityBase::GravitateToProjectile(engine::GameObject* Projectile, float Duration, float StopDistance,
                                            float ForwardOffset, float RightOffset) {
    // Goes through the object move, so the entity follows the projectile while it flies.
    // GravitateToOriginator uses the same path with the originator's object.
    Host(MoveSelfToObject(Projectile, StopDistance, engine::Vector3(0.0f), ForwardOffset, RightOffset, Duration, 0.0f));
}

void QOR_IEntityBase::ExplosionForce(float ExplosionForce, engine::Vector3 ExplosionPosition, float ExplosionRadius,
                                     float UpwardsModifier) {
    if (engine::Rigidbody* body = Present(_entityRigidbody))
        body->AddExplosionForce(ExplosionForce, ExplosionPosition, ExplosionRadius, UpwardsModifier);
}

// ---------------------------------------------------------------- visibility and hover

void QOR_IEntityBase::ToggleVisibility(bool Enabled) {
    if (engine::GameObject* object = gameObject()) ToggleRenderers(*object, Enabled);
}

void QOR_IEntityBase::ToggleHover(bool Enabled, float HoverDistance) {
    engine::GameObject* object = gameObject();
    if (!object) return;
    if (Enabled) {
        object->AddComponent<QOR_Hover>()->hoverDistance = HoverDistance;
        return;
    }
    if (auto* hover = object->GetComponent<QOR_Hover>()) engine::Destroy(hover);
}

// ---------------------------------------------------------------- teleports

void QOR_IEntityBase::TeleportForward(float Distance) {
    // A negative distance moves the entity backwards.
    if (engine::Transform* self = transform()) self->SetPosition(self->position() + self->forward() * Distance);
}

void QOR_IEntityBase::TeleportSide(float Distance) {
    if (engine::Transform* self = transform()) self->SetPosition(self->position() + self->right() * Distance);
}

// The main target always wins. The soft target is used only when there is no main one and the
// caller allows it, and the result can still be null.
engine::GameObject* QOR_IEntityBase::CurrentTarget(bool AuxiliarySoftTarget) {
    engine::GameObject* chosen = target();
    if (!chosen && AuxiliarySoftTarget) chosen = softTarget();
    return chosen;
}

void QOR_IEntityBase::TeleportNextTo(engine::GameObject* Target, engine::Vector3 Position) {
    engine::Transform* self = transform();
    if (!self) return;
    // The move comes before the turn, because the facing has to be worked out from the new place.
    self->SetPosition(Position);
    TurnTo(Target);
}

void QOR_IEntityBase::TeleportInfrontCurrentTarget(float DistanceInfront, bool AuxiliarySoftTarget) {
    engine::GameObject* chosen = CurrentTarget(AuxiliarySoftTarget);
    if (!chosen) return;
    const engine::Transform& at = *chosen->transform();
    // For a target at (0, 0, 10) facing (0, 0, 1), a distance of 2 puts the entity at (0, 0, 12),
    // turned back towards the target. The variant for behind gives (0, 0, 8).
    TeleportNextTo(chosen, at.position() + at.forward() * DistanceInfront);
}

void QOR_IEntityBase::TeleportBehindCurrentTarget(float DistanceBehind, bool AuxiliarySoftTarget) {
    engine::GameObject* chosen = CurrentTarget(AuxiliarySoftTarget);
    if (!chosen) return;
    const engine::Transform& at = *chosen->transform();
    TeleportNextTo(chosen, at.position() - at.forward() * DistanceBehind);
}

void QOR_IEntityBase::TeleportSideCurrentTarget(float RightDistance, bool AuxiliarySoftTarget) {
    engine::GameObject* chosen = CurrentTarget(AuxiliarySoftTarget);
    if (!chosen) return;
    const engine::Transform& at = *chosen->transform();
    // Right is the target's right, not the entity's, and a negative distance gives its left.
    TeleportNextTo(chosen, at.position() + at.right() * RightDistance);
}

// Each band tests one side of the target; a band whose side does not fit raises the roll by
// 10, which only the later bands test, so a roll can fall through to nothing.
QOR_IEntityBase::RandomSide QOR_IEntityBase::ChooseRandomSide(int Roll, engine::Vector3 TargetLocal) {
    // TargetLocal is the target seen from the entity: positive z is ahead, positive x to the
    // right. With the target ahead, a roll of 20 fails this band, becomes 30 and ends as Behind,
    // while a roll of 10 becomes 20, fits no later band and ends as Nothing.
    if (Roll >= 0 && Roll <= 24) {
        if (TargetLocal.z <= 0.0f) return RandomSide::InFront;
        Roll += 10;
    }
    if (Roll >= 25 && Roll <= 49) {
        if (TargetLocal.z >= 0.0f) return RandomSide::Behind;
        Roll += 10;
    }
    // A roll of 45 with the target behind arrives here as 55. It gives Right if the target is to
    // the left or level, and otherwise becomes 65 and ends as Nothing. A roll of 70 that fails
    // becomes 80 and reaches the last band.
    if (Roll >= 50 && Roll <= 74) {
        if (TargetLocal.x <= 0.0f) return RandomSide::Right;
        Roll += 10;
    }
    // The last band always picks a side, so rolls from 75 up never end as Nothing.
    if (Roll >= 75 && Roll <= 100) return TargetLocal.z >= 0.0f ? RandomSide::Left : RandomSide::Right;
    return RandomSide::Nothing;
}

void QOR_IEntityBase::TeleportRandomSideCurrentTarget(float Distance, bool AuxiliarySoftTarget) {
    engine::GameObject* chosen = CurrentTarget(AuxiliarySoftTarget);
    engine::Transform* self = transform();
    if (!chosen || !self) return;
    // The cast drops the fraction, so 24.9 becomes 24 and no roll falls between two whole-number
    // bands.
    const int roll = static_cast<int>(engine::Random::Range(0.0f, 100.0f));
    // Undoing the entity's rotation turns the world offset into its own axes, which is what the
    // tests on x and z rely on.
    const engine::Vector3 local = glm::inverse(self->rotation()) * (chosen->transform()->position() - self->position());
    switch (ChooseRandomSide(roll, local)) {
        case RandomSide::InFront:
            return TeleportInfrontCurrentTarget(Distance, AuxiliarySoftTarget);
        case RandomSide::Behind:
            return TeleportBehindCurrentTarget(Distance, AuxiliarySoftTarget);
        case RandomSide::Right:
            return TeleportSideCurrentTarget(Distance, AuxiliarySoftTarget);
        case RandomSide::Left:
            // Left is the side teleport with the distance negated.
            return TeleportSideCurrentTarget(-Distance, AuxiliarySoftTarget);
        case RandomSide::Nothing:
            return;
    }
}

// ---------------------------------------------------------------- outside-framework routines

engine::Routine QOR_IEntityBase::AllowCK2Rotation(float FunctionRequestTime, bool, float Delay) {
    // Only the request time is recorded, after the delay. The unnamed bool is not used.
    return RecordAfter(Self(), "AllowCK2Rotation", FunctionRequestTime, Delay);
}

engine::Routine QOR_IEntityBase::SetCK2CharacterIsControllerable(float FunctionRequestTime, bool, float Delay) {
    return RecordAfter(Self(), "CK2SetCharacterIsControllerable", FunctionRequestTime, Delay);
}

// The request name is held by value, because the temporary string made from the caller's literal
// would be gone after the wait.
engine::Routine QOR_IEntityBase::RecordAfter(EntityPtr Self, std::string Request, float FunctionRequestTime,
                                             float Delay) {
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    // The answer is not needed: a request older than the recorded one just leaves the later time
    // in place.
    Self->TakeRequest(Request, FunctionRequestTime);
}

}  // namespace QORToolkit
