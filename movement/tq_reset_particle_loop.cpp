/*
 * Gathers the particle systems under its object whenever it is enabled, and sets their loop flags
 * together on request.
 */
#include "movement/tq_reset_particle_loop.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqResetParticleLoop);

void tqResetParticleLoop::OnEnable() {
    // Without this, enabling a second time would list each system twice.
    systems_.clear();
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
        systems_.emplace_back(system);
}

void tqResetParticleLoop::ResetParticleLoop(bool loop) {
    for (const engine::Ref<engine::ParticleSystem>& system : systems_)
        if (system) system->loop = loop;
}

}  // namespace com::quillon::games
