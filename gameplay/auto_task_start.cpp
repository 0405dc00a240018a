/*
 * Invokes the completion event on each trigger entry by an object tagged Player; nothing latches,
 * so walking in again invokes it again.
 */
#include "gameplay/auto_task_start.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collider.h"

namespace gameplay {

ENGINE_COMPONENT(AutoTaskStart);

void AutoTaskStart::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    engine::Debug::Log("is Triggers");
    On_Complete.Invoke();
}

}  // namespace gameplay
