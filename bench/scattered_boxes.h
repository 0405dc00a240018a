#pragma once
// The static scene of the physics query benchmarks, shared with their raw-library twin: 5,000
// boxes of assorted sizes scattered over 200 m by 200 m and 10 m up, and the rays cast into it.
#include <array>
#include <random>
#include <vector>

namespace bench {

struct ScatteredBox {
    std::array<float, 3> centre;
    std::array<float, 3> size;
};

// Each box's values are drawn size first, each vector from its last axis: the order the
// scene's figures were first measured with.
inline std::vector<ScatteredBox> ScatteredBoxes() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f), up(0.0f, 10.0f), size(0.5f, 2.0f);
    std::vector<ScatteredBox> boxes(5000);
    for (ScatteredBox& box : boxes) {
        for (int axis = 2; axis >= 0; --axis) box.size[axis] = size(random);
        box.centre[2] = across(random);
        box.centre[1] = up(random);
        box.centre[0] = across(random);
    }
    return boxes;
}

struct Probe {
    std::array<float, 3> origin;
    std::array<float, 3> heading;  // any length: each side normalizes it its own way
};

inline std::vector<Probe> Probes(int count) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f), up(0.0f, 10.0f), turn(-1.0f, 1.0f);
    std::vector<Probe> probes(static_cast<std::size_t>(count));
    for (Probe& probe : probes) {
        probe.heading[2] = turn(random);
        probe.heading[1] = turn(random) * 0.2f;
        probe.heading[0] = turn(random);
        probe.origin[2] = across(random);
        probe.origin[1] = up(random);
        probe.origin[0] = across(random);
    }
    return probes;
}

}  // namespace bench
