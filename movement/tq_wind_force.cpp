/*
 * Finds wind targets in a sphere and pushes them away from its centre, either once or in a
 * repeating coroutine. A search fills the target list and the push then reads it, so the search
 * has to come first. Multipliers change the public settings in place, and Restore brings back the
 * values remembered at Start.
 */
#include "movement/tq_wind_force.h"

#include <algorithm>

#include "engine/core/register_type.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace com::quillon::games {

using engine::Vec;
using engine::Vector3;

ENGINE_COMPONENT(tqWindForce);

void tqWindForce::Start() {
    force_ = force;
    maxForceTargets_ = maxForceTargets;
    // The length limits how many colliders one search can hold; a negative setting becomes 0.
    colliders_.assign(static_cast<std::size_t>(std::max(0, defaultForceTargetCount)), nullptr);
    if (onGroundVfx) onGroundVfx->SetActive(false);
    if (onAirVfx) onAirVfx->SetActive(false);
    started_ = true;
}

void tqWindForce::OnDisable() {
    // Before Start the remembered values are still 0, and restoring them would wipe the configured
    // ones.
    if (started_) StopWindForce();
}

void tqWindForce::Restore() {
    ResetForce();
    ResetMaxForceTargets();
}

void tqWindForce::SetMaxForceTargetsMultiplier(float multiplier) {
    // Drops the fraction: 10 × 0.25 gives 2. Repeated calls multiply the already changed value.
    maxForceTargets = static_cast<int>(static_cast<float>(maxForceTargets) * multiplier);
}

void tqWindForce::ShowEffect(bool fromGround) {
    if (engine::GameObject* effect = fromGround ? onGroundVfx.get() : onAirVfx.get()) effect->SetActive(true);
}

// Each target counts once however many of its colliders are in range; one without a body
// has nothing to push.
bool tqWindForce::FindWindStormTargets() {
    const int found = engine::Physics::OverlapSphereNonAlloc(transform()->position(), forceRadius, colliders_,
                                                             forceTargetLayerMaks.value);
    // The previous list stays in place here, so callers go by the return value.
    if (found == 0) return false;
    forceTargetList.clear();
    // The limit counts listed targets, not colliders.
    for (int i = 0; i < found && static_cast<int>(forceTargetList.size()) < maxForceTargets; ++i) {
        auto* target = colliders_[static_cast<std::size_t>(i)]->gameObject()->GetComponent<tqWindForceTarget>();
        if (!target || !target->rigidbody()) continue;
        const bool listed = std::any_of(forceTargetList.begin(), forceTargetList.end(),
                                        [target](const engine::Ref<tqWindForceTarget>& t) { return t.get() == target; });
        if (!listed) forceTargetList.emplace_back(target);
    }
    return !forceTargetList.empty();
}

void tqWindForce::ApplyForce() {
    const Vector3 centre = transform()->position();
    for (const engine::Ref<tqWindForceTarget>& target : forceTargetList) {
        if (!target) continue;
        Vector3 away = target->Position() - centre;
        away.y = 0.0f;
        // Straight above or below the centre no horizontal direction is left to normalize, so the
        // push becomes zero.
        away = Vec::SqrMagnitude(away) < 1e-10f ? Vector3(0.0f) : Vec::Normalize(away);
        target->WindStorm(centre, away, force);
    }
}

void tqWindForce::StartOneTimeForce(bool fromGround) {
    ShowEffect(fromGround);
    if (!usePhysicalForce || !FindWindStormTargets()) return;
    // Comes after the search and before the push: a changed target limit still counts for this
    // blast, a changed force does not.
    Restore();
    ApplyForce();
}

void tqWindForce::StartContinuousForce(bool fromGround) {
    ShowEffect(fromGround);
    if (!usePhysicalForce) return;
    Restore();
    // Keeps a second start from leaving two loops running.
    if (blowing_) StopCoroutine(continuous_);
    blowing_ = true;
    continuous_ = StartCoroutine(ContinuousForce());
}

engine::Routine tqWindForce::ContinuousForce() {
    co_await engine::NextFrame{};
    for (;;) {
        // Settings are read anew each round, so a multiplier set while the wind blows counts from
        // the next push.
        if (FindWindStormTargets()) ApplyForce();
        co_await engine::WaitForSeconds{continuousForceDelay};
    }
}

void tqWindForce::StopWindForce() {
    Restore();
    if (blowing_) StopCoroutine(continuous_);
    blowing_ = false;
}

}  // namespace com::quillon::games
