#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace FortuneWheel {

// The pointer: it ticks while a piece's edge pin ("PinPoint") passes it and shows that
// piece in the header.
class Stopper : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace FortuneWheel
