#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace com::quillon::games {

// A transform turned about one of its axes, with the local rotation it started from.
struct tqAxisTransform {
    engine::Ref<engine::Transform> target;
    engine::Vector3 axis{0.0f, 1.0f, 0.0f};
    engine::Quaternion originLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    template <class F> void Fields(F& f) {
        f("target", target);
        f("axis", axis);
        f("originLocalRotation", originLocalRotation);
    }
};

}  // namespace com::quillon::games
