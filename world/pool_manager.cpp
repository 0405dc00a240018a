/*
 * Hands out copies of templates from pools keyed by the template's name and takes them back for
 * reuse. A copy is either in its pool's idle list or recorded under its object id as handed out,
 * and that record is what lets a return find the right pool. Taking the last idle copy queues a
 * refill, which the slow update driven from FixedUpdate serves later. Counts are kept per pool and
 * for the whole manager, so taking and returning must change both.
 */
#include "world/pool_manager.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/math/quat.h"
#include "engine/schedule/time.h"

namespace world {

ENGINE_COMPONENT(PoolManager);

namespace {

constexpr float kSlowPeriod = 1.0f;

// Packs the id into one number, with the index in the high 32 bits and the generation in the low
// 32. Index 5 with generation 2 gives 5 * 2^32 + 2 = 21474836482. RefreshDebug splits it again, so
// the two must change together.
std::uint64_t Key(const engine::GameObject& object) {
    const engine::ObjectId id = object.id();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace

PoolManager& PoolManager::Instance() {
    if (!instance) throw std::logic_error("PoolManager is not initialized");
    return *instance;
}

void PoolManager::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWins);
    debugUpdate_ = SlowUpdateProc([this] { RefreshDebug(); }, kSlowPeriod);
    fillUpdate_ = SlowUpdateProc([this] { AutoFill(); }, kSlowPeriod);
}

void PoolManager::FixedUpdate() {
    debugUpdate_.ProceedOnFixedUpdate();
    fillUpdate_.ProceedOnFixedUpdate();
}

void PoolManager::OnDestroy() {
    // Only the manager that holds the claim clears it; a duplicate being destroyed leaves the
    // first one reachable.
    if (instance.get() == this) instance = nullptr;
}

int PoolManager::IdleCount(const std::string& name) const {
    const auto found = storage.find(name);
    return found == storage.end() ? 0 : static_cast<int>(found->second.size());
}

engine::GameObject* PoolManager::GetFromPool(engine::GameObject* prefab, engine::Transform* parent) {
    if (!prefab) {
        engine::Debug::LogError("PoolManager: no template to take a copy of");
        return nullptr;
    }
    // Does nothing when the name already has a pool, so the count of 1 matters only on the first
    // request.
    InitPoolingPrefab(prefab, 1);
    return GetFromPoolNotInitable(prefab->name, parent);
}

void PoolManager::InitPoolingPrefab(engine::GameObject* prefab, int initialCount) {
    if (!prefab || HasPool(prefab->name)) return;
    // Instantiated copies carry this suffix in their name. Without the check, passing a copy would
    // start a second pool named after it.
    if (prefab->name.find("(Clone)") != std::string::npos)
        throw std::invalid_argument("Prefab based objects are only allowed");
    PoolConfig config;
    config.Prefab = prefab;
    config.InitialCount = initialCount;
    config.MaximumCount = 500;
    InitCustomConfig(config);
}

void PoolManager::InitCustomConfig(const PoolConfig& config) {
    if (!config.Prefab) {
        engine::Debug::LogError("PoolManager: a pool needs a template");
        return;
    }
    const std::string name = config.Prefab->name;
    engine::GameObject* wrapper = engine::Engine::Current().CreateGameObject(name + "_Pool", gameObject()->scene());
    wrapper->transform()->SetParent(transform(), false);
    wrapper->transform()->SetPosition(engine::Vector3(0.0f));
    // The map keeps its own copy of the settings, and the wrapper and count are set on that copy.
    // Later code must work on the stored entry, because changes to the caller's config have no
    // effect.
    PoolConfig& stored = poolConfigsByName[name] = config;
    stored.wrapper = wrapper->transform();
    stored.itemsInUse = 0;
    std::vector<engine::Ref<engine::GameObject>>& idle = storage[name];
    for (int i = 0; i < config.InitialCount; ++i) idle.push_back(InitObject(stored));
}

engine::GameObject* PoolManager::InitObject(PoolConfig& config) {
    engine::GameObject* copy = engine::Instantiate(*config.Prefab, config.wrapper.get());
    copy->transform()->SetPositionAndRotation(engine::Vector3(0.0f), engine::Quat::identity());
    copy->SetActive(false);
    ++TotalItemsCount;
    return copy;
}

// Adds at most one copy and returns how many it added, 0 or 1, so callers can subtract the result
// from what is still wanted.
int PoolManager::CompleteRequest(PoolFillRequest& request) {
    PoolConfig& config = *request.Config;
    if (config.itemsInUse >= config.MaximumCount) {
        engine::Debug::LogWarning(fmt::format("PoolManager: pool, named {} exceed maximum object count {}",
                                              config.Prefab ? config.Prefab->name : "", config.MaximumCount));
        return 0;
    }
    // Idle copies count towards the maximum too: with a maximum of 5, 3 in use and 2 idle, nothing
    // is added. This case is silent; the warning above is for copies in use reaching the maximum
    // by themselves.
    if (!config.Prefab || config.itemsInUse + static_cast<int>(request.VacantObjects->size()) >= config.MaximumCount)
        return 0;
    request.VacantObjects->push_back(InitObject(config));
    return 1;
}

engine::GameObject* PoolManager::GetFromPoolNotInitable(const std::string& poolName, engine::Transform* parent) {
    const auto config = poolConfigsByName.find(poolName);
    if (config == poolConfigsByName.end()) {
        engine::Debug::LogError("No such pool named " + poolName);
        return nullptr;
    }
    std::vector<engine::Ref<engine::GameObject>>& idle = storage[poolName];
    // Idle copies may have been destroyed from elsewhere, for example with their scene. Dropping
    // the dead references first means the emptiness test and back() below deal with live objects.
    std::erase_if(idle, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
    if (idle.empty()) {
        PoolFillRequest now{&idle, &config->second, 1};
        if (CompleteRequest(now) == 0) return nullptr;  // at its maximum: the warning says so
    }
    engine::GameObject* copy = idle.back().get();
    idle.pop_back();
    // The local pose is reset after the parent is set, so the copy lands on the parent's origin,
    // or on the world origin when there is no parent.
    copy->transform()->SetParent(parent, false);
    copy->transform()->localPosition = engine::Vector3(0.0f);
    copy->transform()->localRotation = engine::Quat::identity();
    itemsInUse[Key(*copy)] = poolName;
    if (IsDebug) debugItemsInUse[Key(*copy)] = engine::Time::time;
    if (idle.empty()) QueueFill(poolName);
    ++config->second.itemsInUse;
    copy->SetActive(true);
    ++ItemInUseCount;
    return copy;
}

void PoolManager::QueueFill(const std::string& name) {
    // The request keeps raw pointers into the two maps. They stay valid as other pools are added
    // because std::map does not move its elements; another container type, or erasing a pool,
    // would break this.
    fillRequests.push_back(PoolFillRequest{&storage[name], &poolConfigsByName[name], 1});
}

// Each pool's first request is served on its own, so a pool at its maximum holds up only
// its own requests.
void PoolManager::AutoFill() {
    std::set<const PoolConfig*> served;
    for (auto request = fillRequests.begin(); request != fillRequests.end();) {
        // A pool already tried in this pass is skipped, so a pool emptied five times gets one copy
        // per pass and not five at once.
        if (!served.insert(request->Config).second) {
            ++request;
            continue;
        }
        request->ToFillCount -= CompleteRequest(*request);
        request = request->ToFillCount <= 0 ? fillRequests.erase(request) : std::next(request);
    }
}

bool PoolManager::ReturnToPool(engine::GameObject* object) {
    if (!object) return false;
    const auto found = itemsInUse.find(Key(*object));
    if (found == itemsInUse.end()) {
        engine::Transform* parent = object->transform()->parent();
        engine::Debug::LogError(fmt::format("Object Return Failed {} Item In UseFalse Parent ---> {}", object->name,
                                            parent ? parent->gameObject()->name : ""));
        return false;
    }
    PoolConfig& config = poolConfigsByName[found->second];
    --config.itemsInUse;
    storage[found->second].push_back(object);
    debugItemsInUse.erase(found->first);
    // Erased only after the pool name and key have been read through the iterator, which is
    // invalid from here on.
    itemsInUse.erase(found);
    object->transform()->SetParent(config.wrapper.get(), false);
    object->transform()->SetPosition(engine::Vector3(0.0f));
    --ItemInUseCount;
    object->SetActive(false);
    return true;
}

void PoolManager::RefreshDebug() {
    if (!IsDebug) return;
    DebugArray.clear();
    for (const auto& [key, name] : itemsInUse) {
        const engine::ObjectId id{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
        // Keys that no longer resolve to a game object are left out of the list.
        if (auto* copy = dynamic_cast<engine::GameObject*>(engine::ObjectTable::Find(id))) DebugArray.push_back(copy);
    }
}

}  // namespace world
