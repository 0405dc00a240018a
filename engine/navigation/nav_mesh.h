#pragma once
#include "engine/math/types.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

// Queries over every baked navigation surface. Area masks have one bit per area (walkable,
// area 0, is bit 1); AllAreas takes every area. Arguments that are not finite are refused
// with an error and report nothing.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The mesh point nearest `sourcePosition`, within `maxDistance` of it.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // False, with the path invalid, when either end is not on the mesh; a target that cannot
    // be reached gives a partial path.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // Walks the mesh surface in a straight line from the source towards the target; true when
    // an edge stops it before the target, the hit being where it stopped.
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask);
    // The nearest boundary of the mesh around the source.
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);
};

}  // namespace engine
