#pragma once

namespace com::quillon::games {

class EPHMath {
public:
    // `value` carried from [inMin, inMax] to [outMin, outMax], unclamped. An empty input range
    // has no inside: below it gives outMin, anything else outMax (a pull of length 0 arrives).
    static float Remap(float value, float inMin, float inMax, float outMin, float outMax) {
        if (inMax == inMin) return value < inMin ? outMin : outMax;
        return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
    }
};

}  // namespace com::quillon::games
