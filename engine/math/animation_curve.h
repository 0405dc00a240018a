#pragma once
#include <vector>

namespace engine {

// One key of a curve; tangents are slopes (value per unit time).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class F> void Fields(F& f) {
        f("time", time);
        f("value", value);
        f("inTangent", inTangent);
        f("outTangent", outTangent);
    }
};

// A value over time: cubic Hermite between keys, held flat before the first key and
// after the last. An infinite tangent makes a step.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {}

    float Evaluate(float time) const;
    // Index of the new key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // Adds a key with tangents along the slope across its neighbours.
    int AddKey(float time, float value);
    int length() const { return static_cast<int>(keys.size()); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    template <class F> void Fields(F& f) { f("keys", keys); }
};

}  // namespace engine
