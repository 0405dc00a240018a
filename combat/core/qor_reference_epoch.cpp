/*
 * Reads the scene-change counter from the module of the current engine.
 */
#include "combat/core/qor_reference_epoch.h"

#include "engine/engine.h"

namespace QORToolkit {

std::uint64_t QOR_ReferenceEpoch::Current() { return engine::Engine::Current().Module<QOR_ReferenceEpoch>().epoch_; }

}  // namespace QORToolkit
