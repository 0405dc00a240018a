#pragma once
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace world {

// One pool's settings and counts: its template, how many copies it starts with and may
// hold, the object its idle copies wait under, and how many are handed out.
struct PoolConfig {
    engine::Ref<engine::GameObject> Prefab;
    int InitialCount = 2;
    int MaximumCount = 500;

    template <class F> void Fields(F& f) {
        f("Prefab", Prefab);
        f("InitialCount", InitialCount);
        f("MaximumCount", MaximumCount);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (MaximumCount < 1) f.Fail("MaximumCount", "must be 1 or more");
    }

    engine::Transform* Wrapper() const { return wrapper.get(); }
    int ItemsInUse() const { return itemsInUse; }

    engine::Ref<engine::Transform> wrapper;
    int itemsInUse = 0;
};

}  // namespace world
