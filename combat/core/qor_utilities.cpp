/*
 * Gathers the toolkit's shared services: a pool root and routine host, unique ids, a cache of
 * entity facades, searches by range, tag and name, ground and surface tests, slow motion and small
 * helpers for animation and rendering. What must last between calls sits in one QOR_UtilitiesState
 * held by the current engine. Lookups of an entity go through GetStaticQOREntity, which may flush
 * and refill the cache on the way, while range searches and ground tests read that cache as it
 * stands. Delayed work is a coroutine, and mbSurrogate finds or creates the object that runs it.
 */
#include "combat/core/qor_utilities.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_weapon_pick_up.h"
#include "combat/core/qor_global_element.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_outline_glow_renderer.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_text.h"
#include "combat/core/qor_utilities_state.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/math/vec.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr float kPhysicsStepAtFullSpeed = 0.02f;
constexpr float kSurfaceReach = 3.0f;
// Stands for no ground found. It lies beyond the ray's length, so any hit is nearer, and it fails
// the grounded test.
constexpr float kNoGround = 100.0f;
// The ray starts this far above the entity, so ground level with its position is still hit. The
// lift is part of the measured distance: standing exactly on the ground reads 0.2, which leaves
// 0.1 of clearance before 0.3 is passed.
constexpr float kGroundRayLift = 0.2f;
constexpr float kGroundRayLength = 10.0f;
constexpr float kGroundedDistance = 0.3f;

// A host must be active and in the persistent scene as well as alive; one in an ordinary scene is
// passed over.
bool IsLiveHost(const QOR_MbSurrogate* host) {
    if (!host || host->destroyRequested()) return false;
    const engine::GameObject* object = host->gameObject();
    return object->activeInHierarchy() && object->scene() == &engine::Engine::Current().persistentScene();
}

// Ground is anything but entities, the toolkit's own objects and the entity's own parts.
bool IsGround(const engine::GameObject& object, const engine::Transform* self) {
    // Entities are recognised by a look into the cache, which creates none. Without a self
    // transform no own parts are excluded.
    if (QOR_Utilities::IsStaticQOREntity(&object) || QOR_Utilities::IsToolkitObject(object)) return false;
    return !self || !object.transform()->IsChildOf(self);
}

// A live, active entity object that is no toolkit object.
bool IsSearchable(const engine::GameObject& object) {
    return !object.destroyRequested() && object.activeInHierarchy() && !QOR_Utilities::IsToolkitObject(object);
}

struct MeshOnObject {
    const engine::Mesh* mesh = nullptr;
    engine::Transform* owner = nullptr;
};

// A mesh filter wins over a skinned mesh. A filter with no mesh assigned falls through to the
// skinned one, and both fields stay null if neither has a mesh.
MeshOnObject FirstMesh(engine::GameObject* object) {
    if (auto* filter = QOR_Utilities::TraverseObjectForComponent<engine::MeshFilter>(object);
        filter && filter->sharedMesh)
        return {filter->sharedMesh.get(), filter->transform()};
    if (auto* skinned = QOR_Utilities::TraverseObjectForComponent<engine::SkinnedMeshRenderer>(object);
        skinned && skinned->sharedMesh)
        return {skinned->sharedMesh.get(), skinned->transform()};
    return {};
}

template <class T> void AppendCarriers(std::vector<engine::GameObject*>& out, bool templatesToo) {
    const auto scope = templatesToo ? engine::ObjectScope::Everything : engine::ObjectScope::LoadedScenes;
    for (engine::GameObject* object : engine::AllObjects(scope, engine::MarkedForDestroy::Skip)) {
        if (!object->GetComponent<T>()) continue;
        // An object that carries several of the component types is listed once, at the place of
        // the first type that found it.
        if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
    }
}

// Hierarchy order, through active children only, among objects active in the hierarchy.
engine::GameObject* FindTagged(engine::GameObject& object, const std::string& tag) {
    if (object.activeInHierarchy() && object.CompareTag(tag)) return &object;
    for (engine::Transform* child : object.transform()->children()) {
        engine::GameObject& below = *child->gameObject();
        if (!below.activeSelf()) continue;
        // The search goes depth first: a match deep under the first child wins over a match on the
        // second child itself.
        if (engine::GameObject* found = FindTagged(below, tag)) return found;
    }
    return nullptr;
}

// Null means no controller, no equipped weapon or no match, and the caller then searches the
// entity itself.
engine::GameObject* FindTaggedOnEquippedWeapon(QOR_IEntity& entity, const std::string& tag) {
    if (!entity.HasQORController()) return nullptr;
    const WeaponPtr weapon = entity.currentEquippedWeapon();
    if (!weapon) return nullptr;
    for (engine::GameObject* graphic : weapon->GetWeaponGraphics())
        if (engine::GameObject* found = graphic ? FindTagged(*graphic, tag) : nullptr) return found;
    return nullptr;
}

void SetGameSpeed(float timeScale) {
    engine::Time::timeScale = timeScale;
    // The physics step shrinks with the time scale, so the number of steps per real second stays
    // the same: at half speed each step covers 0.01 s of game time.
    engine::Time::fixedDeltaTime = timeScale * kPhysicsStepAtFullSpeed;
}

}  // namespace

// The state belongs to the current engine, not to a static variable, so another engine has its own
// cache, pool and issued ids.
QOR_UtilitiesState& QOR_Utilities::State() { return engine::Engine::Current().Module<QOR_UtilitiesState>(); }

// ---------------------------------------------------------------- routine host and pool root

QOR_MbSurrogate* QOR_Utilities::KnownHost() {
    // Looks without creating anything; a cached host that is no longer live reads as null.
    QOR_MbSurrogate* cached = State()._mbSurrogate.get();
    return IsLiveHost(cached) ? cached : nullptr;
}

// Tries the cached host, then any live host in the scene, and last the one on the pool object. The
// two later finds are cached for the next call.
QOR_MbSurrogate& QOR_Utilities::mbSurrogate() {
    if (QOR_MbSurrogate* known = KnownHost()) return *known;
    QOR_UtilitiesState& state = State();
    for (QOR_MbSurrogate* host : engine::FindObjectsOfType<QOR_MbSurrogate>()) {
        if (!IsLiveHost(host)) continue;
        state._mbSurrogate = host;
        return *host;
    }
    engine::GameObject* pool = qorPool();
    // A pool that was found inactive would leave its host failing IsLiveHost, so it is switched on
    // first.
    pool->SetActive(true);
    // Not null, because qorPool adds the component to whatever pool it returns when it is lacking.
    auto* host = pool->GetComponent<QOR_MbSurrogate>();
    state._mbSurrogate = host;
    return *host;
}

void QOR_Utilities::Host(engine::Routine Routine) { mbSurrogate().StartCoroutine(std::move(Routine)); }

engine::GameObject* QOR_Utilities::qorPool() {
    QOR_UtilitiesState& state = State();
    // A pool that is already marked for destruction is not handed out again, even though the
    // reference still resolves.
    if (engine::GameObject* cached = state._qorPool.get(); cached && !cached->destroyRequested()) return cached;
    engine::GameObject* pool = engine::GameObject::Find(kPoolName);
    // Only a root object can be kept across scene loads.
    if (!pool || pool->transform()->parent()) {
        pool = engine::Engine::Current().CreateGameObject(kPoolName);
        engine::Debug::Log("A pool of ability objects (QOR*_Pool) has been created automatically");
    }
    state._qorPool = pool;
    // A pool found by name may come without the host component, which mbSurrogate dereferences.
    if (!pool->GetComponent<QOR_MbSurrogate>()) pool->AddComponent<QOR_MbSurrogate>();
    return pool;
}

// Null is ignored. A delay above zero hands the work to a coroutine on the shared host; otherwise
// the object is pooled at once.
void QOR_Utilities::PoolObject(engine::GameObject* Obj, float Delay) {
    if (!Obj) return;
    if (Delay > 0.0f) {
        mbSurrogate().StartCoroutine(PoolObjectAfterDuration(Obj, Delay));
        return;
    }
    Obj->transform()->SetParent(qorPool()->transform(), true);
    // Being inactive is what makes the object count as idle for RandomIdleObject.
    Obj->SetActive(false);
}

engine::Routine QOR_Utilities::PoolObjectAfterDuration(engine::Ref<engine::GameObject> Obj, float Delay) {
    // An object that is already inactive is not scheduled at all.
    if (!Obj || !Obj->activeInHierarchy()) co_return;
    co_await engine::WaitForSeconds{Delay};
    // The reference is read again after the wait, and PoolObject returns if it has become null.
    PoolObject(Obj.get());
}

// ---------------------------------------------------------------- ids

int QOR_Utilities::ComposeUniqueID(int Year, int DayOfYear, int Minute, int RandomPart) {
    // Year 2024, day 45, minute 37 and random part 512 give 1, 4, 45, 7 and 512, so 14457512. The
    // leading 1 keeps a year digit of 0 from vanishing. The largest text, 193669999, still fits an
    // int, provided the random part has at most three digits.
    return std::stoi(fmt::format("1{}{}{}{}", Year % 10, DayOfYear, Minute % 10, RandomPart));
}

bool QOR_Utilities::IsSurroundingObject(const engine::GameObject& Obj) {
    return Obj.name.find(kSurroundingObjectMark) != std::string::npos;
}

// Counted, then walked to the one drawn: no list is built, as this runs for every hit.
engine::GameObject* QOR_Utilities::RandomIdleObject(const std::vector<engine::Ref<engine::GameObject>>& Pool) {
    const auto idle = [](const engine::Ref<engine::GameObject>& member) {
        const engine::GameObject* object = member.get();
        return object && !object->activeInHierarchy();
    };
    const auto count = std::count_if(Pool.begin(), Pool.end(), idle);
    if (count == 0) return nullptr;
    auto skip = engine::Random::Range(0, static_cast<int>(count));
    for (const auto& member : Pool)
        if (idle(member) && skip-- == 0) return member.get();
    return nullptr;
}

engine::Routine QOR_Utilities::HitStopCountdown(float Seconds, std::function<bool()> HitStopActive,
                                                std::function<bool()> Aborted,
                                                std::function<void(float Remaining)> EachStep) {
    // Zero or negative seconds end the routine without a wait. Aborted and EachStep may be empty,
    // but HitStopActive must be callable.
    for (float remaining = Seconds; remaining > 0.0f;) {
        co_await engine::WaitForSeconds{std::min(remaining, kCountdownStep)};
        if (Aborted && Aborted()) co_return;
        // The callback gets the time left before this step is taken off.
        if (EachStep) EachStep(remaining);
        // The countdown stands still during a hit stop, though the waits, the abort check and the
        // callback go on.
        if (!HitStopActive()) remaining -= kCountdownStep;
    }
}

int QOR_Utilities::GenerateUniqueID() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local buffer, where localtime would return a pointer to shared storage.
    localtime_r(&now, &local);
    return GenerateUniqueID(local);
}

// The composed text can repeat (within a minute digit, or across the parts' varying
// lengths), so an id already handed out moves on to the next free number.
int QOR_Utilities::GenerateUniqueID(const std::tm& LocalTime) {
    // tm_year counts from 1900 and tm_yday from 0, hence the two additions. The parts are not
    // padded, so day 1, minute digit 2 and random 34 spell the same digits as day 12, minute digit
    // 3 and random 4.
    int id = ComposeUniqueID(LocalTime.tm_year + 1900, LocalTime.tm_yday + 1, LocalTime.tm_min,
                             engine::Random::Range(0, 999));
    std::unordered_set<int>& issued = State().issuedIDs;
    while (issued.contains(id)) ++id;
    // The number actually returned is recorded, so the same text composed again moves one further.
    issued.insert(id);
    return id;
}

// ---------------------------------------------------------------- entity cache

namespace {

// Entities are known from their wake: a flush drops the facades of what has gone, and the awake
// entities go back in with the facades their components hold, so a search finds a character
// nothing has looked up since.
void KeepAwakeEntitiesKnown(QOR_UtilitiesState& state) {
    for (engine::GameObject* object : QOR_Utilities::GetAllQORObjects(false)) {
        if (!object->activeInHierarchy()) continue;
        if (auto* controller = object->GetComponent<QOR_Controller>()) {
            // The controller's own facade goes back in, so holders of it and later lookups share
            // one object.
            if (const auto& entity = controller->meEntity; entity && entity->gameObject())
                state.StaticQOREntities.Add(*entity->gameObject(), entity);
            continue;
        }
        auto* stateManager = object->GetComponent<QOR_StateManager>();
        // A character whose controller can be found from this object is left to that controller.
        // The returned facade is dropped here, as the call is made for its effect.
        if (stateManager && !QOR_Utilities::TraverseObjectForComponent<QOR_Controller>(object))
            stateManager->meEntity();
    }
}

}  // namespace

// Returns null for a null object. Otherwise it first flushes the cache if that is due, then
// answers from it or creates a facade.
std::shared_ptr<QOR_IEntity> QOR_Utilities::GetStaticQOREntity(engine::GameObject* Obj) {
    if (!Obj) return nullptr;
    QOR_UtilitiesState& state = State();
    const float now = engine::Time::time;
    // An interval of zero or less turns the periodic flush off.
    if (state.clearStaticQOREntitiesInterval > 0.0f &&
        now - state.timeOfLastStaticQOREntitiesClear > state.clearStaticQOREntitiesInterval) {
        state.StaticQOREntities.Clear();
        // Stamped before the refill, so a lookup made during the refill does not start another
        // flush.
        state.timeOfLastStaticQOREntitiesClear = now;
        KeepAwakeEntitiesKnown(state);
    }
    if (const QOR_EntityCache::Entry* cached = state.StaticQOREntities.Resolve(*Obj)) return cached->entity;
    return QOR_IEntity::Create(Obj, true);
}

void QOR_Utilities::AddStaticQOREntity(engine::GameObject* Obj, std::shared_ptr<QOR_IEntity> Entity) {
    if (!Obj) return;
    State().StaticQOREntities.Add(*Obj, std::move(Entity));
}

bool QOR_Utilities::IsStaticQOREntity(const engine::GameObject* Obj) {
    return Obj && State().StaticQOREntities.Contains(*Obj);
}

void QOR_Utilities::ReSetupAllQOREntities() {
    for (const auto& entity : State().StaticQOREntities.Entities()) entity->ReSetupEntity();
}

void QOR_Utilities::ReloadAllQOREntities() {
    for (engine::GameObject* object : GetAllQORObjects(false)) {
        // Controllers on inactive objects are left as they are.
        if (!object->activeInHierarchy()) continue;
        if (auto* controller = object->GetComponent<QOR_Controller>()) controller->Reload();
    }
}

void QOR_Utilities::SweepDestroyedEntities() {
    // Does nothing when the engine has no such module, and requests the sweep instead of running
    // it here.
    if (auto* state = engine::Engine::Current().FindModule<QOR_UtilitiesState>()) state->RequestSweep();
}

// ---------------------------------------------------------------- search and tags

// By each entity's own position, whatever its colliders: the cache's grid reads the
// transforms at every search, so an entity moved this frame is where it now stands.
std::vector<std::shared_ptr<QOR_IEntity>> QOR_Utilities::GetAllQOREntitiesInRange(
    const engine::Vector3& StartingPosition, float Range, bool OrderByClosest) {
    // Written as a negation so that NaN is refused along with negative ranges.
    if (!(Range >= 0.0f)) return {};
    // Points into the cache, so the cache must not change until the facades have been copied out
    // below.
    struct Candidate {
        const QOR_EntityCache::Entry* entry;
        float distanceSquared;
    };
    std::vector<Candidate> inRange;
    State().StaticQOREntities.ForEachInRange(
        StartingPosition, Range, [&](const QOR_EntityCache::Entry& entry, const engine::Vector3& position) {
            if (IsSearchable(*entry.key))
                inRange.push_back({&entry, engine::Vec::SqrMagnitude(position - StartingPosition)});
        });
    // Equal distances keep the cache's order.
    std::sort(inRange.begin(), inRange.end(), [OrderByClosest](const Candidate& a, const Candidate& b) {
        // Without the closest-first option the cache's order alone decides, so the result does not
        // depend on the order in which the grid is visited.
        if (OrderByClosest && a.distanceSquared != b.distanceSquared) return a.distanceSquared < b.distanceSquared;
        return a.entry->order < b.entry->order;
    });
    std::vector<std::shared_ptr<QOR_IEntity>> found;
    found.reserve(inRange.size());
    for (const Candidate& candidate : inRange) found.push_back(candidate.entry->entity);
    return found;
}

engine::GameObject* QOR_Utilities::GetObjectBelowEntity(QOR_IEntity& Entity) {
    engine::Transform* self = Entity.transform();
    if (!self) return nullptr;
    const engine::Vector3 position = self->position();
    // The sphere is centred 1.5 below the entity, so it spans from 3.5 below to 0.5 above its
    // position. Closest means closest to that lowered centre, not to the entity.
    for (const auto& other : GetAllQOREntitiesInRange(position - engine::Vector3(0.0f, 1.5f, 0.0f), 2.0f, true)) {
        if (other->gameObject() == Entity.gameObject()) continue;
        engine::Transform* below = other->transform();
        // Height is measured along the other entity's up axis, so a tilted one is judged by its
        // own top. One standing alongside at the same level gives about 0 and is refused, while
        // one 1.8 straight below passes.
        const float height = engine::Vec::Dot(position - below->position(), below->up());
        if (height > 0.06f && height < 2.5f) return other->gameObject();
    }
    return nullptr;
}

std::vector<engine::GameObject*> QOR_Utilities::GetAllObjectsWithTag(const std::string& Tag) {
    return engine::GameObject::FindGameObjectsWithTag(Tag);
}

std::vector<engine::GameObject*> QOR_Utilities::GetAllQORObjects(bool GetObjectsNotInScene) {
    std::vector<engine::GameObject*> found;
    AppendCarriers<QOR_Controller>(found, GetObjectsNotInScene);
    AppendCarriers<QOR_StateManager>(found, GetObjectsNotInScene);
    AppendCarriers<QOR_WeaponPickUp>(found, GetObjectsNotInScene);
    return found;
}

std::vector<engine::GameObject*> QOR_Utilities::GetAllObjectsInScene() {
    return engine::AllObjects(engine::ObjectScope::LoadedScenes, engine::MarkedForDestroy::Skip);
}

engine::GameObject* QOR_Utilities::TraverseObjectForTag(QOR_IEntity& EntityToTraverse, const std::string& Tag,
                                                        bool IncludeParent, bool PrioritiseEquippedWeapon) {
    if (Tag.empty()) return nullptr;
    // The weapon's graphics are searched first if asked, and a miss there falls through to the
    // entity's own hierarchy.
    if (PrioritiseEquippedWeapon)
        if (engine::GameObject* found = FindTaggedOnEquippedWeapon(EntityToTraverse, Tag)) return found;
    engine::GameObject* own = EntityToTraverse.gameObject();
    if (!own) return nullptr;
    if (engine::GameObject* found = FindTagged(*own, Tag)) return found;
    engine::Transform* parent = own->transform()->parent();
    // The parent alone is compared, not its other children, and not before the entity's own
    // objects have failed to match.
    if (IncludeParent && parent && parent->gameObject()->CompareTag(Tag)) return parent->gameObject();
    return nullptr;
}

GlobalElementPtr QOR_Utilities::GetGlobalElement(const std::string& GlobalElementName, bool IncludeWeapons,
                                                 bool IncludeAbilities, bool IncludeEffects) {
    GlobalElementPtr found;
    for (QOR_GlobalElement* element : engine::Resources::LoadAll<QOR_GlobalElement>(kGlobalElementFolder)) {
        const GlobalElementType type = element->elementType;
        if ((type == GlobalElementType::Effect && !IncludeEffects) ||
            (type == GlobalElementType::Weapon && !IncludeWeapons) ||
            (type == GlobalElementType::Abilities && !IncludeAbilities))
            continue;
        // The loop runs on after a match, so of several elements with the same name the last one
        // loaded wins.
        if (element->name == GlobalElementName) found = element;
    }
    return found;
}

namespace {

// Each element is expanded once: a link back to one on the way in would never end.
void CollectElementAbilities(QOR_GlobalElement& Element, std::vector<const QOR_GlobalElement*>& Path,
                             std::vector<const QOR_GlobalElement*>& Done, bool& LoopReported, AbilityList& Out) {
    // Path holds the chain from the first element down to this one, while Done holds every element
    // expanded so far. An element leaves Path on return but stays in Done.
    Path.push_back(&Element);
    Done.push_back(&Element);
    for (const AbilityPtr& ability : Element.ElementAbilities) {
        if (!ability) continue;
        QOR_GlobalElement* linked = ability->globalAbilities.get();
        if (!linked) {
            Out.push_back(ability);
            continue;
        }
        // Tested before Done, because elements on the path are in both lists and a loop would
        // otherwise be skipped without its warning.
        if (std::find(Path.begin(), Path.end(), linked) != Path.end()) {
            if (!LoopReported)
                engine::Debug::LogWarning(fmt::format("Global element {} links back to {}; its abilities are taken once",
                                                      Element.name, linked->name));
            LoopReported = true;
            continue;
        }
        // If A links to B and C, and both link to D, D's abilities appear once, at the place where
        // B links to it. This is no loop, so nothing is logged.
        if (std::find(Done.begin(), Done.end(), linked) == Done.end())
            CollectElementAbilities(*linked, Path, Done, LoopReported, Out);
    }
    Path.pop_back();
}

}  // namespace

AbilityList QOR_Utilities::GetAbilitiesFromGlobalElement(const GlobalElementPtr& GlobalElement) {
    AbilityList abilities;
    QOR_GlobalElement* element = GlobalElement.get();
    if (!element) return abilities;
    std::vector<const QOR_GlobalElement*> path;
    std::vector<const QOR_GlobalElement*> done;
    bool loopReported = false;
    CollectElementAbilities(*element, path, done, loopReported, abilities);
    return abilities;
}

bool QOR_Utilities::ObjectHasTag(engine::GameObject* Obj, const std::vector<std::string>& TagList) {
    if (!Obj) return false;
    // The lookup can create a facade for an object that had none. A tag then counts if either the
    // entity or the engine object carries it; an empty list matches nothing.
    const std::shared_ptr<QOR_IEntity> entity = GetStaticQOREntity(Obj);
    return std::any_of(TagList.begin(), TagList.end(),
                       [&](const std::string& tag) { return entity->HasQORTag(tag) || Obj->CompareTag(tag); });
}

bool QOR_Utilities::ObjectHasTag(engine::GameObject* Obj, const std::string& Tag) {
    return ObjectHasTag(Obj, std::vector<std::string>{Tag});
}

std::vector<std::string> QOR_Utilities::ConvertTags(QOR_IEntity& Entity,
                                                    const std::vector<std::string>& TagsToConvert) {
    const std::vector<TagConverter> conversions = Entity.TagConversions();
    std::vector<std::string> converted;
    converted.reserve(TagsToConvert.size());
    for (const std::string& tag : TagsToConvert) {
        // The first matching conversion wins, with outer white space ignored on both sides.
        // Results are not converted again: with A to B and B to C, the tag A becomes B.
        const auto match = std::find_if(conversions.begin(), conversions.end(), [&](const TagConverter& conversion) {
            return Text::Trim(conversion.tagBefore) == Text::Trim(tag);
        });
        // A tag with no conversion passes through as written, so the result has the length and
        // order of the input.
        converted.push_back(match == conversions.end() ? tag : match->tagAfter);
    }
    return converted;
}

// ---------------------------------------------------------------- geometry

bool QOR_Utilities::EntityIsGrounded(QOR_IEntity& Entity) {
    engine::CapsuleCollider* capsule = Entity.capsuleCollider();
    // Without a capsule there is no radius to size the sphere by, so the ray's distance decides.
    if (!capsule) return EntityDistanceFromGround(Entity.transform()) <= kGroundedDistance;
    engine::Transform* self = Entity.transform();
    // For a capsule radius of 0.5 the sphere has radius 0.45 and its centre lies 0.27 above the
    // position. It reaches 0.18 below the position, and sideways it stays short of the capsule's
    // 0.5.
    const float radius = 0.9f * capsule->radius();
    const engine::Vector3 centre = self->position() + engine::Vector3(0.0f, 0.6f * radius, 0.0f);
    const auto touching = engine::Physics::OverlapSphere(centre, radius, engine::Physics::AllLayers);
    return std::any_of(touching.begin(), touching.end(),
                       [self](engine::Collider* collider) { return IsGround(*collider->gameObject(), self); });
}

float QOR_Utilities::EntityDistanceFromGround(engine::Transform* Entity) {
    if (!Entity) return kNoGround;
    const engine::Vector3 start = Entity->position() + engine::Vector3(0.0f, kGroundRayLift, 0.0f);
    float nearest = kNoGround;
    // All hits are needed, since the first may be the entity's own collider or another entity; the
    // nearest one that counts as ground is kept.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(start, engine::Vec::down(), kGroundRayLength, engine::Physics::AllLayers))
        if (IsGround(*hit.collider->gameObject(), Entity)) nearest = std::min(nearest, hit.distance);
    return nearest;
}

// A bone exactly at the position is the nearest there can be, so it is kept.
engine::Transform* QOR_Utilities::GetClosestBoneFromPosition(QOR_IEntity& Entity, const engine::Vector3& Position) {
    engine::Animator* animator = Entity.animator();
    if (!Entity.HasQORStateManager() || !animator) return nullptr;
    const std::vector<int>& ignored = State().ignoredBones;
    engine::Transform* closest = nullptr;
    float closestDistance = 0.0f;
    for (int bone = 0; bone < static_cast<int>(engine::HumanBodyBones::LastBone); ++bone) {
        if (std::find(ignored.begin(), ignored.end(), bone) != ignored.end()) continue;
        engine::Transform* transform = animator->GetBoneTransform(static_cast<engine::HumanBodyBones>(bone));
        // A rig need not have every bone.
        if (!transform) continue;
        const float distance = engine::Vec::Distance(transform->position(), Position);
        // The null test lets the first usable bone in whatever its distance, as the starting
        // distance of 0 means nothing yet.
        if (closest && distance >= closestDistance) continue;
        closest = transform;
        closestDistance = distance;
    }
    return closest;
}

// Vertices are in the space of the object that holds the mesh, which may be a child of the
// entity. A vertex exactly at the position is kept.
engine::Vector3 QOR_Utilities::GetClosestSurfaceFromPosition(QOR_IEntity& Entity, const engine::Vector3& Position) {
    const MeshOnObject found = FirstMesh(Entity.gameObject());
    if (!found.mesh) return Position;
    // The position is moved into mesh space once, which saves transforming each vertex into the
    // world.
    const engine::Vector3 local = found.owner->InverseTransformPoint(Position);
    engine::Vector3 nearest{0.0f};  // with no vertices the local origin stands in
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Vector3& vertex : found.mesh->vertices()) {
        const float distance = engine::Vec::SqrMagnitude(vertex - local);
        if (distance >= nearestDistance) continue;
        nearest = vertex;
        nearestDistance = distance;
    }
    const engine::Vector3 surface = found.owner->TransformPoint(nearest);
    // The result is a vertex, not a point within a triangle. If it lies more than 3 units from the
    // position, the position itself is returned, as it is when there is no mesh.
    return engine::Vec::Distance(surface, Position) <= kSurfaceReach ? surface : Position;
}

// ---------------------------------------------------------------- time, chance and arithmetic

// Runs only from full speed, so it never stacks on a slow motion or overrides a pause, then
// brings the game back to full speed at 1 / Duration per real second.
engine::Routine QOR_Utilities::ModifyGameSpeed(float SpeedFactor, float Duration, float Delay) {
    // Duration divides the step below, so zero has to be refused.
    if (Duration <= 0.0f) {
        engine::Debug::LogWarning(fmt::format("ModifyGameSpeed refused: duration {} is not above 0", Duration));
        co_return;
    }
    if (engine::Time::timeScale != 1.0f) co_return;
    if (Delay > 0.0f) {
        co_await engine::WaitForSeconds{Delay};
        // Checked again, because something else may have changed the speed during the delay.
        if (engine::Time::timeScale != 1.0f) co_return;
    }
    SetGameSpeed(std::max(0.0f, SpeedFactor));
    // The exact comparison can end the loop because the steps are clamped to exactly 1.
    while (engine::Time::timeScale != 1.0f) {
        co_await engine::WaitForEndOfFrame{};
        // Real time drives the recovery; game time would stand still at a factor of 0. With a
        // factor of 0.2 and a duration of 2, a frame of 0.02 s adds 0.01, so full speed returns
        // after about 80 frames, or 1.6 real seconds.
        const float step = engine::Time::unscaledDeltaTime / Duration;
        const float scale = engine::Time::timeScale;
        // A factor above 1 is brought down in the same way.
        SetGameSpeed(scale < 1.0f ? std::min(1.0f, scale + step) : std::max(1.0f, scale - step));
    }
}

// ---------------------------------------------------------------- animation and rendering

bool QOR_Utilities::AnimatorParameterExist(const engine::Animator* Animator, const std::string& ParameterName) {
    if (!Animator) return false;
    const auto& parameters = Animator->parameters();
    // Names alone are compared; the type of the parameter is not looked at.
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const engine::AnimatorControllerParameter& p) { return p.name == ParameterName; });
}

engine::Routine QOR_Utilities::RunAnimationClip(std::shared_ptr<QOR_IEntity> Entity,
                                                engine::Ref<engine::AnimationClip> AnimationClip,
                                                bool InterruptCurrentAnimation) {
    if (!Entity || !AnimationClip) co_return;
    const engine::Ref<QOR_AnimationsRunner> runner = Entity->animationRunner();
    // A runner that declines the clip ends the routine, so EndAnimation is not called for a clip
    // that did not start.
    if (!runner || !runner->StartAnimation(AnimationClip.get(), 0.0f, 1.0f, nullptr, InterruptCurrentAnimation, false,
                                           false, nullptr))
        co_return;
    constexpr float kStep = 0.2f;
    for (float left = AnimationClip->length; left > 0.0f;) {
        co_await engine::WaitForSeconds{std::min(left, kStep)};
        const engine::Animator* animator = Entity->animator();
        // Time does not count while the animator runs at a speed of 0.2 or less, so the clip's end
        // is held back when the animation is slowed or stopped. Without an animator the time
        // simply runs.
        if (!animator || animator->speed > kStep) left -= kStep;
    }
    // The runner may have gone during the waits, so its reference is read again.
    if (QOR_AnimationsRunner* live = runner.get()) live->EndAnimation(AnimationClip.get(), 0.0f);
}

void QOR_Utilities::ToggleOutlineGlow(engine::GameObject* Obj, bool Enabled, const engine::Color& Color) {
    if (!Obj) return;
    auto* glow = Obj->GetComponent<QOR_OutlineGlowRenderer>();
    // Switching off an outline that was never added must not add the component.
    if (!glow && !Enabled) return;
    if (!glow) glow = Obj->AddComponent<QOR_OutlineGlowRenderer>();
    glow->enabled = Enabled;
    glow->outlineColor = Color;
}

engine::Shader* QOR_Utilities::ApplyShader(engine::GameObject* Obj, engine::Shader* Shader) {
    if (!Obj || !Shader) return nullptr;
    auto* renderer = Obj->GetComponentInChildren<engine::Renderer>(true);
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) return nullptr;
    // Read before the name is overwritten, since the caller gets back the shader that was
    // replaced. A missing object, shader, renderer or material gives null and changes nothing.
    engine::Shader* replaced = material->shader();
    material->shaderName = Shader->name;
    return replaced;
}

float QOR_Utilities::ModifyTimeByPercentage(float Percentage, float Value) {
    // Zero would divide by zero, so it leaves the value as it is.
    if (Percentage == 0.0f || Percentage == 100.0f || Value == 0.0f) return Value;
    // The percentage acts as a speed: 200 turns 3 seconds into 1.5, and 50 turns them into 6.
    return 100.0f / Percentage * Value;
}

// For example, 25 percent of 80 is 80 / 100 * 25 = 20.
float QOR_Utilities::PercentageOfValue(float Percentage, float Value) { return Value / 100.0f * Percentage; }

bool QOR_Utilities::DiceRoll(float Min, float Max) {
    const float roll = engine::Random::Range(0.0f, 100.0f);
    // Both ends count as success: with 20 and 50, a roll of 35 succeeds and one of 60 fails. A Min
    // above Max cannot succeed.
    return Min <= roll && roll <= Max;
}

}  // namespace QORToolkit
