#pragma once
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

// The first ready object of a pool's list, out of the pool: taken off the list, unparented,
// placed at `at` and shown. Destroyed entries on the way are dropped. Null when the list has
// none left or `at` is missing.
using PoolList = std::vector<engine::Ref<engine::GameObject>>;

engine::GameObject* HandOutFirst(PoolList& ready, engine::Transform* at);

bool PoolHolds(const PoolList& list, const engine::GameObject& object);
// Appends each direct child of `pool` not yet listed, in child order.
void AddChildrenOnce(const engine::Transform& pool, PoolList& list);

}  // namespace gameplay
