/*
 * Turns an origin and a direction into points at a given distance along the line.
 */
#pragma once
#include <glm/geometric.hpp>

#include "engine/math/types.h"

namespace engine {

// A half-line; the direction is kept normalized.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // A direction of length 1e-5 or less becomes zero, and GetPoint then returns the origin for
    // every finite distance.
    Ray(const Vector3& from, const Vector3& towards)
        : origin(from), direction(glm::length(towards) > 1e-5f ? glm::normalize(towards) : Vector3(0.0f)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
