#pragma once
#include "engine/core/event.h"
#include "platform/third_person/third_person_controller.h"

namespace com::quillon::games {

// The add-on's health layer, first of its layers on the hero's character. The package's
// chain is closed, so the add-on's layers stack above its controller; every operation
// they override still resolves to the add-on's version, as on the hero they extend.
class tqHealthController : public third_person::ThirdPersonController {
public:
    // Raised with the new maximum after every change of it.
    engine::Event<int> onChangeMaxHealth;

    template <class F> void Fields(F& f) { ThirdPersonController::Fields(f); }

    void ChangeMaxHealth(int value) override;
};

}  // namespace com::quillon::games
