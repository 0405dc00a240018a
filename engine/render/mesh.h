#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

// Vertices with optional colours and texture coordinates, and triangles; the bounds follow the
// vertices. Data, checked when loaded:
// {"type": "Mesh", "vertices": [[0, 0, 0], ...], "triangles": [0, 1, 2], "subMeshCount": 1,
//  "colors": [[1, 1, 1, 1], ...], "uv": [[0, 0], ...]}
class Mesh final : public Asset {
public:
    template <class F> void Fields(F& f) {
        f("vertices", vertices_);
        f("triangles", triangles_);
        f("subMeshCount", subMeshCount_);
        f("colors", colors_);
        f("uv", uv_);
        boundsValid_ = false;
        if constexpr (std::is_same_v<F, FieldReader>) Validate(f);
    }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<int>& triangles() const { return triangles_; }
    // Refused, with an error logged, unless it holds whole triangles of existing vertices.
    bool SetTriangles(std::vector<int> triangles);
    // One per vertex, or none.
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    // Empties vertices, triangles, colours and texture coordinates.
    void Clear();
    int subMeshCount() const { return subMeshCount_; }
    void SetSubMeshCount(int count) { subMeshCount_ = count < 1 ? 1 : count; }

    const Bounds& bounds() const;
    void RecalculateBounds() { ComputeBounds(); }

private:
    void Validate(FieldReader& reader) const;
    void ComputeBounds() const;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    int subMeshCount_ = 1;
    mutable Bounds bounds_;
    mutable bool boundsValid_ = false;
};

}  // namespace engine
