/*
 * Makes a fixed number of inactive copies, then moves them between a free list and an in-use list.
 * GetObject takes from the front and ReturnObject adds to the back, so the copy that has been free
 * longest goes out next. The pool does not grow: when the free list is empty, callers get null and
 * must handle it.
 */
#include "world/npc_driver_pooler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"

namespace world {

using engine::GameObject;

ENGINE_COMPONENT(NPCDriverPooler);

NPCDriverPooler* NPCDriverPooler::Instance() {
    // The search covers calls made before Awake has claimed the instance.
    if (!_instance) _instance = engine::FindObjectOfType<NPCDriverPooler>();
    return _instance.get();
}

void NPCDriverPooler::Awake() { engine::ClaimSingleton(_instance, this, engine::SingletonClaim::FirstWins); }

void NPCDriverPooler::OnDestroy() {
    // A second pool that lost the claim must not clear the winner's entry when it is destroyed.
    if (_instance.get() == this) _instance = nullptr;
}

// Copies are made on the first enabling only: enabling again does not grow the pool.
void NPCDriverPooler::OnEnable() {
    if (made_) return;
    made_ = true;
    Initialize();
}

void NPCDriverPooler::Initialize() {
    if (!objectPrefab) return;
    for (int i = 0; i < maxObjects; ++i) {
        GameObject* copy = engine::Instantiate(*objectPrefab, transform());
        copy->SetActive(false);
        availableObjects.push_back(copy);
    }
}

GameObject* NPCDriverPooler::GetObject() {
    // Copies destroyed elsewhere leave empty references, which are dropped before the list is
    // judged empty.
    std::erase_if(availableObjects, [](const engine::Ref<GameObject>& object) { return !object; });
    if (availableObjects.empty()) {
        engine::Debug::Log("No available objects in the pool.");
        return nullptr;
    }
    GameObject* object = availableObjects.front().get();
    availableObjects.erase(availableObjects.begin());
    object->SetActive(true);
    inUseObjects.push_back(object);
    return object;
}

void NPCDriverPooler::ReturnObject(GameObject* obj) {
    // The test on obj keeps a null argument from matching an in-use entry whose object is gone.
    const auto found = std::find_if(inUseObjects.begin(), inUseObjects.end(),
                                    [&](const engine::Ref<GameObject>& item) { return obj && item.get() == obj; });
    if (found == inUseObjects.end()) return;
    // Once it is off this list, returning the same object again does nothing, so it cannot be
    // listed as free twice.
    inUseObjects.erase(found);
    obj->transform()->SetParent(transform());
    obj->SetActive(false);
    availableObjects.push_back(obj);
}

}  // namespace world
