/*
 * Passes every trigger entry on to the callback, whichever collider it was; without a callback
 * only the log line is written.
 */
#include "gameplay/checkpoint.h"

#include "engine/core/register_type.h"
#include "engine/debug.h"

namespace gameplay {

ENGINE_COMPONENT(Checkpoint);

void Checkpoint::OnTriggerEnter(engine::Collider&) {
    engine::Debug::Log("Activate");
    if (CheckpointActivated) CheckpointActivated();
}

}  // namespace gameplay
