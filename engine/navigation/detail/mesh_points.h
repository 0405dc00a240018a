#pragma once
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/math/types.h"

namespace engine::navigation_detail {

// Point look-ups on a Detour mesh shared by the queries and the crowd.
class MeshPoints {
public:
    // The polygon nearest `position` within the box, and the point on it; 0 when none.
    static dtPolyRef Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vector3& position,
                             const Vector3& halfExtents, Vector3& found);
};

}  // namespace engine::navigation_detail
