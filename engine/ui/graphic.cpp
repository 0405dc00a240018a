/*
 * Fades a graphic's alpha over time. CrossFadeAlpha hands the graphic to an engine module, which
 * keeps at most one entry per graphic and, after each Update, writes the interpolated alpha back
 * through SetFadeAlpha. An entry goes when its time is up or its graphic no longer exists.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Runs the cross-fades of graphics, once per frame after Update.
class CrossFades final : public EngineModule {
public:
    void Start(Graphic& graphic, float to, float duration, bool unscaled) {
        // Two entries for one graphic would both write its alpha every frame. The new fade starts
        // from the alpha reached so far, so replacing one midway causes no jump.
        Stop(graphic);
        fades_.push_back({Ref<Graphic>(&graphic), graphic.fadeAlpha(), to, duration, 0.0f, unscaled});
    }
    void Stop(const Graphic& graphic) {
        std::erase_if(fades_, [&](const Fade& fade) { return fade.target.id() == graphic.id(); });
    }
    void AfterUpdate() override {
        std::erase_if(fades_, [](Fade& fade) { return Advance(fade); });
    }

private:
    struct Fade {
        Ref<Graphic> target;
        float from;
        float to;
        float duration;
        float elapsed;
        bool unscaled;
    };
    // True when the fade is over.
    static bool Advance(Fade& fade) {
        Graphic* graphic = fade.target.get();
        if (!graphic) return true;
        fade.elapsed += fade.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        // A small tolerance keeps a fade from slipping a frame on rounding of the sum.
        const float t = fade.elapsed + 1e-5f >= fade.duration ? 1.0f : fade.elapsed / fade.duration;
        graphic->SetFadeAlpha(Mathf::Lerp(fade.from, fade.to, t));
        return t >= 1.0f;
    }
    std::vector<Fade> fades_;
};

}  // namespace

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    auto& fades = Engine::Current().Module<CrossFades>();
    if (duration <= 0.0f) {
        // A fade left running would overwrite this alpha at the next AfterUpdate.
        fades.Stop(*this);
        fadeAlpha_ = alpha;
        return;
    }
    fades.Start(*this, alpha, duration, ignoreTimeScale);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
