// Twins of the navigation benchmarks through Recast and Detour alone: the same city, baked
// with the settings the engine bakes with, then the same crowd and the same trips.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "city_blocks.h"

namespace {

using Point = std::array<float, 3>;

// The engine's defaults for a surface and its agents.
constexpr float kAgentRadius = 0.5f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.75f;
constexpr float kAgentSlope = 45.0f;
// Heights become whole voxels of this size in Bake: 2.0 / 0.0833 is 24.01, rounded up to 25, and
// 0.75 / 0.0833 is 9.004, rounded down to 9.
constexpr float kCellHeight = 0.0833f;
constexpr float kMinRegionArea = 2.0f;
constexpr int kQueryNodes = 4096;
constexpr float kWalkedWeight = 0.6f;

struct City {
    std::vector<float> corners;               // nine floats a triangle
    std::vector<std::array<float, 4>> boxes;  // each box's triangles' ground rectangle: x0, z0, x1, z1
    // Holds one entry more than boxes: box b owns the triangles from firstTriangle[b] up to, but
    // not including, firstTriangle[b + 1].
    std::vector<int> firstTriangle;
    float top = 0.0f;
};

// A box's twelve triangles, each wound so that its normal by Recast's rule points outwards.
void AddBoxTriangles(const bench::CityBox& box, std::vector<float>& corners) {
    // One corner of the face across `axis`: side picks the low or high face, and u and v pick the
    // ends along the next two axes in cyclic order. For axis 2 those are 0 and 1.
    const auto corner = [&](int axis, int side, int u, int v) {
        Point p;
        const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
        p[axis] = box.centre[axis] + box.size[axis] * (side ? 0.5f : -0.5f);
        p[a1] = box.centre[a1] + box.size[a1] * (u ? 0.5f : -0.5f);
        p[a2] = box.centre[a2] + box.size[a2] * (v ? 0.5f : -0.5f);
        return p;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            // (u, v) runs along the next two axes; swapping two corners flips the normal.
            std::array<Point, 4> q{corner(axis, side, 0, 0), corner(axis, side, 1, 0), corner(axis, side, 1, 1),
                                   corner(axis, side, 0, 1)};
            if (side == 1) std::swap(q[1], q[3]);
            // Two triangles a face, 0-2-1 and 0-3-2. On the low x face u runs along y and v along
            // z, so the first one's normal is (y + z) x y = -x, which points outwards.
            for (const int k : {0, 2, 1, 0, 3, 2}) corners.insert(corners.end(), q[k].begin(), q[k].end());
        }
}

City CityTriangles() {
    City city;
    for (const bench::CityBox& box : bench::CityBoxes()) {
        // Nine floats a triangle and twelve triangles a box, so box 3 starts at triangle 36.
        city.firstTriangle.push_back(static_cast<int>(city.corners.size() / 9));
        AddBoxTriangles(box, city.corners);
        city.boxes.push_back({box.centre[0] - box.size[0] * 0.5f, box.centre[2] - box.size[2] * 0.5f,
                              box.centre[0] + box.size[0] * 0.5f, box.centre[2] + box.size[2] * 0.5f});
        city.top = std::max(city.top, box.centre[1] + box.size[1] * 0.5f);
    }
    // The closing entry lets the last box's triangle count be found by the same subtraction as the
    // others.
    city.firstTriangle.push_back(static_cast<int>(city.corners.size() / 9));
    return city;
}

// Recast and Detour objects must go back through their own free functions. The overload is chosen
// by pointer type, so one deleter serves every Owned<T>.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T> using Owned = std::unique_ptr<T, RecastFree>;

struct Baked {
    // Declared before the query, which points into the mesh, so the query is destroyed first.
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query;
    int tiles = 0;
};

// One tile of the grid, as the standard tiled build makes it; false when nothing is walkable.
bool BuildTile(const City& city, rcConfig cfg, int x, int y, dtNavMesh& mesh) {
    const float size = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The bounds reach past the tile by the border on each side, so that erosion and regions at
    // the edge see the neighbouring ground. With 0.25 m voxels and a border of 5, tile 1 runs from
    // 62.75 to 129.25: 266 voxels, which must equal cfg.width. cfg is a copy, so the change stays
    // within this tile.
    cfg.bmin[0] = static_cast<float>(x) * size - border;
    cfg.bmin[2] = static_cast<float>(y) * size - border;
    cfg.bmax[0] = static_cast<float>(x + 1) * size + border;
    cfg.bmax[2] = static_cast<float>(y + 1) * size + border;
    rcContext ctx(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    for (std::size_t b = 0; b < city.boxes.size(); ++b) {
        const auto& r = city.boxes[b];
        // Skips boxes wholly outside the bordered tile; one that just touches the edge is kept.
        if (r[2] < cfg.bmin[0] || r[0] > cfg.bmax[0] || r[3] < cfg.bmin[2] || r[1] > cfg.bmax[2]) continue;
        const int first = city.firstTriangle[b], count = city.firstTriangle[b + 1] - first;
        const float* corners = &city.corners[static_cast<std::size_t>(first) * 9];
        // Starts at 0, unwalkable, because rcMarkWalkableTriangles marks the triangles that are
        // flat enough and leaves the rest alone. Walls are still rasterized, as obstacles.
        std::vector<unsigned char> areas(static_cast<std::size_t>(count), 0);
        // Corners listed one by one: triangle i is corners 3i to 3i + 2.
        std::vector<int> indices(static_cast<std::size_t>(count) * 3);
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, corners, count * 3, indices.data(), count, areas.data());
        rcRasterizeTriangles(&ctx, corners, areas.data(), count, *solid, cfg.walkableClimb);
    }
    // This filter can make low obstacles walkable again, so it runs before the two that take
    // walkability away from ledges and low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    // No later stage reads the solid field, so its memory goes back before the next ones allocate.
    solid.reset();
    // Erosion comes before the regions, so the mesh keeps the agent's radius away from walls and a
    // path can treat the agent as a point.
    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    // rcBuildRegions grows its regions from this distance field, so it has to be built first.
    rcBuildDistanceField(&ctx, *chf);
    rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) || contours->nconts == 0)
        return false;
    Owned<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0) return false;
    Owned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    // A query filter passes over polygons that share no flag with it, so each polygon needs at
    // least one bit set.
    std::vector<unsigned short> flags(static_cast<std::size_t>(pmesh->npolys), 1);
    // Recast's walkable area id lies beyond the 16 areas that Filter() prices. Area 0 brings the
    // polygons under kWalkedWeight.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->areas[i] = 0;
    // The params point into pmesh, dmesh and flags, which must stay alive until
    // dtCreateNavMeshData has packed them into its own buffer.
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
    // These three are in metres, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = kAgentRadius;
    params.walkableClimb = kAgentClimb;
    params.tileX = x;
    params.tileY = y;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return false;
    // With DT_TILE_FREE_DATA the mesh takes over the buffer, but only if the tile is added. After
    // a failure it still belongs to this function, which frees it.
    if (dtStatusFailed(mesh.addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return false;
    }
    return true;
}

// The whole city, tile by tile, with voxels of `cellSize` and tiles of `tileVoxels` on a side.
Baked Bake(const City& city, float cellSize, int tileVoxels) {
    rcConfig cfg{};
    cfg.cs = cellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = kAgentSlope;
    // Height and radius round up and climb rounds down, so rounding can't let an agent through a
    // gap too small for it or up a step too high.
    cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(kAgentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // The area goes from square metres to voxels: at 0.25 m, 2 / 0.0625 = 32.
    cfg.minRegionArea = static_cast<int>(kMinRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = tileVoxels;
    // Wide enough for the eroded radius plus 3 voxels. At 0.25 m the radius is 2 and the border 5,
    // so a tile of 256 needs a field 266 wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = tileVoxels + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    // The vertical range is shared by the whole grid; BuildTile fills in just x and z.
    cfg.bmin[1] = -2.0f;
    cfg.bmax[1] = city.top + 1.0f;
    const float size = static_cast<float>(tileVoxels) * cellSize;
    const int tilesAlong = static_cast<int>(std::ceil(bench::kCitySize / size));
    // Finds the smallest power of two that holds the grid: 5 tiles along make 25, so bits is 5 and
    // there is room for 32. Polygons get the other 17 of 22 bits, 131072 a tile, which leaves 10
    // bits of a 32-bit reference for Detour's salt.
    int bits = 0;
    while ((1 << bits) < tilesAlong * tilesAlong) ++bits;
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = size;
    params.maxTiles = 1 << bits;
    params.maxPolys = 1 << (22 - bits);
    Baked baked{Owned<dtNavMesh>(dtAllocNavMesh()), Owned<dtNavMeshQuery>(dtAllocNavMeshQuery()), 0};
    baked.mesh->init(&params);
    for (int y = 0; y < tilesAlong; ++y)
        for (int x = 0; x < tilesAlong; ++x) baked.tiles += BuildTile(city, cfg, x, y, *baked.mesh) ? 1 : 0;
    // The query keeps the mesh's raw address, which stays valid when Baked is returned, as moving
    // the owner doesn't move the mesh.
    baked.query->init(baked.mesh.get(), kQueryNodes);
    return baked;
}

dtQueryFilter Filter() {
    dtQueryFilter filter;
    for (int area = 0; area < 16; ++area) filter.setAreaCost(area, kWalkedWeight);
    return filter;
}

// `reach` is the distance searched each way along each axis. The result is 0 when no polygon lies
// within it, and `found` then gets no point.
dtPolyRef Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Point& at, const Point& reach,
                  Point& found) {
    dtPolyRef ref = 0;
    query.findNearestPoly(at.data(), reach.data(), &filter, &ref, found.data());
    return ref;
}

// Twin of BM_NavBakeCity: the same voxel widths in millimetres and tile sides in voxels.
void BM_RawRecastBakeCity(benchmark::State& state) {
    const City city = CityTriangles();
    int tiles = 0;
    for (auto _ : state)
        tiles = Bake(city, static_cast<float>(state.range(0)) / 1000.0f, static_cast<int>(state.range(1))).tiles;
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_RawRecastBakeCity)->Args({167, 256})->Args({250, 256})->Unit(benchmark::kMillisecond)->Iterations(2);

// A search the crowd left waiting, found in one go: the crowd's own merged results can fill
// a corridor to the brim, which the library refuses by aborting, so paths stay one short.
void FinishSearch(dtCrowd& crowd, const dtNavMeshQuery& query, int agent) {
    constexpr int kMaxCorridor = 255;
    // Points at the crowd's own record, so the writes below take effect in the next update.
    dtCrowdAgent* walker = crowd.getEditableAgent(agent);
    if (walker->targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE &&
        walker->targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_PATH)
        return;
    dtPolyRef path[kMaxCorridor];
    int count = 0;
    // Searches from where the agent is now, the start of its corridor, so the new path joins on
    // without a jump.
    const dtStatus status =
        query.findPath(walker->corridor.getFirstPoly(), walker->targetRef, walker->corridor.getPos(), walker->targetPos,
                       crowd.getFilter(0), path, &count, kMaxCorridor);
    // Lets go of the queued request and clears the replan marks, so the crowd doesn't wait for an
    // answer that is no longer needed.
    walker->targetPathqRef = DT_PATHQ_INVALID;
    walker->targetReplan = false;
    walker->targetReplanTime = 0.0f;
    if (dtStatusFailed(status) || count == 0) {
        walker->targetState = DT_CROWDAGENT_TARGET_FAILED;
        return;
    }
    float end[3];
    dtVcopy(end, walker->targetPos);
    // A path that stops short of the target's polygon is partial. Its end moves to the nearest
    // point on the last polygon reached, because a corridor's target must lie in its last polygon.
    walker->partial = path[count - 1] != walker->targetRef;
    if (walker->partial) query.closestPointOnPoly(path[count - 1], walker->targetPos, end, nullptr);
    walker->corridor.setCorridor(end, path, count);
    // The wall segments gathered around the old corridor are dropped, to be collected again for
    // the new one.
    walker->boundary.reset();
    walker->targetState = DT_CROWDAGENT_TARGET_VALID;
}

// Twin of BM_NavCrowdFrame200: 200 agents with the engine's settings sent to the same street
// points; timed, one crowd update of a frame.
void BM_RawDetourCrowdFrame200(benchmark::State& state) {
    const Baked baked = Bake(CityTriangles(), 0.1667f, 256);
    // Declared after the baked mesh, which the crowd points to, so the crowd is freed first.
    Owned<dtCrowd> crowd(dtAllocCrowd());
    crowd->init(512, kAgentRadius * 2.0f, baked.mesh.get());
    *crowd->getEditableFilter(0) = Filter();
    // The getter gives read-only access, so the settings are copied, changed and stored back in
    // slot 0, the one the agents use by default.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    dtCrowdAgentParams params{};
    params.radius = kAgentRadius;
    params.height = kAgentHeight;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = 3.5f;
    params.collisionQueryRange = kAgentRadius * 12.0f;
    params.pathOptimizationRange = kAgentRadius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.separationWeight = 2.0f;
    // A fixed seed repeats the same draws each run. Starts and then targets come from this one
    // generator, so an added or moved draw changes every later point.
    std::mt19937 random(11);
    std::vector<int> agents;
    const Point reach{kAgentRadius * 2.0f, kAgentHeight, kAgentRadius * 2.0f};
    for (int i = 0; i < 200; ++i) {
        Point at;
        // A point with no polygon in reach is skipped though its draw is spent, so there may be
        // fewer than 200 agents; the placed counter shows how many.
        if (Nearest(*baked.query, *crowd->getFilter(0), bench::StreetPoint(random), reach, at))
            agents.push_back(crowd->addAgent(at.data(), &params));
    }
    constexpr float kStep = 1.0f / 60.0f;
    crowd->update(kStep, nullptr);
    int sent = 0;
    for (int agent : agents) {
        Point snapped;
        const Point target = bench::StreetPoint(random);
        const dtPolyRef ref = Nearest(*baked.query, *crowd->getFilter(0), target, Point{5.0f, 5.0f, 5.0f}, snapped);
        sent += ref && crowd->requestMoveTarget(agent, ref, snapped.data()) ? 1 : 0;
    }
    // Waiting searches are finished before the update, so agents walk on whole paths in the same
    // frame. Their cost belongs to the timed frame.
    const auto frame = [&] {
        for (int agent : agents) FinishSearch(*crowd, *baked.query, agent);
        crowd->update(kStep, nullptr);
    };
    // Thirty untimed frames, half a second of walking, get the agents past their first searches
    // and up to speed.
    for (int warm = 0; warm < 30; ++warm) frame();
    for (auto _ : state) frame();
    state.counters["placed"] = static_cast<double>(agents.size());
    state.counters["sent"] = sent;
}
BENCHMARK(BM_RawDetourCrowdFrame200)->Unit(benchmark::kMicrosecond)->Iterations(600);

// Twin of BM_NavPath300m: the polygon path and its corners for the same trips.
void BM_RawDetourPath300m(benchmark::State& state) {
    const Baked baked = Bake(CityTriangles(), 0.1667f, 256);
    const dtQueryFilter filter = Filter();
    const auto trips = bench::CityTrips(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    int corners = 0;
    std::vector<dtPolyRef> polys(4096);
    // Room for 256 corners of three floats, the same limit that is passed to findStraightPath;
    // change both together.
    std::vector<float> straight(256 * 3);
    for (auto _ : state) {
        // The trips are taken in turn, starting again after the last, so the mean covers the set
        // and not one route.
        const auto& trip = trips[next++ % trips.size()];
        Point from, to;
        const Point reach{kAgentRadius * 2.0f, kAgentHeight, kAgentRadius * 2.0f};
        const dtPolyRef start = Nearest(*baked.query, filter, trip[0], reach, from);
        const dtPolyRef end = Nearest(*baked.query, filter, trip[1], reach, to);
        int count = 0;
        baked.query->findPath(start, end, from.data(), to.data(), &filter, polys.data(), &count,
                              static_cast<int>(polys.size()));
        baked.query->findStraightPath(from.data(), to.data(), polys.data(), count, straight.data(), nullptr, nullptr,
                                      &corners, 256);
    }
    // The corner count of the last trip alone, not a total or a mean.
    state.counters["corners"] = corners;
}
BENCHMARK(BM_RawDetourPath300m)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
