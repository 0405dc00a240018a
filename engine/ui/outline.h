#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace engine {

// An outline drawn around the graphic of its object.
class Outline : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    template <class F> void Fields(F& f) {
        f("effectColor", effectColor);
        f("effectDistance", effectDistance);
        f("useGraphicAlpha", useGraphicAlpha);
    }
};

}  // namespace engine
