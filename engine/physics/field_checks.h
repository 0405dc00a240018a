#pragma once
#include <type_traits>

#include "engine/core/fields.h"

namespace engine::physics_detail {

// Fails the reading of data (a scene load, a copy) on values the physics world cannot take.
template <class F, class C> void RefuseInvalid(F& f, const C& component) {
    if constexpr (std::is_same_v<F, FieldReader>)
        if (const char* problem = component.InvalidReason()) f.Fail("", problem);
}

}  // namespace engine::physics_detail
