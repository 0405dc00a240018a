#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/physics/layer_mask.h"

namespace engine {

// Which colliders a surface bakes: those of the whole scene, those under its own object, or
// only those under a NavMeshModifier.
enum class CollectObjects { All, Children, MarkedWithModifier };

// Bakes a tiled navigation mesh for one agent size from the scene's static box and mesh
// colliders (not triggers, not under a moving Rigidbody, not on agents) on `layerMask`.
// It bakes on the first frame it is enabled, or at once on BuildNavMesh or a query.
// When a baked collider moves, turns off or goes away, only the tiles it touched, before
// and after, are baked again; colliders that appear later join at the next BuildNavMesh.
// Triangles face up when their corners run clockwise seen from above.
class NavMeshSurface final : public Behaviour {
public:
    CollectObjects collectObjects = CollectObjects::All;
    LayerMask layerMask = ~0;
    int defaultArea = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;
    float agentSlope = 45.0f;
    // Voxel width; 0 takes a third of the agent radius.
    float voxelSize = 0.0f;
    // Voxels along a tile's side.
    int tileSize = 256;
    // Islands smaller than this, in square units, are dropped.
    float minRegionArea = 2.0f;

    template <class F> void Fields(F& f) {
        f("collectObjects", collectObjects);
        f("layerMask", layerMask);
        f("defaultArea", defaultArea);
        f("agentRadius", agentRadius);
        f("agentHeight", agentHeight);
        f("agentClimb", agentClimb);
        f("agentSlope", agentSlope);
        f("voxelSize", voxelSize);
        f("tileSize", tileSize);
        f("minRegionArea", minRegionArea);
        if constexpr (std::is_same_v<F, FieldReader>) Validate(f);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Collects the colliders again and bakes every tile now, while enabled.
    void BuildNavMesh();
    bool hasNavMesh() const;
    // Tiles baked since it was enabled, rebakes included; for diagnostics and tests.
    int tilesBuilt() const;

private:
    void Validate(const FieldReader& f) const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CollectObjects, "All", "Children", "MarkedWithModifier");
