/*
 * Answers height, bounds and closest-point queries over a height grid. Each query picks its grid
 * through data(), moves the point into the object's local frame, where the grid starts at the
 * origin, and carries the result back to world space.
 */
#include "engine/physics/terrain_collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(TerrainCollider);

const TerrainHeights& TerrainCollider::data() const {
    if (const TerrainData* shared = terrainData.get()) return *shared;
    return inlineData;
}

float TerrainCollider::SampleHeight(const Vector3& worldPosition) const {
    const TerrainHeights& grid = data();
    const Vector3 local = transform()->InverseTransformPoint(worldPosition);
    if (local.x < 0.0f || local.z < 0.0f || local.x > grid.size.x || local.z > grid.size.z) return worldPosition.y;
    return transform()->TransformPoint(Vector3(local.x, grid.HeightAt(local.x, local.z), local.z)).y;
}

Bounds TerrainCollider::bounds() const {
    const TerrainHeights& grid = data();
    // Without heights the box stays flat at local height zero.
    float low = 0.0f, high = 0.0f;
    if (!grid.heights.empty()) {
        const auto [min, max] = std::minmax_element(grid.heights.begin(), grid.heights.end());
        low = *min * grid.size.y;
        high = *max * grid.size.y;
    }
    const Transform& t = *transform();
    // Starts from a real corner, so the box doesn't take in an unrelated point. The bits of corner
    // then pick the sides: 5 is far x, low, far z. A rotated object can have its extremes at any
    // of the eight.
    Bounds box(t.TransformPoint(Vector3(0.0f, low, 0.0f)), Vector3(0.0f));
    for (int corner = 0; corner < 8; ++corner)
        box.Encapsulate(t.TransformPoint(
            Vector3(corner & 1 ? grid.size.x : 0.0f, corner & 2 ? high : low, corner & 4 ? grid.size.z : 0.0f)));
    return box;
}

// The surface point straight below or above; exact for points over the grid.
Vector3 TerrainCollider::ClosestPoint(const Vector3& position) const {
    const TerrainHeights& grid = data();
    const Vector3 local = transform()->InverseTransformPoint(position);
    const float x = std::clamp(local.x, 0.0f, grid.size.x);
    const float z = std::clamp(local.z, 0.0f, grid.size.z);
    const float ground = grid.heights.empty() ? 0.0f : grid.HeightAt(x, z);
    // Unchanged x and z mean the point is over the grid; at or below the ground it counts as
    // inside and is its own closest point.
    if (x == local.x && z == local.z && local.y <= ground) return position;
    return transform()->TransformPoint(Vector3(x, ground, z));
}

const char* TerrainCollider::InvalidReason() const {
    std::string_view field;
    return data().Problem(field);
}

}  // namespace engine
