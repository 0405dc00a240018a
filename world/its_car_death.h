#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace QORToolkit {
class QOR_StateManager;
}

namespace world {

// The death watch of a car with combat health: once its health reads exactly 0 the car is
// destroyed, once per life. A car taken again from its pool has a new life.
class ITSCarDeath : public engine::Behaviour {
public:
    engine::Ref<QORToolkit::QOR_StateManager> state;
    bool Died = false;

    template <class F> void Fields(F& f) {
        f("state", state);
        f("Died", Died);
    }

    void OnEnable() override;
    void Update() override;

    void Death();
};

}  // namespace world
