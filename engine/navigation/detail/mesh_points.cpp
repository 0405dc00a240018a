/*
 * Wraps Detour's nearest-polygon search so that a failed status and an empty result both come back
 * as 0, in which case `found` is left untouched.
 */
#include "engine/navigation/detail/mesh_points.h"

namespace engine::navigation_detail {

dtPolyRef MeshPoints::Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vector3& position,
                              const Vector3& halfExtents, Vector3& found) {
    dtPolyRef ref = 0;
    float nearest[3] = {0.0f, 0.0f, 0.0f};
    if (dtStatusFailed(query.findNearestPoly(&position.x, &halfExtents.x, &filter, &ref, nearest)) || !ref) return 0;
    found = Vector3(nearest[0], nearest[1], nearest[2]);
    return ref;
}

}  // namespace engine::navigation_detail
