/*
 * Holds a marker's shape, colour and radius as plain settings passed through Fields. The name list
 * at the end follows the enumerator order, so the two must change together.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace com::quillon::games {

enum class GizmoType { Sphere, Cube };

// An editor marker; nothing is drawn headless.
class tqGizmo : public engine::Behaviour {
public:
    GizmoType gizmoType = GizmoType::Sphere;
    engine::Color color{1.0f};
    float radius = 0.1f;

    template <class F> void Fields(F& f) {
        f("gizmoType", gizmoType);
        f("color", color);
        f("radius", radius);
    }
};

}  // namespace com::quillon::games

ENGINE_ENUM_NAMES(com::quillon::games::GizmoType, "Sphere", "Cube");
