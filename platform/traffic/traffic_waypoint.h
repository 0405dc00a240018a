#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/traffic/traffic_light.h"

namespace platform {

// A point of a route. Cars stop before it while its light is not green. A junction point,
// shared by routes, is held by one car at a time: the others wait before it.
class TrafficWaypoint : public engine::Behaviour {
public:
    engine::Ref<TrafficLight> light;
    bool junction = false;

    template <class F> void Fields(F& f) {
        f("light", light);
        f("junction", junction);
    }

    // Holds the point for the car `id`; false when another car holds it.
    bool Reserve(int id);
    void Release(int id);
    int reservedBy() const { return reservedBy_; }

private:
    int reservedBy_ = 0;  // 0: free
};

}  // namespace platform
