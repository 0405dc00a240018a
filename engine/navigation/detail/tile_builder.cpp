/*
 * Turns the triangle soups near one grid tile into a block of Detour tile data. Build grows the
 * tile's box by a border, turns the settings into voxel counts, runs the Recast steps to a polygon
 * mesh with height detail, then translates the polygons' areas, gives them flags and packs the
 * result for Detour. Between calls only the settings are kept. Empty input, nothing walkable and a
 * failed step come back as the same empty TileData.
 */
#include "engine/navigation/detail/tile_builder.h"

#include <cmath>
#include <memory>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/detail/areas.h"

namespace engine::navigation_detail {

namespace {

// Recast objects come from its own rcAlloc calls and must go back through the matching rcFree
// call, not delete; the pointer's type picks the overload.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using Owned = std::unique_ptr<T, RecastFree>;

// The build steps' settings in voxels for one tile at (bmin, bmax).
rcConfig Config(const BakeSettings& s, int border, const Bounds& reach) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards less walkable
    // ground. By default 2.0 / 0.0833 gives 25 voxels of headroom, 0.75 / 0.0833 gives 9 of climb
    // and 0.5 / 0.1667 gives 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Square units become a count of cells: 2.0 / (0.1667 * 0.1667) cuts to 71. The merge size
    // below is a fixed count, so it covers more ground as cells grow.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileVoxels;
    cfg.borderSize = border;
    // The tile plus a border on both sides, 256 + 2 * 6 = 268 cells by default; it must span the
    // same ground as `reach`.
    cfg.width = s.tileVoxels + border * 2;
    cfg.height = s.tileVoxels + border * 2;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    const Vector3 low = reach.min();
    const Vector3 high = reach.max();
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] = low[i];
        cfg.bmax[i] = high[i];
    }
    return cfg;
}

// Voxels to polygons: the standard filter, erode, region, contour and mesh steps.
bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, const std::vector<const TriangleSoup*>& soups,
                   Owned<rcPolyMesh>& pmesh, Owned<rcPolyMeshDetail>& dmesh) {
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    for (const TriangleSoup* soup : soups)
        if (!rcRasterizeTriangles(&ctx, soup->corners.data(), soup->areas.data(), soup->count(), *solid,
                                  cfg.walkableClimb))
            return false;
    // Order matters: the first filter can make low obstacles walkable, and the next two then take
    // away ledges and spans without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    // The compact field has its own copy of the spans, so this memory can go before the next steps
    // allocate.
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    // Cells in the border become border regions, which get no contours, so the polygons end at the
    // tile's edge.
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return false;
    if (contours->nconts == 0) return false;
    pmesh.reset(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return false;
    dmesh.reset(rcAllocPolyMeshDetail());
    return dmesh && rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
}

}  // namespace

// Erosion treats the field's outer edge like a wall and eats the agent's radius in from it. The
// border moves that edge outside the tile, with 3 cells to spare: 3 + 3 = 6 by default.
int TileBuilder::BorderVoxels() const {
    return static_cast<int>(std::ceil(settings_.agentRadius / settings_.cellSize)) + 3;
}

Bounds TileBuilder::ReachOf(int tileX, int tileY, const Vector3& origin, const Vector2& heightRange) const {
    const float size = settings_.tileWorldSize();
    const float border = static_cast<float>(BorderVoxels()) * settings_.cellSize;
    Bounds reach;
    reach.SetMinMax(Vector3(origin.x + static_cast<float>(tileX) * size - border, heightRange.x,
                            origin.z + static_cast<float>(tileY) * size - border),
                    Vector3(origin.x + static_cast<float>(tileX + 1) * size + border, heightRange.y,
                            origin.z + static_cast<float>(tileY + 1) * size + border));
    return reach;
}

TileData TileBuilder::Build(int tileX, int tileY, const Vector3& origin, const Vector2& heightRange,
                            const std::vector<const TriangleSoup*>& soups) const {
    if (soups.empty()) return {};
    rcContext ctx(false);
    const rcConfig cfg = Config(settings_, BorderVoxels(), ReachOf(tileX, tileY, origin, heightRange));
    Owned<rcPolyMesh> pmesh;
    Owned<rcPolyMeshDetail> dmesh;
    if (!BuildPolygons(ctx, cfg, soups, pmesh, dmesh) || pmesh->npolys == 0) return {};
    // Vertex indices are 16 bits wide and 0xffff marks an unused one, so a larger mesh cannot be
    // stored.
    if (pmesh->nverts >= 0xffff) return {};

    std::vector<unsigned short> flags(static_cast<std::size_t>(pmesh->npolys));
    for (int i = 0; i < pmesh->npolys; ++i) {
        const int area = AreaOfBuildArea(pmesh->areas[i]);
        pmesh->areas[i] = static_cast<unsigned char>(area);
        flags[static_cast<std::size_t>(i)] = AreaFlag(area);
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = flags.data();
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in world units, unlike the voxel counts in `cfg`.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentClimb;
    params.tileX = tileX;
    params.tileY = tileY;
    params.tileLayer = 0;
    // Recast has already taken the border off the mesh's bounds, so these are the tile's own box;
    // those in `cfg` still include it.
    for (int i = 0; i < 3; ++i) {
        params.bmin[i] = pmesh->bmin[i];
        params.bmax[i] = pmesh->bmax[i];
    }
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    TileData tile;
    // Detour copies the arrays into one new block, so the meshes and `flags` need to live only
    // until this call returns.
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
    return tile;
}

}  // namespace engine::navigation_detail
