/*
 * Raises a traffic car's addBrake flag when a tagged collider enters the trigger and lowers it
 * when one leaves; the car itself applies the brakes.
 */
#include "world/instant_brake_for_tys.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collider.h"
#include "world/m_ts_simple_car.h"

namespace world {

ENGINE_COMPONENT(InstantBrakeForTYS);

namespace {

// Entry and exit share this test, so scenery without either tag can neither set nor release the
// brake.
bool BrakesFor(const engine::Collider& other) {
    return other.gameObject()->CompareTag("Player") || other.gameObject()->CompareTag("TrafficCar");
}

}  // namespace

void InstantBrakeForTYS::OnTriggerEnter(engine::Collider& other) {
    if (!BrakesFor(other)) return;
    if (enabled) engine::Debug::Log("-------------------detect player");
    if (mts) mts->addBrake = true;
}

void InstantBrakeForTYS::OnTriggerExit(engine::Collider& other) {
    if (BrakesFor(other) && mts) mts->addBrake = false;
}

}  // namespace world
