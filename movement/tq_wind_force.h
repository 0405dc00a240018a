/*
 * Declares the wind's editable settings, the methods that events can call by name, and the state
 * behind them. The public settings are also the working values: multipliers overwrite them, while
 * private copies taken at Start allow the way back. One running coroutine at most is tracked.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/schedule/routine.h"
#include "movement/tq_wind_force_target.h"

namespace engine {
class Collider;
}

namespace com::quillon::games {

// A blast of wind around its object: it shows a ground or air effect and pushes the wind
// targets in range away horizontally, once or every `continuousForceDelay` seconds. Driven by
// editor-wired events; disabling it stops the wind.
class tqWindForce : public engine::Behaviour {
public:
    bool usePhysicalForce = true;
    float forceRadius = 2.0f;
    // Counts distinct targets, while `defaultForceTargetCount` limits the colliders one search can
    // hold. As a target may have several colliders, that number needs to be the larger one.
    int maxForceTargets = 10;
    // Full strength for each target in range, whatever its distance.
    float force = 300.0f;
    float continuousForceDelay = 1.0f;
    engine::LayerMask forceTargetLayerMaks{1};
    int defaultForceTargetCount = 20;
    engine::Ref<engine::GameObject> onGroundVfx;
    engine::Ref<engine::GameObject> onAirVfx;

    template <class F> void Fields(F& f) {
        f("usePhysicalForce", usePhysicalForce);
        f("forceRadius", forceRadius);
        f("maxForceTargets", maxForceTargets);
        f("force", force);
        f("continuousForceDelay", continuousForceDelay);
        f("forceTargetLayerMaks", forceTargetLayerMaks);
        f("defaultForceTargetCount", defaultForceTargetCount);
        f("onGroundVfx", onGroundVfx);
        f("onAirVfx", onAirVfx);
    }

    // Makes these methods reachable by name; a renamed method needs its string kept for scenes
    // that already use it.
    template <class M> static void Methods(M& m) {
        m("StartOneTimeForce", &tqWindForce::StartOneTimeForce);
        m("StartContinuousForce", &tqWindForce::StartContinuousForce);
        m("StopWindForce", &tqWindForce::StopWindForce);
        m("SetForceMultiplier", &tqWindForce::SetForceMultiplier);
        m("ResetForce", &tqWindForce::ResetForce);
        m("SetMaxForceTargetsMultiplier", &tqWindForce::SetMaxForceTargetsMultiplier);
        m("ResetMaxForceTargets", &tqWindForce::ResetMaxForceTargets);
    }

    // Result of the last search that found any collider.
    std::vector<engine::Ref<tqWindForceTarget>> forceTargetList;

    void Start() override;
    void OnDisable() override;

    void StartOneTimeForce(bool fromGround);
    void StartContinuousForce(bool fromGround);
    void StopWindForce();
    // Builds on the current value: two calls with 2 give four times the force until a reset.
    void SetForceMultiplier(float multiplier) { force *= multiplier; }
    void ResetForce() { force = force_; }
    void SetMaxForceTargetsMultiplier(float multiplier);
    void ResetMaxForceTargets() { maxForceTargets = maxForceTargets_; }
    bool FindWindStormTargets();
    void ApplyForce();

private:
    engine::Routine ContinuousForce();
    void ShowEffect(bool fromGround);
    void Restore();

    // Search buffer, sized once in Start; later changes to `defaultForceTargetCount` do not resize
    // it.
    std::vector<engine::Collider*> colliders_;
    // Copies taken in Start, valid only once `started_` is true.
    float force_ = 0.0f;
    int maxForceTargets_ = 0;
    engine::Coroutine continuous_;
    // Tells whether `continuous_` holds a loop that has to be stopped.
    bool blowing_ = false;
    bool started_ = false;
};

}  // namespace com::quillon::games
