#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"

namespace engine {

// Marks the colliders of its object and its children for the navigation surfaces: left out
// with `ignoreFromBuild`, or baked as `area` (0 to 15; 1 blocks without being walkable)
// with `overrideArea`. The nearest modifier above a collider decides.
class NavMeshModifier final : public Behaviour {
public:
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;

    template <class F> void Fields(F& f) {
        f("overrideArea", overrideArea);
        f("area", area);
        f("ignoreFromBuild", ignoreFromBuild);
        if constexpr (std::is_same_v<F, FieldReader>) Validate(f);
    }

private:
    void Validate(const FieldReader& f) const;
};

}  // namespace engine
