/*
 * Runs the releases queued so far, leaving any queued meanwhile for the next EndFrame, then sweeps
 * the entity cache if asked.
 */
#include "combat/core/qor_utilities_state.h"

#include <utility>

#include "engine/core/fault.h"

namespace QORToolkit {

void QOR_UtilitiesState::EndFrame() {
    for (std::function<void()>& release : std::exchange(releases_, {}))
        engine::RunGuarded("release of a stopped toolkit routine", release);
    if (!sweepRequested_) return;
    sweepRequested_ = false;
    StaticQOREntities.SweepDead();
}

}  // namespace QORToolkit
