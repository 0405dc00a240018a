#pragma once
#include <vector>

#include "engine/math/bounds.h"

namespace engine::navigation_detail {

// How a surface turns scenery into walkable polygons, in world units and degrees.
struct BakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;
    float agentSlope = 45.0f;
    float cellSize = 0.1667f;
    float cellHeight = 0.0833f;
    int tileVoxels = 256;
    float minRegionArea = 2.0f;

    float tileWorldSize() const { return static_cast<float>(tileVoxels) * cellSize; }
};

// Triangles in world space, nine floats each, with one build area per triangle.
struct TriangleSoup {
    std::vector<float> corners;
    std::vector<unsigned char> areas;
    Bounds bounds;

    int count() const { return static_cast<int>(areas.size()); }
};

// Builds the tile data of one cell of the tile grid from the soups that reach it. The data
// belongs to the caller until a navigation mesh takes it; empty when nothing is walkable there.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

class TileBuilder {
public:
    explicit TileBuilder(const BakeSettings& settings) : settings_(settings) {}

    // `origin` is the grid's corner; `heightRange` the lowest and highest y of the scenery.
    TileData Build(int tileX, int tileY, const Vector3& origin, const Vector2& heightRange,
                   const std::vector<const TriangleSoup*>& soups) const;
    // The tile's box on the ground plane grown by the border the build reads around it.
    Bounds ReachOf(int tileX, int tileY, const Vector3& origin, const Vector2& heightRange) const;

private:
    int BorderVoxels() const;
    BakeSettings settings_;
};

}  // namespace engine::navigation_detail
