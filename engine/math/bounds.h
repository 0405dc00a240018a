#pragma once
#include "engine/math/types.h"

namespace engine {

// An axis-aligned box. Faces count as inside.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 size{0.0f};

    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center(center), size(size) {}

    Vector3 extents() const { return size * 0.5f; }
    void SetExtents(const Vector3& extents) { size = extents * 2.0f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // The point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Zero when inside.
    float SqrDistance(const Vector3& point) const;

    template <class F> void Fields(F& f) {
        f("center", center);
        f("size", size);
    }
};

}  // namespace engine
