#pragma once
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

private:
    static RandomGenerator& Gen();
};

}  // namespace engine
