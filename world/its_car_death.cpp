/*
 * Polls the health each frame and, when it first reads 0, hands the car to its seat controller to
 * be destroyed; enabling the component arms the watch again.
 */
#include "world/its_car_death.h"

#include "combat/core/qor_state_manager.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "world/car_enter_exit.h"

namespace world {

ENGINE_COMPONENT(ITSCarDeath);

void ITSCarDeath::OnEnable() { Died = false; }

void ITSCarDeath::Update() {
    if (Died || !state || state->currentHealth() != 0.0f) return;
    Died = true;
    Death();
}

void ITSCarDeath::Death() {
    engine::Debug::Log("------i am here");
    if (state) state->currentHealth(0.0f);
    if (auto* seat = GetComponentInParent<CarEnterExit>(true)) seat->CarDeath();
}

}  // namespace world
