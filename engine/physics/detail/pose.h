/*
 * Maps points between a local frame and its parent frame, and chains such placements; the formulas
 * expect unit-length rotations.
 */
#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/math/types.h"

namespace engine::physics_detail {

// A placement without scale: rotate, then move.
struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    Vector3 ToWorld(const Vector3& local) const { return position + rotation * local; }
    Vector3 ToLocal(const Vector3& world) const { return glm::inverse(rotation) * (world - position); }
    // `inner` applies first: an unturned pose at (1,0,0) times one at (0,2,0) sits at (1,2,0).
    Pose operator*(const Pose& inner) const { return {ToWorld(inner.position), rotation * inner.rotation}; }
    Pose Inverse() const {
        const Quaternion inverse = glm::inverse(rotation);
        return {inverse * -position, inverse};
    }
    // Exact comparison: q and -q turn alike yet compare unequal.
    friend bool operator==(const Pose& a, const Pose& b) {
        return a.position == b.position && a.rotation == b.rotation;
    }
};

}  // namespace engine::physics_detail
