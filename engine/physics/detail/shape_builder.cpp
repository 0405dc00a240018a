/*
 * Turns solids, meshes and terrains into Bullet shapes. A plain solid is returned to the caller
 * without a user pointer, while meshes and terrains are written into the record, which also keeps
 * the child shapes, triangles and heights that Bullet refers to by raw pointer. That storage must
 * therefore live, unmoved, as long as the shape is in use.
 */
#include "engine/physics/detail/shape_builder.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/terrain_collider.h"

namespace engine::physics_detail {

namespace {

// Bullet rounds a box's edges by its margin; a thin one keeps sweeps along edges exact.
constexpr float kBoxMargin = 0.005f;

std::unique_ptr<btBoxShape> Box(const Vector3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
    // The margin lies inside the half extents, so it may not exceed the thinnest one: a box with
    // half extent 0.002 gets margin 0.002, not 0.005.
    box->setMargin(std::min(kBoxMargin, std::min({halfExtents.x, halfExtents.y, halfExtents.z})));
    return box;
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeBuilder::Solid(const SolidShape& solid) {
    switch (solid.kind) {
        case SolidShape::Kind::Box:
            return Box(solid.halfExtents);
        case SolidShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(solid.radius);
        case SolidShape::Kind::Capsule:
            // Without a segment the two caps coincide and a sphere is the same solid.
            if (solid.halfSegment <= 0.0f) return std::make_unique<btSphereShape>(solid.radius);
            // Bullet takes the distance between the cap centres: radius 0.5 and half segment 1
            // give height 2, and a solid 3 tall.
            return std::make_unique<btCapsuleShape>(solid.radius, solid.halfSegment * 2.0f);
    }
    return nullptr;
}

bool ShapeBuilder::Mesh(const MeshCollider& mesh, const Vector3& scale, ColliderRecord& record) {
    record.parts.clear();
    record.meshBoxes.clear();
    record.triangles.reset();
    record.triangleShape = nullptr;
    // The counts are stored even when the mesh turns out to be empty and false is returned.
    record.boxCount = mesh.boxes.size();
    record.triangleCount = mesh.triangles.size();
    const bool hasTriangles = mesh.triangles.size() >= 3;
    if (mesh.boxes.empty() && !hasTriangles) return false;

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(mesh.boxes.size()) + 1);
    for (const Bounds& box : mesh.boxes) {
        // A mirrored scale must not give negative extents: size 2 with scale -3 becomes half
        // extent 3.
        const SolidShape solid{SolidShape::Kind::Box, glm::abs(box.size * scale) * 0.5f};
        const Pose at{box.center * scale, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
        auto part = Box(solid.halfExtents);
        part->setUserPointer(&record);
        compound->addChildShape(ToBt(at), part.get());
        record.meshBoxes.emplace_back(solid, at);
        // The compound holds plain pointers to its children; `parts` owns them.
        record.parts.push_back(std::move(part));
    }
    if (hasTriangles) {
        record.triangles = std::make_unique<btTriangleMesh>();
        // Three points make a triangle, and a leftover one or two are dropped: 7 points give 2
        // triangles.
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
            record.triangles->addTriangle(ToBt(mesh.triangles[i] * scale), ToBt(mesh.triangles[i + 1] * scale),
                                          ToBt(mesh.triangles[i + 2] * scale));
        auto part = std::make_unique<btBvhTriangleMeshShape>(record.triangles.get(), true);
        part->setUserPointer(&record);
        record.triangleShape = part.get();
        // A mesh of triangles alone needs no compound around it, so `parts` stays empty and the
        // record's shape owns the triangle shape.
        if (mesh.boxes.empty()) {
            record.shape = std::move(part);
            return true;
        }
        compound->addChildShape(btTransform::getIdentity(), part.get());
        record.parts.push_back(std::move(part));
    }
    compound->setUserPointer(&record);
    record.shape = std::move(compound);
    return true;
}

bool ShapeBuilder::Terrain(const TerrainCollider& terrain, const Vector3& scale, ColliderRecord& record) {
    const TerrainHeights& grid = terrain.data();
    const int side = grid.heightmapResolution;
    record.parts.clear();
    record.heightShape = nullptr;
    record.heights.resize(grid.heights.size());
    // Bullet reads this array in place, so the scaled heights are kept in the record.
    for (std::size_t i = 0; i < grid.heights.size(); ++i) record.heights[i] = grid.heights[i] * grid.size.y;
    // The grid must hold at least one height, as both iterators are read. With low 2 and high 6
    // Bullet's origin lies at height 4, which the offset adds back.
    const auto [low, high] = std::minmax_element(record.heights.begin(), record.heights.end());
    auto shape = std::make_unique<btHeightfieldTerrainShape>(side, side, record.heights.data(), *low, *high, 1, false);
    const float cells = static_cast<float>(side - 1);
    // Samples outnumber cells by one: 101 samples over a size of 100 stand 1 apart. The side must
    // be at least 2.
    shape->setLocalScaling(ToBt(Vector3(grid.size.x / cells, 1.0f, grid.size.z / cells) * scale));
    shape->setUserPointer(&record);
    shape->buildAccelerator();  // rays skip the chunks they pass above
    record.heightShape = shape.get();
    record.shape = std::move(shape);
    // Bullet centres the grid on the middle of its box.
    record.offset = Pose{Vector3(grid.size.x * 0.5f, (*low + *high) * 0.5f, grid.size.z * 0.5f) * scale,
                         Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    // For a terrain the two mesh counters hold the number of heights and the side of the grid.
    record.triangleCount = grid.heights.size();
    record.boxCount = static_cast<std::size_t>(side);
    return true;
}

}  // namespace engine::physics_detail
