#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class NavMeshAgent;
}

namespace world {

// An injured runner: 3 s after the scene starts it gets up and runs to a random point within
// `range`, then goes back to the runner pool.
class AIDriverNavigation : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Vector3 targetPoint{0.0f};
    bool isNpcReached = false;  // running to the target
    float range = 10.0f;
    float movementDuration = 2.0f;
    float timer = 0.0f;

    template <class F> void Fields(F& f) {
        f("range", range);
        f("movementDuration", movementDuration);
    }
    template <class M> static void Methods(M& m) {
        m("NpcMove", &AIDriverNavigation::NpcMove);
        m("GenerateRandomTarget", &AIDriverNavigation::GenerateRandomTarget);
    }

    void Start() override;
    void Update() override;

    void NpcMove();
    void GenerateRandomTarget();
};

}  // namespace world
