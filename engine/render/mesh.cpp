/*
 * Holds mesh geometry and keeps its box in step with the vertices. Triangles are checked against
 * the vertices present at that moment, so set the vertices first. Loaded data goes through the
 * same check, but there a problem fails the reader instead of being logged.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include "engine/core/type_registry.h"
#include "engine/debug.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(Mesh);

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

namespace {

// What is wrong with the triangle list, or nothing.
std::string TriangleProblem(const std::vector<int>& triangles, int vertexCount) {
    // Four indices fail here; with three vertices, index 3 fails below, as the last valid one is
    // 2.
    if (triangles.size() % 3 != 0)
        return fmt::format("{} triangle indices is not a whole number of triangles", triangles.size());
    for (int index : triangles)
        if (index < 0 || index >= vertexCount)
            return fmt::format("triangle index {} is outside the {} vertices", index, vertexCount);
    return {};
}

}  // namespace

// Fields calls this after reading every field, so the indices are compared with the loaded
// vertices.
void Mesh::Validate(FieldReader& reader) const {
    if (const std::string problem = TriangleProblem(triangles_, vertexCount()); !problem.empty())
        reader.Fail("triangles", problem);
    if (subMeshCount_ < 1) reader.Fail("subMeshCount", "a mesh has at least one sub-mesh");
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    // Checked before the move, so a refused list leaves the old triangles in place.
    if (const std::string problem = TriangleProblem(triangles, vertexCount()); !problem.empty()) {
        Debug::LogError(fmt::format("Mesh '{}': {}", name, problem));
        return false;
    }
    triangles_ = std::move(triangles);
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    colors_.clear();
    uv_.clear();
    RecalculateBounds();
}

const Bounds& Mesh::bounds() const {
    // Loading only marks the box stale; the first call afterwards computes it, hence the mutable
    // members.
    if (!boundsValid_) ComputeBounds();
    return bounds_;
}

void Mesh::ComputeBounds() const {
    boundsValid_ = true;
    bounds_ = Bounds();
    if (vertices_.empty()) return;
    bounds_ = Bounds(vertices_.front(), Vector3(0.0f));
    for (const Vector3& vertex : vertices_) bounds_.Encapsulate(vertex);
}

}  // namespace engine
