#pragma once
// The city of the navigation benchmarks, shared with their raw-library twins so both bake
// and walk the same streets: a 500 m square of ground with 2,000 box buildings of 5 to 8 m
// on a side and 6 to 30 m high, one per block of a 45 x 45 grid, streets between them.
#include <array>
#include <random>
#include <vector>

namespace bench {

constexpr float kCitySize = 500.0f;
constexpr int kBuildings = 2000;
constexpr int kBlocksPerSide = 45;
constexpr float kBlock = kCitySize / kBlocksPerSide;

struct CityBox {
    std::array<float, 3> centre;
    std::array<float, 3> size;
};

// The ground first, then the buildings block by block.
inline std::vector<CityBox> CityBoxes() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> side(5.0f, 8.0f);
    std::uniform_real_distribution<float> height(6.0f, 30.0f);
    std::vector<CityBox> boxes{{{kCitySize * 0.5f, -0.5f, kCitySize * 0.5f}, {kCitySize, 1.0f, kCitySize}}};
    for (int i = 0; i < kBuildings; ++i) {
        const float x = (static_cast<float>(i % kBlocksPerSide) + 0.5f) * kBlock;
        const float z = (static_cast<float>(i / kBlocksPerSide) + 0.5f) * kBlock;
        const float h = height(random);
        // Depth before width: the order the city's figures were first measured with.
        const float depth = side(random);
        const float width = side(random);
        boxes.push_back({{x, h * 0.5f, z}, {width, h, depth}});
    }
    return boxes;
}

// A point on a street: on a grid line between blocks.
inline std::array<float, 3> StreetPoint(std::mt19937& random) {
    std::uniform_int_distribution<int> line(1, kBlocksPerSide - 1);
    std::uniform_real_distribution<float> along(2.0f, kCitySize - 2.0f);
    const float onLine = static_cast<float>(line(random)) * kBlock;
    if (random() % 2) return {onLine, 0.0f, along(random)};
    return {along(random), 0.0f, onLine};
}

// Trips of about 300 m: along one street (`kind` 0), or corner to corner of a 210 m square of
// the street grid (1), where every staircase of streets is about as short.
inline std::vector<std::array<std::array<float, 3>, 2>> CityTrips(int kind) {
    std::vector<std::array<std::array<float, 3>, 2>> trips;
    for (int i = 0; i < 16; ++i) {
        const float from = static_cast<float>(2 + i) * kBlock;
        if (kind == 0)
            trips.push_back({{{from, 0.0f, 60.0f}, {from, 0.0f, 360.0f}}});
        else
            trips.push_back({{{from, 0.0f, from}, {from + 19.0f * kBlock, 0.0f, from + 19.0f * kBlock}}});
    }
    return trips;
}

}  // namespace bench
