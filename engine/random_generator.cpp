/*
 * Draws 32-bit words from a four-word xorshift state and shapes them into floats, integers, points
 * and rotations. All randomness comes from Next(), so a replay depends on how many draws each
 * method takes: one draw more or less shifts everything after it.
 */
#include "engine/random_generator.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr std::uint32_t kSeedMultiplier = 1812433253u;
constexpr std::uint32_t kValueMask = 0x7FFFFF;

}  // namespace

// Each word is the one before times the multiplier plus one, modulo 2^32. Seed 0 gives s1 = 1, so
// no seed leaves the state all zero.
void RandomGenerator::InitState(int seed) {
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = state_.s0 * kSeedMultiplier + 1;
    state_.s2 = state_.s1 * kSeedMultiplier + 1;
    state_.s3 = state_.s2 * kSeedMultiplier + 1;
}

void RandomGenerator::SetState(const State& state) {
    // An all-zero xorshift state yields zero forever.
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomGenerator::Next() {
    const std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

// Keeps the low 23 bits, which a float holds exactly. Dividing by the mask itself, not by 2^23,
// lets all ones give exactly 1.
float RandomGenerator::value() { return static_cast<float>(Next() & kValueMask) / static_cast<float>(kValueMask); }

int RandomGenerator::Range(int min, int max) {
    // An empty range returns without a draw, so the stream does not advance.
    if (max <= min) return min;
    // Subtracting in 64 bits avoids int overflow: the full int range gives a span of 4294967295,
    // which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Next() % span);
}

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    // Weighting both ends gives exactly min at t = 0 and exactly max at t = 1.
    return t * max + (1.0f - t) * min;
}

Vector3 RandomGenerator::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// The cube root spreads points evenly by volume: a draw of 0.125 gives radius 0.5, and the ball of
// that radius holds an eighth of the volume.
Vector3 RandomGenerator::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 RandomGenerator::insideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The square root does the same by area: a draw of 0.25 gives radius 0.5.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion RandomGenerator::rotation() {
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    // The squares of a and b add up to 1, so the result has unit length without normalising.
    return {b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)};
}

}  // namespace engine
