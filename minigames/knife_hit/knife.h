#pragma once
#include "engine/core/behaviour.h"

namespace HitReward {

// The thrown knife: it rises until it touches an object under a piece, and sticks there.
class Knife : public engine::Behaviour {
public:
    float speed = 0.4f;  // rise per step of 0.02 s
    bool move = true;

    template <class F> void Fields(F& f) { f("speed", speed); }

    void HitTarget();
    engine::Routine MoveRoutine();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool stuck() const { return stuck_; }

private:
    bool stuck_ = false;
};

}  // namespace HitReward
