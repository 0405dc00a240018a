#pragma once
#include <array>
#include <span>

#include "engine/math/bounds.h"
#include "engine/render/plane.h"

namespace engine {

class Camera;

struct GeometryUtility {
    // Left, right, bottom, top, near and far, with normals pointing into the view.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // True when the box is at least partly on the inner side of every plane.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine
