#pragma once
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "platform/third_person/health_controller.h"

namespace third_person {

// A character: health, an animator and the ragdoll it may be thrown into.
class Character : public HealthController {
public:
    // Set while the ragdoll owns the body.
    bool ragdolled = false;

    // Raised with the hit that asks for the ragdoll.
    engine::Event<const Damage&> onActiveRagdoll;

    template <class F> void Fields(F& f) { HealthController::Fields(f); }

    engine::Animator* animator() const { return animator_.get(); }
    bool isInitialized() const { return initialized_; }

    // Scene start of the character; the layers above extend it.
    virtual void Init();
    void TakeDamage(Damage damage) override;
    // Raises the active-ragdoll event with the hit.
    void ActiveRagdoll(const Damage& damage);

protected:
    engine::Ref<engine::Animator> animator_;
    bool initialized_ = false;
};

}  // namespace third_person
