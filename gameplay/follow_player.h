#pragma once
#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// Trails the hero: stands where he stood `delay` seconds of game time earlier.
class FollowPlayer : public engine::Behaviour {
public:
    float delay = 1.0f;
    engine::Ref<engine::GameObject> target;

    template <class F> void Fields(F& f) {
        f("delay", delay);
        f("target", target);
    }

    void Update() override;

private:
    struct Sample {
        float time;
        engine::Vector3 position;
    };
    std::deque<Sample> trail_;  // the hero's positions of the last `delay` seconds, oldest first
};

}  // namespace gameplay
