#pragma once
#include <cstdint>
#include <map>

#include "engine/core/behaviour.h"
#include "engine/scene/scene_event.h"

namespace world {

// The harbour's water for vehicles: the vehicle the hero rides falling in raises
// `OnVehicleInWater` once per fall (wired to the hub's water death), however many of its
// colliders splash in; it may raise it again once the vehicle has left the water.
class VehicleWaterTrigger : public engine::Behaviour {
public:
    engine::SceneEvent<> OnVehicleInWater;

    template <class F> void Fields(F& f) { f("OnVehicleInWater", OnVehicleInWater); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    std::map<std::uint64_t, int> inside_;  // vehicle -> its colliders in the water
};

}  // namespace world
