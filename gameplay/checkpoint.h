#pragma once
#include <functional>

#include "engine/core/behaviour.h"

namespace gameplay {

// A trigger that tells the scene's checkpoint controller it was reached.
class Checkpoint : public engine::Behaviour {
public:
    std::function<void()> CheckpointActivated;

    template <class F> void Fields(F&) {}

    void OnTriggerEnter(engine::Collider&) override;
};

}  // namespace gameplay
