#pragma once
#include <cstdint>

#include "engine/math/types.h"

namespace engine {

// A seeded xorshift128 stream. The same seed, or a saved state, replays the same draws.
class RandomGenerator {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    void InitState(int seed);
    State state() const { return state_; }
    void SetState(const State& state);

    // In [0, 1], both ends included.
    float value();
    // In [min, max); min when max <= min.
    int Range(int min, int max);
    // In [min, max], both ends included.
    float Range(float min, float max);
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();
    Quaternion rotation();

private:
    std::uint32_t Next();

    State state_;
};

}  // namespace engine
