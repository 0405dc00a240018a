/*
 * Answers one-off questions about the baked surfaces: the nearest point, a path, a straight walk
 * and the closest edge. Each call clears its result, refuses bad numbers, turns the area mask into
 * a Detour filter and then finds a polygon to work from. Going through the world's Meshes() bakes
 * waiting surfaces first, so a query can cost a bake. Once a start is found the rest of the call
 * stays on that one surface, since a polygon reference means nothing in another mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <cmath>

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/debug.h"
#include "engine/navigation/detail/areas.h"
#include "engine/navigation/detail/mesh_points.h"
#include "engine/navigation/detail/navigation_world.h"

namespace engine {

using namespace navigation_detail;

namespace {

// A route of more polygons than fit here ends before the target's polygon, so CalculatePath
// reports it as partial.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;
constexpr int kMaxRayPolys = 256;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// True means the caller must stop: `fine` is the condition for going on, the return value its
// opposite.
bool Refuse(const char* call, bool fine) {
    if (fine) return false;
    Debug::LogError(fmt::format("NavMesh.{}: an argument is not finite or is negative; nothing is reported", call));
    return true;
}

dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(FlagsOfMask(areaMask));
    MeshPoints::WeighSearch(filter);
    return filter;
}

// Gives the polygon's area as a one-bit mask, so area 3 comes back as 8; 0 when the reference
// cannot be read.
int MaskOf(const dtNavMeshQuery& query, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(query.getAttachedNavMesh()->getPolyArea(ref, &area))) return 0;
    return AreaFlag(area);
}

// The mesh point nearest `point` within the box of `reach` around it, on one surface.
struct Found {
    const SurfaceMesh* mesh = nullptr;
    const dtNavMeshQuery* query = nullptr;
    dtPolyRef ref = 0;
    Vector3 position{0.0f};
    // Infinity lets the first mesh point found win the `<` comparison; `ref` being 0 is what marks
    // a result as empty.
    float distance = Mathf::Infinity;
};

Found NearestOn(const SurfaceMesh& mesh, const dtQueryFilter& filter, const Vector3& point, const Vector3& reach) {
    Found found;
    const dtNavMeshQuery* query = mesh.query();
    // There is no query when the surface had nothing to bake or its mesh could not be made.
    if (!query) return found;
    // Clipped to the grid so an unbounded reach never walks tiles that cannot exist.
    const Bounds grid = mesh.extent();
    const Vector3 low = glm::max(point - reach, grid.min());
    const Vector3 high = glm::min(point + reach, grid.max());
    // The box misses the grid altogether on some axis.
    if (low.x > high.x || low.y > high.y || low.z > high.z) return found;
    Vector3 position;
    // Detour's box is centred on the point, so each half extent is the longer of the two clipped
    // sides. With a grid from 0 to 10, a point at 2 and an infinite reach, the sides are 2 and 8
    // and the half extent is 8.
    const dtPolyRef ref =
        MeshPoints::Nearest(*query, filter, point, glm::max(glm::abs(point - low), glm::abs(high - point)), position);
    if (!ref) return found;
    return Found{&mesh, query, ref, position, glm::distance(position, point)};
}

// The nearest mesh point over every surface.
Found Nearest(const dtQueryFilter& filter, const Vector3& point, float maxDistance) {
    Found best;
    for (const auto& mesh : NavigationWorld::Current().Meshes()) {
        const Found found = NearestOn(*mesh, filter, point, Vector3(maxDistance));
        // The search box reaches farther at its corners than along its axes: for a maxDistance of
        // 1 a corner is about 1.73 away. The distance test cuts it down to a sphere. On a tie the
        // surface enabled first wins.
        if (found.ref && found.distance <= maxDistance && found.distance < best.distance) best = found;
    }
    return best;
}

// How far from a point the mesh under it may be: an agent's reach.
Vector3 ReachOf(const SurfaceMesh& mesh) {
    const BakeSettings& s = mesh.settings();
    // A radius of 0.5 and a height of 2 reach 1 to each side and 2 up and down.
    return Vector3(s.agentRadius * 2.0f, s.agentHeight, s.agentRadius * 2.0f);
}

// Where a query starts: the mesh under the point, within an agent's reach of it.
Found Start(const dtQueryFilter& filter, const Vector3& point) {
    Found best;
    for (const auto& mesh : NavigationWorld::Current().Meshes()) {
        const Found found = NearestOn(*mesh, filter, point, ReachOf(*mesh));
        if (found.ref && found.distance < best.distance) best = found;
    }
    return best;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    if (Refuse("SamplePosition", Finite(sourcePosition) && !std::isnan(maxDistance) && maxDistance >= 0.0f))
        return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    const Found found = Nearest(filter, sourcePosition, maxDistance);
    if (!found.ref) return false;
    hit.position = found.position;
    hit.distance = found.distance;
    hit.mask = MaskOf(*found.query, found.ref);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    if (Refuse("CalculatePath", Finite(sourcePosition) && Finite(targetPosition))) return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    const Found start = Start(filter, sourcePosition);
    if (!start.ref) return false;
    // Looked up on the start's surface only, so a target that lies on another surface gives no
    // path.
    const Found target = NearestOn(*start.mesh, filter, targetPosition, ReachOf(*start.mesh));
    if (!target.ref) return false;
    const dtPolyRef endRef = target.ref;
    Vector3 end = target.position;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status =
        start.query->findPath(start.ref, endRef, &start.position.x, &end.x, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour flags a search that could not get to the target; comparing the last polygon also
    // catches a route cut short by the buffer.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    // Moves the end onto the last polygon reached, at its point closest to the asked target, so
    // the corners stop where the route does.
    if (partial) start.query->closestPointOnPoly(polys[count - 1], &targetPosition.x, &end.x, nullptr);
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(start.query->findStraightPath(&start.position.x, &end.x, polys, count, corners, nullptr, nullptr,
                                                     &cornerCount, kMaxCorners)))
        return false;
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return cornerCount > 0;
}

bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    if (Refuse("Raycast", Finite(sourcePosition) && Finite(targetPosition))) return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    const Found start = Start(filter, sourcePosition);
    // With no mesh under the source the ray counts as blocked at once: a hit at the source with
    // distance 0, where the other queries return false.
    if (!start.ref) {
        hit.position = sourcePosition;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    float t = 0.0f;
    Vector3 normal(0.0f);
    dtPolyRef polys[kMaxRayPolys];
    int count = 0;
    start.query->raycast(start.ref, &start.position.x, &targetPosition.x, &filter, &t, &normal.x, polys, &count,
                         kMaxRayPolys);
    // Detour gives the fraction of the way to the wall, or a huge value when the end is reached.
    // From x 0 to x 10 a `t` of 0.4 stops at x 4.
    const bool blocked = t < 1.0f;
    Vector3 stop = blocked ? start.position + (targetPosition - start.position) * t : targetPosition;
    // The ray is walked in the horizontal plane, so the height of `stop` is only interpolated
    // until it is put on the last polygon visited.
    if (count > 0) start.query->closestPointOnPoly(polys[count - 1], &stop.x, &stop.x, nullptr);
    hit.position = stop;
    hit.normal = normal;
    hit.distance = glm::distance(start.position, stop);
    hit.mask = count > 0 ? MaskOf(*start.query, polys[count - 1]) : 0;
    hit.hit = blocked;
    return blocked;
}

bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    if (Refuse("FindClosestEdge", Finite(sourcePosition))) return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    const Found start = Start(filter, sourcePosition);
    if (!start.ref) return false;
    float distance = 0.0f;
    Vector3 position(0.0f);
    Vector3 normal(0.0f);
    // The search shrinks to the nearest wall found so far, so a wide radius costs little.
    constexpr float kSearchRadius = 1e5f;
    if (dtStatusFailed(start.query->findDistanceToWall(start.ref, &start.position.x, kSearchRadius, &filter, &distance,
                                                       &position.x, &normal.x)))
        return false;
    hit.position = position;
    hit.normal = normal;
    // Measured from the snapped point on the mesh, not from `sourcePosition`.
    hit.distance = distance;
    // The mask is that of the polygon the search started on, not of one beside the wall.
    hit.mask = MaskOf(*start.query, start.ref);
    hit.hit = true;
    return true;
}

}  // namespace engine
