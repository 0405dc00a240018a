/*
 * Hands objects out of a pool's ready list and fills such lists from a pool's children without
 * duplicates.
 */
#include "gameplay/pool_hand_out.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace gameplay {

engine::GameObject* HandOutFirst(PoolList& ready, engine::Transform* at) {
    // Checked before the list is touched, so a missing place costs the pool no object.
    if (!at) return nullptr;
    engine::GameObject* object = nullptr;
    // Loops past empty references; each one read is erased, so the loop ends.
    while (!object && !ready.empty()) {
        object = ready.front().get();
        ready.erase(ready.begin());
    }
    if (!object) return nullptr;
    object->transform()->SetParent(nullptr);
    object->transform()->SetPositionAndRotation(at->position(), at->rotation());
    // Activated last, so the object wakes already unparented and in place.
    object->SetActive(true);
    return object;
}

bool PoolHolds(const PoolList& list, const engine::GameObject& object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<engine::GameObject>& item) { return item.get() == &object; });
}

void AddChildrenOnce(const engine::Transform& pool, PoolList& list) {
    for (int i = 0; i < pool.childCount(); ++i) {
        engine::GameObject& child = *pool.GetChild(i)->gameObject();
        if (!PoolHolds(list, child)) list.push_back(&child);
    }
}

}  // namespace gameplay
