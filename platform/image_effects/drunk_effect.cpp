/*
 * Advances a phase through 0 to 1 and turns it into the sway offset; enabling restarts the cycle
 * and disabling recentres the picture.
 */
#include "platform/image_effects/drunk_effect.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/schedule/time.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(DrunkEffect);

void DrunkEffect::OnEnable() { phase_ = 0.0f; }

void DrunkEffect::OnDisable() { offset_ = engine::Vector2(0.0f); }

void DrunkEffect::Update() {
    phase_ = std::fmod(phase_ + speed * engine::Time::unscaledDeltaTime, 1.0f);
    const float angle = phase_ * 2.0f * engine::Mathf::PI;
    // The vertical part swings twice as fast and half as far, tracing a figure of eight; at phase
    // 0.25 the offset is (amplitude, 0).
    offset_ = engine::Vector2(std::sin(angle), std::sin(2.0f * angle) * 0.5f) * amplitude;
}

}  // namespace platform
