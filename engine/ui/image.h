#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A sprite on a canvas, optionally filled only in part (bars, rings, cooldowns).
class Image final : public Graphic {
public:
    std::string sprite;

    template <class F> void Fields(F& f) {
        Graphic::Fields(f);
        f("sprite", sprite);
        f("fillAmount", fillAmount_);
        fillAmount_ = Clamp(fillAmount_);
    }

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp(amount); }

private:
    static float Clamp(float amount);
    float fillAmount_ = 1.0f;
};

}  // namespace engine
