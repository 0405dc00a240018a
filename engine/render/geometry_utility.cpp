/*
 * Builds the six planes that bound a camera's view and tests boxes against them. The planes are
 * first laid out in camera space, then turned and shifted into world space by the camera's
 * rotation and position. Since the normals point inward, a negative distance means outside, which
 * is what the box test relies on.
 */
#include "engine/render/geometry_utility.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

// The planes in camera space, z forward: perspective sides pass through the eye,
// orthographic ones stand off by the half extents.
std::array<Plane, 6> LocalPlanes(const Camera& camera) {
    const Plane nearPlane(Vector3(0, 0, 1), -camera.nearClipPlane);
    const Plane farPlane(Vector3(0, 0, -1), camera.farClipPlane);
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        const float w = h * camera.aspect();
        return {Plane(Vector3(1, 0, 0), w),
                Plane(Vector3(-1, 0, 0), w),
                Plane(Vector3(0, 1, 0), h),
                Plane(Vector3(0, -1, 0), h),
                nearPlane,
                farPlane};
    }
    // Half the view's height at distance 1; a 90 degree field of view gives h = 1. The edge point
    // (0, -h, 1) then lies on the bottom plane, as -h * 1 + 1 * h = 0.
    const float h = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float w = h * camera.aspect();
    return {Plane(glm::normalize(Vector3(1, 0, w)), 0.0f),
            Plane(glm::normalize(Vector3(-1, 0, w)), 0.0f),
            Plane(glm::normalize(Vector3(0, 1, h)), 0.0f),
            Plane(glm::normalize(Vector3(0, -1, h)), 0.0f),
            nearPlane,
            farPlane};
}

}  // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const Quaternion rotation = camera.transform()->rotation();
    const Vector3 eye = camera.transform()->position();
    std::array<Plane, 6> planes = LocalPlanes(camera);
    for (Plane& plane : planes) {
        plane.normal = Quat::Rotate(rotation, plane.normal);
        // Uses the normal already rotated, so the order matters. Unrotated with the eye at z = 5,
        // a near plane of 0.3 gets distance -5.3 and passes through z = 5.3.
        plane.distance -= glm::dot(plane.normal, eye);
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    const Vector3 center = bounds.center;
    const Vector3 extents = bounds.extents();
    for (const Plane& plane : planes) {
        // The corner lying farthest along the normal. If even that one is behind the plane, the
        // whole box is; a box just touching the plane passes.
        const Vector3 reach(plane.normal.x >= 0 ? extents.x : -extents.x, plane.normal.y >= 0 ? extents.y : -extents.y,
                            plane.normal.z >= 0 ? extents.z : -extents.z);
        if (plane.GetDistanceToPoint(center + reach) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
