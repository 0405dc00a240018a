/*
 * Evaluates curves through timed keys and builds common curve shapes. Evaluation needs keys in
 * time order, so Evaluate and AddKey each establish that order before searching. Between two keys
 * the value comes from a cubic that uses the tangents on their facing sides; outside the keys the
 * nearest end value holds.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent on either facing side makes a step: the earlier value holds until the
    // next key's time.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    // `span` must not be zero. EvaluateSorted ensures this by passing neighbours with time at or
    // after the first and strictly before the second.
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * from.outTangent * span +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * to.inTangent * span;
}

float EvaluateSorted(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return 0.0f;
    // Written as negated comparisons so that a NaN time returns the first value instead of
    // reaching the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    // Finds the first key strictly later than `time`. With keys at 0, 1 and 2, time 1 picks the
    // pair 1 and 2, where s is 0 and the result is the value at key 1.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(next - 1), *next, time);
}

float SlopeBetween(const Keyframe& a, const Keyframe& b) { return (b.value - a.value) / (b.time - a.time); }

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    // Keys loaded from data may come in any order.
    if (std::is_sorted(keys.begin(), keys.end(), EarlierKey)) return EvaluateSorted(keys, time);
    // The method is const, so unordered keys are sorted in a copy, on each call. The stable sort
    // keeps keys of equal time in their given order.
    std::vector<Keyframe> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), EarlierKey);
    return EvaluateSorted(sorted, time);
}

// Leaves `keys` sorted even when it refuses the key. A time already present gives -1; otherwise
// the result is the new key's index, and later keys move up by one.
int AnimationCurve::AddKey(const Keyframe& key) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
    if (at != keys.end() && at->time == key.time) return -1;
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index < 0) return index;
    const auto i = static_cast<std::size_t>(index);
    // At either end the new key stands in for its missing neighbour. Adding (1, 5) between (0, 0)
    // and (2, 4) gives both tangents the slope 4 / 2 = 2; a lone key keeps its tangents.
    const Keyframe& before = keys[i > 0 ? i - 1 : i];
    const Keyframe& after = keys[i + 1 < keys.size() ? i + 1 : i];
    if (&before != &after) keys[i].inTangent = keys[i].outTangent = SlopeBetween(before, after);
    return index;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so a single key remains and valueEnd is dropped.
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart}});
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, value}});
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

}  // namespace engine
