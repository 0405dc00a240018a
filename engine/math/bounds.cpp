/*
 * Implements the box operations on top of a stored centre and size. Queries derive the corners
 * through min() and max(), while both Encapsulate forms work out new corners and store them back
 * through SetMinMax.
 */
#include "engine/math/bounds.h"

namespace engine {

// Expects min <= max on each axis, as nothing is swapped. Corners -1 and 3 give centre 1 and size
// 4.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    center = (min + max) * 0.5f;
    size = max - min;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::greaterThanEqual(max(), other.min()));
}

// A default box is a point at the origin, so growing one from it keeps the origin inside.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) { SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max())); }

// The centre stays put, so each face moves by half the amount.
void Bounds::Expand(float amount) { size += Vector3(amount); }
void Bounds::Expand(const Vector3& amount) { size += amount; }

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }

float Bounds::SqrDistance(const Vector3& point) const {
    const Vector3 offset = point - ClosestPoint(point);
    return glm::dot(offset, offset);
}

}  // namespace engine
