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
    // Path searches count the distance still to go 1.67 times the distance walked: on a
    // grid of streets, where many routes are about as short, that spares most of the search
    // for paths a few percent longer at most in our measurements.
    static void WeighSearch(dtQueryFilter& filter);
};

}  // namespace engine::navigation_detail
