#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// Switches an entity's movement components off while enabled; the movement-component disabler fills in the switching.
class QOR_DisableMovementComponents : public engine::Behaviour {
public:
    bool haltRigidbody = false;
    bool haltNavAgent = false;
    bool disableCharacterController = false;
    bool blockQORAINavigation = false;

    template <class F> void Fields(F& f) {
        f("haltRigidbody", haltRigidbody);
        f("haltNavAgent", haltNavAgent);
        f("disableCharacterController", disableCharacterController);
        f("blockQORAINavigation", blockQORAINavigation);
    }
};

}  // namespace QORToolkit
