#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

// Vertices and triangles; the bounds follow the vertices. Data, checked when loaded:
// {"type": "Mesh", "vertices": [[0, 0, 0], ...], "triangles": [0, 1, 2], "subMeshCount": 1}
class Mesh final : public Asset {
public:
    template <class F> void Fields(F& f) {
        f("vertices", vertices_);
        f("triangles", triangles_);
        f("subMeshCount", subMeshCount_);
        boundsValid_ = false;
        if constexpr (std::is_same_v<F, FieldReader>) Validate(f);
    }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<int>& triangles() const { return triangles_; }
    // Refused, with an error logged, unless it holds whole triangles of existing vertices.
    bool SetTriangles(std::vector<int> triangles);
    int subMeshCount() const { return subMeshCount_; }
    void SetSubMeshCount(int count) { subMeshCount_ = count < 1 ? 1 : count; }

    const Bounds& bounds() const;
    void RecalculateBounds() { ComputeBounds(); }

private:
    void Validate(FieldReader& reader) const;
    void ComputeBounds() const;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    int subMeshCount_ = 1;
    mutable Bounds bounds_;
    mutable bool boundsValid_ = false;
};

}  // namespace engine
