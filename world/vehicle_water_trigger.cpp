/*
 * Counts each vehicle's colliders in the water, so that only the first one in can raise the event,
 * and only for the vehicle being ridden.
 */
#include "world/vehicle_water_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics/collider.h"
#include "engine/trace.h"
#include "gameplay/gameplay_script_handler.h"
#include "world/car_enter_exit.h"

namespace world {

ENGINE_COMPONENT(VehicleWaterTrigger);

namespace {

engine::GameObject* VehicleOf(const engine::Collider& collider) {
    const CarEnterExit* seat = collider.GetComponentInParent<CarEnterExit>(true);
    return seat ? seat->gameObject() : nullptr;
}

// Index in the high half, generation in the low: index 2 with generation 5 gives 0x200000005.
std::uint64_t Key(const engine::GameObject& vehicle) {
    return (static_cast<std::uint64_t>(vehicle.id().index) << 32) | vehicle.id().generation;
}

}  // namespace

void VehicleWaterTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* vehicle = VehicleOf(other);
    // The count goes up before the riding check, so parked vehicles are counted too. The first
    // collider sees 0 and goes on; the second sees 1 and stops.
    if (!vehicle || inside_[Key(*vehicle)]++ > 0) return;
    const gameplay::GameplayScript_Handler* hub = gameplay::GameplayScript_Handler::instance.get();
    if (!hub || !hub->isRiding || hub->UsedAICar.get() != vehicle) return;
    engine::Trace::Emit(vehicle->name + " falls into the water");
    OnVehicleInWater.Invoke();
}

void VehicleWaterTrigger::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* vehicle = VehicleOf(other);
    if (!vehicle) return;
    const auto found = inside_.find(Key(*vehicle));
    // Erasing at zero lets the next fall start afresh.
    if (found != inside_.end() && --found->second <= 0) inside_.erase(found);
}

}  // namespace world
