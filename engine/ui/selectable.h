#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// A control the player can use: buttons, toggles, sliders, input fields.
class Selectable : public Behaviour {
public:
    bool interactable = true;

    template <class F> void Fields(F& f) { f("interactable", interactable); }

    // Interactable itself and not locked by a canvas group above it.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
};

}  // namespace engine
