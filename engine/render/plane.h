#pragma once
#include <glm/geometric.hpp>

#include "engine/math/types.h"

namespace engine {

// The points p with dot(normal, p) + distance = 0; the normal's side is positive.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, float inDistance) : normal(inNormal), distance(inDistance) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint) : normal(inNormal), distance(-glm::dot(inNormal, inPoint)) {}

    float GetDistanceToPoint(const Vector3& point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
};

}  // namespace engine
