#pragma once
#include "engine/core/behaviour.h"
#include "gameplay/vehicle_entry_sensor.h"

namespace world {

// On the walking hero: stepping into a vehicle's entry sensor makes that vehicle the hub's
// `UsedAICar` and shows its enter button; stepping out clears both. Only while enabled, so a
// mission or the small hero can switch vehicle entry off.
class PlayerActionTrigger : public engine::Behaviour, public gameplay::VehicleEntrySensor {
public:
    void SetSensing(bool on) override { enabled = on; }
    template <class F> void Fields(F&) {}

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace world
