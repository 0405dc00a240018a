#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "movement/tq_grappling_rope.h"

namespace com::quillon::games {

// A rope pick-up: touched by the hero, it remembers the hero's rope; collecting it (wired in
// the scene) adds its ropes when they fit, else says the rope is full and stays.
class tqGrapplingRopeCollectable : public engine::Behaviour {
public:
    int amount = 1;
    engine::SceneEvent<> onCollected;
    engine::SceneEvent<> onReachedMaxAmount;
    engine::Ref<tqGrapplingRope> grapplingRope;

    template <class F> void Fields(F& f) {
        f("amount", amount);
        f("onCollected", onCollected);
        f("onReachedMaxAmount", onReachedMaxAmount);
        f("grapplingRope", grapplingRope);
    }

    template <class M> static void Methods(M& m) {
        m("CollectGrapplingRope", &tqGrapplingRopeCollectable::CollectGrapplingRope);
    }

    void OnTriggerEnter(engine::Collider& other) override;
    void CollectGrapplingRope();
};

}  // namespace com::quillon::games
