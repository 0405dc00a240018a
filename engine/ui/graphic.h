#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace engine {

class Canvas;

// Something a canvas shows: images and texts. Headless, it holds what would be drawn.
class Graphic : public Behaviour {
public:
    Color color{1.0f};
    // Whether pointer rays stop on this graphic.
    bool raycastTarget = true;

    template <class F> void Fields(F& f) {
        f("color", color);
        f("raycastTarget", raycastTarget);
    }

    // Fades the alpha the canvas multiplies this graphic by (not `color`) to `alpha` over
    // `duration` seconds of scaled time, or of real time with `ignoreTimeScale`; a duration
    // of 0 sets it at once. A new fade replaces the running one.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    float fadeAlpha() const { return fadeAlpha_; }
    void SetFadeAlpha(float alpha) { fadeAlpha_ = alpha; }

    Canvas* canvas() const;

private:
    float fadeAlpha_ = 1.0f;
};

}  // namespace engine
