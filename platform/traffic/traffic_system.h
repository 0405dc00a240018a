#pragma once
#include <vector>

#include "engine/engine_module.h"
#include "engine/math/types.h"

namespace platform {

class TrafficAI;

// The traffic of the run: the ids handed to cars and the cars now driving, which each car
// reads to keep its gap to the one ahead.
class TrafficSystem final : public engine::EngineModule {
public:
    static TrafficSystem& Current();

    int NextId() { return ++lastId_; }
    void Add(TrafficAI& car);
    void Remove(TrafficAI& car);
    const std::vector<TrafficAI*>& cars() const { return cars_; }

    // Whether the main camera shows the point; false with no main camera.
    static bool Seen(const engine::Vector3& position);

private:
    int lastId_ = 0;
    std::vector<TrafficAI*> cars_;  // enabled cars; each leaves when disabled or destroyed
};

}  // namespace platform
