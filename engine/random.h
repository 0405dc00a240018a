#pragma once
#include <utility>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class RandomGenerator;

// The running engine's seeded random numbers.
struct Random {
    static void InitState(int seed);
    static float value();
    // Excludes `max`.
    static int Range(int min, int max);
    // Includes both ends.
    static float Range(float min, float max);
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    // Each place i in turn swaps with a uniform place from i on: one draw per item, a lone item too.
    template <class T> static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(Range(i, count))]);
    }

private:
    static RandomGenerator& Gen();
};

}  // namespace engine
