/*
 * Looks up the body and renderer once at start, then tells the wind where its target is and passes
 * the push on to the body.
 */
#include "movement/tq_wind_force_target.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqWindForceTarget);

void tqWindForceTarget::Start() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    renderer_ = gameObject()->GetComponentInChildren<engine::Renderer>();
}

engine::Vector3 tqWindForceTarget::Position() const {
    switch (windStormApplyTarget) {
        case ForceTargetType::CenterOfMass:
            if (rigidbody_) return rigidbody_->worldCenterOfMass();
            break;
        case ForceTargetType::RendererBoundsCenter:
            if (renderer_) return renderer_->bounds().center;
            break;
        case ForceTargetType::Pivot: break;
    }
    // Also the fallback when the chosen body or renderer is missing.
    return transform()->position();
}

void tqWindForceTarget::WindStorm(const engine::Vector3& origin, const engine::Vector3& direction, float power) {
    // The force acts at `origin`, not at the body's centre, so it can turn the body too.
    if (rigidbody_) rigidbody_->AddForceAtPosition(direction * power, origin);
}

}  // namespace com::quillon::games
