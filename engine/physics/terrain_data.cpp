/*
 * Validates a height grid and reads scaled heights from it, at a sample or between samples.
 * Problem should pass before the readers are used, because they index the heights without checking
 * the count.
 */
#include "engine/physics/terrain_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(TerrainData);

const char* TerrainHeights::Problem(std::string_view& field) const {
    // Set ahead of each check, so on failure it already names the field at fault; after success it
    // means nothing.
    field = "heightmapResolution";
    if (heightmapResolution < kMinResolution || heightmapResolution > kMaxResolution)
        return "must be from 2 to 4097 samples a side";
    field = "size";
    // The negated comparison also catches NaN, and the isfinite calls catch infinity.
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !std::isfinite(size.z))
        return "must be finite and above zero on every axis";
    field = "heights";
    const auto samples = static_cast<std::size_t>(heightmapResolution) * static_cast<std::size_t>(heightmapResolution);
    if (heights.size() != samples) return "must hold heightmapResolution squared samples";
    if (!std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); }))
        return "must all be finite";
    return nullptr;
}

float TerrainHeights::At(int x, int z) const {
    // With 3 samples a side, At(1, 2) reads index 2 * 3 + 1 = 7.
    return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(heightmapResolution) +
                   static_cast<std::size_t>(x)] *
           size.y;
}

// The cell's diagonal runs from its (0, 0) corner to its (1, 1) corner, as in the physics shape.
float TerrainHeights::HeightAt(float x, float z) const {
    const int cells = heightmapResolution - 1;
    const float gx = std::clamp(x / size.x * static_cast<float>(cells), 0.0f, static_cast<float>(cells));
    const float gz = std::clamp(z / size.z * static_cast<float>(cells), 0.0f, static_cast<float>(cells));
    // The far edge belongs to the last cell: with 3 samples, gx = 2 gives cx = 1 and u = 1, so cx
    // + 1 stays in the grid.
    const int cx = std::min(static_cast<int>(gx), cells - 1);
    const int cz = std::min(static_cast<int>(gz), cells - 1);
    const float u = gx - static_cast<float>(cx);
    const float v = gz - static_cast<float>(cz);
    const float h00 = At(cx, cz), h10 = At(cx + 1, cz), h01 = At(cx, cz + 1), h11 = At(cx + 1, cz + 1);
    // Corners 0, 2 and 4 for h00, h10 and h11 at u = 0.75, v = 0.25 give 1.5 + 0.5 = 2. Where u
    // equals v both formulas agree, so the triangles meet without a step.
    if (u >= v) return h00 + (h10 - h00) * u + (h11 - h10) * v;
    return h00 + (h11 - h01) * u + (h01 - h00) * v;
}

}  // namespace engine
