#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_event.h"

namespace platform {

// Animates a user-interface object out: over `outroDuration` seconds of game time its
// canvas group fades to 0 and its scale goes to `outroScale` times its own. When the outro
// ends, `onOutroComplete` runs once. Enabling the object again shows it as it was.
class UIAnimator : public engine::Behaviour {
public:
    float outroDuration = 0.5f;
    float outroScale = 0.8f;
    engine::SceneEvent<> onOutroComplete;

    template <class F> void Fields(F& f) {
        f("outroDuration", outroDuration);
        f("outroScale", outroScale);
        f("onOutroComplete", onOutroComplete);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!(outroDuration >= 0.0f && outroDuration < 1e6f && outroScale >= 0.0f && outroScale < 1e6f))
                f.Fail("", "outroDuration and outroScale must be finite and zero or more");
    }
    template <class M> static void Methods(M& m) { m("PlayOutro", &UIAnimator::PlayOutro); }

    void Awake() override;
    void OnEnable() override;

    // Restarts the outro when one is running; its notice then comes once, at the new end.
    void PlayOutro();
    bool isPlaying() const { return playing_; }

private:
    engine::Routine Outro();
    void Show(float progress);

    engine::Vector3 scale_{1.0f};
    float alpha_ = 1.0f;
    bool playing_ = false;
    engine::Coroutine running_;
};

}  // namespace platform
