/*
 * Fades and shrinks an object with a coroutine that takes one step a frame, then sends the notice.
 * Awake stores the object's own scale and alpha, and Show works out each step from those stored
 * values, so restarting or enabling again never compounds the shrinking.
 */
#include "platform/ui_animation/ui_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"
#include "engine/ui/canvas_group.h"

namespace platform {

ENGINE_COMPONENT(UIAnimator);

void UIAnimator::Awake() {
    scale_ = transform()->localScale;
    if (const auto* group = GetComponent<engine::CanvasGroup>()) alpha_ = group->alpha;
}

void UIAnimator::OnEnable() {
    // An outro cut short by disabling never reaches the line that clears this flag.
    playing_ = false;
    Show(0.0f);
}

void UIAnimator::PlayOutro() {
    if (playing_) StopCoroutine(running_);
    playing_ = true;
    running_ = StartCoroutine(Outro());
}

engine::Routine UIAnimator::Outro() {
    // A duration of zero skips the loop, so nothing is divided by zero and the outro ends without
    // waiting a frame.
    for (float elapsed = 0.0f; elapsed < outroDuration; elapsed += engine::Time::deltaTime) {
        Show(elapsed / outroDuration);
        co_await engine::NextFrame{};
    }
    Show(1.0f);
    // Cleared before the notice, so a listener that calls PlayOutro starts a new run instead of
    // stopping the coroutine it is called from.
    playing_ = false;
    onOutroComplete.Invoke();
}

void UIAnimator::Show(float progress) {
    const float t = engine::Mathf::Clamp01(progress);
    transform()->localScale = scale_ * engine::Mathf::Lerp(1.0f, outroScale, t);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = alpha_ * (1.0f - t);
}

}  // namespace platform
