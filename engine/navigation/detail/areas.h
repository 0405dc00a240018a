#pragma once

namespace engine::navigation_detail {

// Areas 0 to 15, one mask bit each: 0 is walkable, 1 is not walkable (it blocks but carries
// no polygons), the others are walkable areas of their own. The build marks triangles with
// area + 1, keeping 0 for "nothing walkable here".
constexpr int kAreaCount = 16;
constexpr int kNotWalkableArea = 1;

inline unsigned char BuildAreaOf(int area) {
    return area == kNotWalkableArea ? 0 : static_cast<unsigned char>(area + 1);
}
inline int AreaOfBuildArea(unsigned char buildArea) { return buildArea - 1; }
inline unsigned short AreaFlag(int area) { return static_cast<unsigned short>(1u << area); }
// Masks name areas by bit; bits above the last area mean nothing.
inline unsigned short FlagsOfMask(int areaMask) { return static_cast<unsigned short>(areaMask & 0xffff); }

}  // namespace engine::navigation_detail
