#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// Fades, locks and lets touches through a whole branch of a canvas.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one have no effect on its branch.
    bool ignoreParentGroups = false;

    template <class F> void Fields(F& f) {
        f("alpha", alpha);
        f("interactable", interactable);
        f("blocksRaycasts", blocksRaycasts);
        f("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace engine
