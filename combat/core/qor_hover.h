#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// Keeps an entity hovering above the ground; the effect components fill in the hovering.
class QOR_Hover : public engine::Behaviour {
public:
    float hoverDistance = 0.0f;

    template <class F> void Fields(F& f) { f("hoverDistance", hoverDistance); }
};

}  // namespace QORToolkit
