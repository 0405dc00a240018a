#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/navigation/detail/tile_builder.h"
#include "engine/physics/collider.h"

namespace engine {
class NavMeshSurface;
}

namespace engine::navigation_detail {

// One baked collider: its triangles in world space and the pose they were taken at.
struct SceneryPiece {
    Ref<Collider> collider;
    ObjectId transform;  // the collider's transform, to match moves without reading the collider
    int area = 0;
    Matrix4x4 pose{1.0f};
    TriangleSoup soup;
};

// Finds the colliders a surface bakes and turns them into triangles.
class Scenery {
public:
    static std::vector<SceneryPiece> Collect(const NavMeshSurface& surface, float slopeDegrees);
    // Whether the collider still stands as it was baked; its pose is compared only when its
    // transform may have moved.
    static bool Unchanged(const SceneryPiece& piece, bool mayHaveMoved);
    // Takes the collider's triangles again where it stands now.
    static void Retake(SceneryPiece& piece, float slopeDegrees);
};

}  // namespace engine::navigation_detail
