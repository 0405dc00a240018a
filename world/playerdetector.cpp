/*
 * Writes a log line when an object tagged "Player" enters this trigger; other objects are ignored
 * and no state changes.
 */
#include "world/playerdetector.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collider.h"

namespace world {

ENGINE_COMPONENT(Playerdetector);

void Playerdetector::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Player")) engine::Debug::Log("Here player");
}

}  // namespace world
