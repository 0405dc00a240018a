#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace world {

// The flight panel's attitude display: which body it shows.
class GyroscopeViewController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> TargetPlayer;

    template <class F> void Fields(F& f) { f("TargetPlayer", TargetPlayer); }
};

}  // namespace world
