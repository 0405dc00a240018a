#pragma once
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/math/types.h"

namespace engine {

// A square grid of heights: `heightmapResolution` samples a side, row by row along z, each
// sample across x; the grid spans `size.x` by `size.z` from its corner, and a sample of h
// stands h * `size.y` high. As data, a resource or a terrain collider's own fields:
// {"type": "TerrainData", "heightmapResolution": 3, "size": [2, 1, 2], "heights": [0, 1, 2, ...]}
struct TerrainHeights {
    static constexpr int kMinResolution = 2;
    static constexpr int kMaxResolution = 4097;

    int heightmapResolution = 2;
    Vector3 size{1.0f};
    std::vector<float> heights;

    template <class F> void Fields(F& f) {
        f("heightmapResolution", heightmapResolution);
        f("size", size);
        f("heights", heights);
        if constexpr (std::is_same_v<F, FieldReader>) {
            std::string_view field;
            if (const char* problem = Problem(field)) f.Fail(field, problem);
        }
    }

    // What is wrong and in which field, or null.
    const char* Problem(std::string_view& field) const;
    // The height at a sample, scaled.
    float At(int x, int z) const;
    // The surface height above a point of the grid's plane, in the grid's frame; between
    // samples it follows the two triangles of each cell.
    float HeightAt(float x, float z) const;
};

class TerrainData final : public Asset, public TerrainHeights {
public:
    template <class F> void Fields(F& f) { TerrainHeights::Fields(f); }
};

}  // namespace engine
