#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class Rigidbody;
}

namespace world {

// A wreck: when it appears its parts fly apart from its centre at the next physics step; with `alive_bool` set the
// fire goes out 2 s later.
class ExplosionCar : public engine::Behaviour {
public:
    float explosionForce = 1000.0f;
    float explosionRadius = 10.0f;
    float upwardsModifier = 0.5f;
    engine::Ref<engine::GameObject> explosionEffect;
    bool hasExploded = false;
    std::vector<engine::Ref<engine::Rigidbody>> carParts;
    bool alive_bool = false;
    float TimeDissolveWait = 0.0f;
    float current = 0.0f;

    template <class F> void Fields(F& f) {
        f("explosionForce", explosionForce);
        f("explosionRadius", explosionRadius);
        f("upwardsModifier", upwardsModifier);
        f("explosionEffect", explosionEffect);
        f("alive_bool", alive_bool);
    }

    void OnEnable() override;
    void Update() override;

    void Explode();
    void CarReshape();

private:
    engine::Routine ExplodeWhenPartsAreLive();
    void SetPartColliders(bool on);
};

}  // namespace world
