/*
 * Runs a timed fill that brackets a spell of slow motion. A click enters StartFilling, which locks
 * the button and records the start time; Update derives the fill from the time elapsed and hands
 * over to EndFilling, which frees the button and hides the ring. The filling flag ties them
 * together, and the timing runs even with no button, ring or hub.
 */
#include "gameplay/smooth_image_filler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/hub_access.h"

namespace gameplay {

namespace {

// The hub's toggle reads its state flipped: false turns slow motion on, true turns it off.
void ToggleSlowMotion(bool on) {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    hub->slowMoState = !on;
    hub->SlowMoToggle();
}

}  // namespace

ENGINE_COMPONENT(SmoothImageFiller);

void SmoothImageFiller::Start() {
    // A hub's filling time replaces the one set on this component.
    if (GameplayScript_Handler* hub = Hub()) fillingTime = hub->fillingTime;
    if (fillImage) fillImage->gameObject()->SetActive(false);
    if (fillButton) listener_ = fillButton->onClick.AddListener([this] { StartFilling(); });
}

void SmoothImageFiller::OnDestroy() {
    // The handler captures this object, so it must leave the button before the object goes.
    if (fillButton && listener_) fillButton->onClick.RemoveListener(listener_);
}

void SmoothImageFiller::StartFilling() {
    if (fillButton) fillButton->interactable = false;
    if (fillImage) {
        fillImage->gameObject()->SetActive(true);
        fillImage->SetFillAmount(0.0f);
    }
    filling = true;
    startTime = engine::Time::time;
    ToggleSlowMotion(true);
}

// A non-positive filling time fills at once rather than dividing by it.
void SmoothImageFiller::Update() {
    if (!filling) return;
    const float elapsed = engine::Time::time - startTime;
    const float amount = fillingTime > 0.0f ? std::clamp(elapsed / fillingTime, 0.0f, 1.0f) : 1.0f;
    if (fillImage) fillImage->SetFillAmount(amount);
    if (amount >= 1.0f) EndFilling();
}

void SmoothImageFiller::EndFilling() {
    filling = false;
    if (fillButton) fillButton->interactable = true;
    if (fillImage) fillImage->gameObject()->SetActive(false);
    ToggleSlowMotion(false);
}

}  // namespace gameplay
