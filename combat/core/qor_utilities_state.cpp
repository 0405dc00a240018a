#include "combat/core/qor_utilities_state.h"

namespace QORToolkit {

void QOR_UtilitiesState::EndFrame() {
    if (!sweepRequested_) return;
    sweepRequested_ = false;
    StaticQOREntities.SweepDead();
}

}  // namespace QORToolkit
