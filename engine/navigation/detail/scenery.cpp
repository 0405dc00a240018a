/*
 * Turns the scene's colliders into world-space triangles for the tile builder. Collect walks the
 * object tree from parent to child, handing the modifier in force down with it, and makes one
 * piece per bakeable collider. The surface mesh keeps those pieces, asks Unchanged about them
 * later and calls Retake for those that moved. Boxes and meshes both end in AddTriangle, where the
 * slope decides what can be walked on.
 */
#include "engine/navigation/detail/scenery.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/navigation/detail/areas.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_modifier.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::navigation_detail {

namespace {

// Adds one triangle, walkable as `area` when it faces up no steeper than the slope limit.
void AddTriangle(TriangleSoup& soup, const Vector3& a, const Vector3& b, const Vector3& c, int area, float minUp) {
    const Vector3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // `normal.y / length` is the cosine of the tilt: 1 for a level floor, 0 for a wall, negative
    // for a ceiling. The length test keeps a triangle without area from dividing by zero.
    const bool walkable = length > 0.0f && normal.y / length >= minUp;
    // The first triangle starts the bounds at its own corner; grown from a default box they could
    // take in the world origin.
    if (soup.areas.empty()) soup.bounds = Bounds(a, Vector3(0.0f));
    for (const Vector3* corner : {&a, &b, &c}) {
        soup.corners.insert(soup.corners.end(), {corner->x, corner->y, corner->z});
        soup.bounds.Encapsulate(*corner);
    }
    // A triangle too steep to walk is still added, with area 0, so that it blocks. Each area goes
    // with nine floats in `corners`.
    soup.areas.push_back(walkable ? BuildAreaOf(area) : 0);
}

// A box in the collider's local space as twelve outward-facing triangles in world space.
void AddBox(TriangleSoup& soup, const Transform& t, const Vector3& center, const Vector3& extents, int area,
            float minUp) {
    std::array<Vector3, 8> corners;
    // Bits 0, 1 and 2 of the index choose the positive side on x, y and z: corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] = t.TransformPoint(
            center + extents * Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f));
    const Vector3 middle = t.TransformPoint(center);
    // Each face by the corner bits it shares: axis bit and whether it is set.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            std::array<Vector3, 4> quad;
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const int order[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k = 0; k < 4; ++k) {
                // For the top face, axis 1 and side 1, `u` is z and `v` is x, which gives corners
                // 2, 6, 7 and 3 in order around the face.
                const int index = (side << axis) | (order[k][0] << u) | (order[k][1] << v);
                quad[static_cast<std::size_t>(k)] = corners[static_cast<std::size_t>(index)];
            }
            const Vector3 outward = (quad[0] + quad[2]) * 0.5f - middle;
            // The slope test needs normals that point outward. Swapping corners 1 and 3 reverses
            // the winding and keeps the diagonal both triangles share; a mirrored scale is covered
            // too, as the test runs on world positions.
            if (glm::dot(glm::cross(quad[1] - quad[0], quad[2] - quad[0]), outward) < 0.0f) std::swap(quad[1], quad[3]);
            AddTriangle(soup, quad[0], quad[1], quad[2], area, minUp);
            AddTriangle(soup, quad[0], quad[2], quad[3], area, minUp);
        }
}

TriangleSoup SoupOf(const Collider& collider, int area, float slopeDegrees) {
    // The small slack keeps a face exactly at the limit walkable despite rounding: 45 degrees
    // gives about 0.7070 instead of 0.7071.
    const float minUp = std::cos(glm::radians(slopeDegrees)) - 1e-4f;
    const Transform& t = *collider.transform();
    TriangleSoup soup;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddBox(soup, t, box->center(), box->size() * 0.5f, area, minUp);
        return soup;
    }
    // The cast relies on Bakeable having let through only box and mesh colliders.
    const auto& mesh = static_cast<const MeshCollider&>(collider);
    for (const Bounds& part : mesh.boxes) AddBox(soup, t, part.center, part.extents(), area, minUp);
    // Points left over after the last full triple are ignored: seven points make two triangles.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        AddTriangle(soup, t.TransformPoint(mesh.triangles[i]), t.TransformPoint(mesh.triangles[i + 1]),
                    t.TransformPoint(mesh.triangles[i + 2]), area, minUp);
    return soup;
}

// Still scenery: a shape we can bake, on, solid, not carried by a moving body, not an agent.
bool Bakeable(const Collider& collider, int layerMask) {
    if (!dynamic_cast<const BoxCollider*>(&collider) && !dynamic_cast<const MeshCollider*>(&collider)) return false;
    if (!collider.enabled || !collider.gameObject()->activeInHierarchy() || collider.isTrigger()) return false;
    if (collider.InvalidReason()) return false;
    if (!(layerMask & (1 << collider.gameObject()->layer()))) return false;
    if (collider.GetComponentInParent<NavMeshAgent>(true)) return false;
    const Rigidbody* body = collider.GetComponentInParent<Rigidbody>(true);
    // Colliders under a kinematic body are baked as well; when one moves, the surface's watch
    // takes it again.
    return !body || body->isKinematic();
}

void CollectUnder(GameObject& object, const NavMeshSurface& surface, const NavMeshModifier* marker, float slopeDegrees,
                  std::vector<SceneryPiece>& out) {
    // An inactive object ends the walk for everything below it.
    if (!object.activeInHierarchy()) return;
    // An enabled modifier replaces the inherited one for this object and its children; a disabled
    // one leaves the inherited one in force.
    if (const auto* own = object.GetComponent<NavMeshModifier>(); own && own->enabled) marker = own;
    const bool wanted = surface.collectObjects != CollectObjects::MarkedWithModifier || marker;
    // Ignoring skips this object's colliders but not its children. They inherit the same marker
    // and are skipped too, until one of them has an enabled modifier of its own.
    if (!(marker && marker->ignoreFromBuild) && wanted) {
        const int area = marker && marker->overrideArea ? marker->area : surface.defaultArea;
        for (Collider* collider : object.GetComponents<Collider>())
            if (Bakeable(*collider, surface.layerMask)) {
                SceneryPiece piece{collider, collider->transform()->id(), area,
                                   collider->transform()->localToWorldMatrix(), {}};
                piece.soup = SoupOf(*collider, area, slopeDegrees);
                out.push_back(std::move(piece));
            }
    }
    for (Transform* child : object.transform()->children())
        CollectUnder(*child->gameObject(), surface, marker, slopeDegrees, out);
}

}  // namespace

std::vector<SceneryPiece> Scenery::Collect(const NavMeshSurface& surface, float slopeDegrees) {
    std::vector<SceneryPiece> pieces;
    if (surface.collectObjects == CollectObjects::Children) {
        // The walk starts in the middle of the tree, so a modifier above the surface has to be
        // looked up here.
        const NavMeshModifier* marker = surface.GetComponentInParent<NavMeshModifier>();
        CollectUnder(*surface.gameObject(), surface, marker, slopeDegrees, pieces);
        return pieces;
    }
    for (GameObject* root : surface.gameObject()->scene()->GetRootGameObjects())
        CollectUnder(*root, surface, nullptr, slopeDegrees, pieces);
    return pieces;
}

bool Scenery::Unchanged(const SceneryPiece& piece, bool mayHaveMoved) {
    const Collider* collider = piece.collider.get();
    if (!collider || !collider->enabled || !collider->gameObject()->activeInHierarchy()) return false;
    // The matrices are compared exactly, so the smallest change of position, rotation or scale
    // counts as a move.
    return !mayHaveMoved || collider->transform()->localToWorldMatrix() == piece.pose;
}

void Scenery::Retake(SceneryPiece& piece, float slopeDegrees) {
    // The collider must still exist. The piece keeps the area it was collected with.
    const Collider& collider = *piece.collider;
    piece.pose = collider.transform()->localToWorldMatrix();
    piece.soup = SoupOf(collider, piece.area, slopeDegrees);
}

}  // namespace engine::navigation_detail
