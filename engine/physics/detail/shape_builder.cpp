#include "engine/physics/detail/shape_builder.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/mesh_collider.h"

namespace engine::physics_detail {

namespace {

// Bullet rounds a box's edges by its margin; a thin one keeps sweeps along edges exact.
constexpr float kBoxMargin = 0.005f;

std::unique_ptr<btBoxShape> Box(const Vector3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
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
            if (solid.halfSegment <= 0.0f) return std::make_unique<btSphereShape>(solid.radius);
            return std::make_unique<btCapsuleShape>(solid.radius, solid.halfSegment * 2.0f);
    }
    return nullptr;
}

bool ShapeBuilder::Mesh(const MeshCollider& mesh, const Vector3& scale, ColliderRecord& record) {
    record.parts.clear();
    record.meshBoxes.clear();
    record.triangles.reset();
    record.triangleShape = nullptr;
    record.boxCount = mesh.boxes.size();
    record.triangleCount = mesh.triangles.size();
    const bool hasTriangles = mesh.triangles.size() >= 3;
    if (mesh.boxes.empty() && !hasTriangles) return false;

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(mesh.boxes.size()) + 1);
    for (const Bounds& box : mesh.boxes) {
        const SolidShape solid{SolidShape::Kind::Box, glm::abs(box.size * scale) * 0.5f};
        const Pose at{box.center * scale, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
        auto part = Box(solid.halfExtents);
        part->setUserPointer(&record);
        compound->addChildShape(ToBt(at), part.get());
        record.meshBoxes.emplace_back(solid, at);
        record.parts.push_back(std::move(part));
    }
    if (hasTriangles) {
        record.triangles = std::make_unique<btTriangleMesh>();
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
            record.triangles->addTriangle(ToBt(mesh.triangles[i] * scale), ToBt(mesh.triangles[i + 1] * scale),
                                          ToBt(mesh.triangles[i + 2] * scale));
        auto part = std::make_unique<btBvhTriangleMeshShape>(record.triangles.get(), true);
        part->setUserPointer(&record);
        record.triangleShape = part.get();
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

}  // namespace engine::physics_detail
