/*
 * Declares a component that remembers its child particle systems and exposes one named method to
 * switch their looping.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace com::quillon::games {

// Switches the looping of its child particle systems together.
class tqResetParticleLoop : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}
    template <class M> static void Methods(M& m) {
        m("ResetParticleLoop", &tqResetParticleLoop::ResetParticleLoop);
    }

    void OnEnable() override;
    void ResetParticleLoop(bool loop);

private:
    // Filled only by OnEnable, so children added later are left out until the next enable.
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
};

}  // namespace com::quillon::games
