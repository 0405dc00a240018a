#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/object_marks.h"
#include "engine/core/transform_changes.h"
#include "engine/core/ref.h"
#include "engine/navigation/detail/agent_crowd.h"
#include "engine/navigation/detail/scenery.h"
#include "engine/navigation/detail/tile_builder.h"
#include "engine/navigation/nav_mesh_surface.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine::navigation_detail {

// One surface's baked mesh on a grid of tiles, the query over it, the crowd walking it and
// the scenery it was baked from, watched so a moved piece rebakes only its tiles.
class SurfaceMesh {
public:
    explicit SurfaceMesh(NavMeshSurface& owner);
    ~SurfaceMesh();
    SurfaceMesh(const SurfaceMesh&) = delete;
    SurfaceMesh& operator=(const SurfaceMesh&) = delete;

    bool Owns(const NavMeshSurface& surface) const { return owner_.id() == surface.id(); }
    bool baked() const { return baked_; }
    // Collects the scenery and bakes every tile; the agents leave and join the new mesh later.
    void Bake();
    // Rebakes the tiles of scenery that moved, turned off or went away since it was baked.
    void Watch();

    // Null before a bake that found anything walkable.
    const dtNavMeshQuery* query() const { return query_.get(); }
    AgentCrowd* crowd() { return crowd_.get(); }
    const BakeSettings& settings() const { return settings_; }
    int tilesBuilt() const { return tilesBuilt_; }
    // The box the tile grid covers.
    Bounds extent() const;

private:
    struct MeshFree {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    BakeSettings SettingsOf(const NavMeshSurface& surface) const;
    bool MakeMesh(const Bounds& area);
    void BuildTile(int x, int y);
    void ReadAhead(std::size_t at) const;
    static std::uint64_t Key(ObjectId id);

    Ref<NavMeshSurface> owner_;
    BakeSettings settings_;
    std::vector<SceneryPiece> pieces_;
    // The baked pieces' transforms: other moves, such as the agents' own, need no look per piece.
    ObjectMarks watched_;
    TransformChangeListener moves_;  // only moved scenery has its pose compared
    // The count of changes of play at the last look over every piece: every piece then stood
    // enabled and active, so until the count moves only moved pieces need a look.
    std::optional<std::uint64_t> lookedAt_;
    std::unique_ptr<dtNavMesh, MeshFree> mesh_;
    std::unique_ptr<dtNavMeshQuery, MeshFree> query_;
    std::unique_ptr<AgentCrowd> crowd_;
    Vector3 origin_{0.0f};
    Vector2 heightRange_{0.0f};
    int tilesX_ = 0;
    int tilesY_ = 0;
    int tilesBuilt_ = 0;
    bool baked_ = false;
};

}  // namespace engine::navigation_detail
