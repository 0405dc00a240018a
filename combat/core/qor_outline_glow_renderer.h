#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace QORToolkit {

// Draws an outline around an object while enabled; the outline renderer fills in the drawing.
class QOR_OutlineGlowRenderer : public engine::Behaviour {
public:
    engine::Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};

    template <class F> void Fields(F& f) { f("outlineColor", outlineColor); }
};

}  // namespace QORToolkit
