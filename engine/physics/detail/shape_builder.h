#pragma once
#include <memory>

#include "engine/physics/detail/records.h"

namespace engine {
class MeshCollider;
class TerrainCollider;
}  // namespace engine

namespace engine::physics_detail {

// Makes Bullet shapes of colliders. Every shape carries its collider's record as its user
// pointer, so that contacts between solids of compounds can be told apart.
struct ShapeBuilder {
    static std::unique_ptr<btCollisionShape> Solid(const SolidShape& solid);
    // Fills the record's shape from the mesh's boxes and triangles; false when it has none.
    static bool Mesh(const MeshCollider& mesh, const Vector3& scale, ColliderRecord& record);
    // Fills the record's shape with the terrain's height grid, and its offset with where the
    // grid's centre lies in the terrain's frame.
    static bool Terrain(const TerrainCollider& terrain, const Vector3& scale, ColliderRecord& record);
};

}  // namespace engine::physics_detail
