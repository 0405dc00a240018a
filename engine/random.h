#pragma once
#include "engine/engine.h"

namespace engine {

// The running engine's seeded random numbers.
struct Random {
    static void InitState(int seed) { Gen().InitState(seed); }
    static float value() { return Gen().value(); }
    // Excludes `max`.
    static int Range(int min, int max) { return Gen().Range(min, max); }
    // Includes both ends.
    static float Range(float min, float max) { return Gen().Range(min, max); }
    static Vector3 insideUnitSphere() { return Gen().insideUnitSphere(); }
    static Vector2 insideUnitCircle() { return Gen().insideUnitCircle(); }
    static Vector3 onUnitSphere() { return Gen().onUnitSphere(); }
    static Quaternion rotation() { return Gen().rotation(); }

private:
    static RandomGenerator& Gen() { return Engine::Current().random(); }
};

}  // namespace engine
