/*
 * Steps a damped spring in one dimension: the owner sets strength, damper and velocity, calls
 * Update once per time step and reads Value.
 */
#pragma once

namespace com::quillon::games {

// A one-dimensional damped spring pulling `value` toward `target`.
struct tqSpring {
    float strength = 0.0f;
    float damper = 0.0f;
    float target = 0.0f;
    float velocity = 0.0f;
    float value = 0.0f;

    void Update(float deltaTime) {
        // Velocity is stepped first, so the value moves with the new velocity.
        velocity += deltaTime * (strength * (target - value) - velocity * damper);
        value += deltaTime * velocity;
    }
    // Strength, damper and target stay as set.
    void Reset() {
        velocity = 0.0f;
        value = 0.0f;
    }
    void SetValue(float v) { value = v; }
    void SetTarget(float t) { target = t; }
    void SetDamper(float d) { damper = d; }
    void SetStrength(float s) { strength = s; }
    void SetVelocity(float v) { velocity = v; }
    float Value() const { return value; }
};

}  // namespace com::quillon::games
