#pragma once
#include "engine/math/types.h"
#include "engine/physics/raycast_hit.h"
#include "engine/random.h"

namespace com::quillon::games {

// A range with a running value inside it; both ends count as in range.
struct FloatMinMax {
    float min = 0.0f;
    float max = 0.0f;
    float current = 0.0f;

    FloatMinMax() = default;
    FloatMinMax(float minValue, float maxValue, float currentValue = 0.0f)
        : min(minValue), max(maxValue), current(currentValue) {}

    template <class F> void Fields(F& f) {
        f("min", min);
        f("max", max);
        f("current", current);
    }

    bool IsInRange(float value) const { return min <= value && value <= max; }
    float RandomValue() const { return engine::Random::Range(min, max); }
};

struct IntMinMax {
    int min = 0;
    int max = 0;
    int current = 0;

    IntMinMax() = default;
    IntMinMax(int minValue, int maxValue, int currentValue = 0) : min(minValue), max(maxValue), current(currentValue) {}

    template <class F> void Fields(F& f) {
        f("min", min);
        f("max", max);
        f("current", current);
    }

    bool IsInRange(int value) const { return min <= value && value <= max; }
    // Both ends may come up.
    int RandomValue() const { return engine::Random::Range(min, max + 1); }
};

// A configured value and its running counterpart (a bank-angle limit and the bank angle).
struct FloatOrigin {
    float origin = 0.0f;
    float current = 0.0f;

    template <class F> void Fields(F& f) {
        f("origin", origin);
        f("current", current);
    }
};

struct IntOrigin {
    int origin = 0;
    int current = 0;

    template <class F> void Fields(F& f) {
        f("origin", origin);
        f("current", current);
    }
};

// What a cast found: whether it met anything, how far and how steep.
struct tqCastInfo {
    bool isDetected = false;
    float distance = 0.0f;
    float slope = 0.0f;
    engine::RaycastHit hit;
};

}  // namespace com::quillon::games
