#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// A dropped collectable: the hero's touch pays once and it goes back to its pool 2 s later;
// untouched, it goes back after 8 s.
class CollectableDisable : public engine::Behaviour {
public:
    static constexpr float kUntouched = 8.0f;
    static constexpr float kAfterPickUp = 2.0f;

    engine::Ref<engine::GameObject> fxCollect;
    engine::Ref<engine::GameObject> fxtrigger;

    template <class F> void Fields(F& f) {
        f("fxCollect", fxCollect);
        f("fxtrigger", fxtrigger);
    }
    template <class M> static void Methods(M& m) {
        m("DisableCollectable", &CollectableDisable::DisableCollectable);
    }

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void DisableCollectable();

private:
    bool paid_ = false;  // this hand-out has paid
};

}  // namespace gameplay
