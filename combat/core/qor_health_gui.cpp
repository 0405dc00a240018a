/*
 * Drives a health bar and its trailing bar from the engine clock. UpdateGUI does nothing until
 * ToggleSliderGUI or the loaded settings mark the sliders as showing; either slider may be
 * missing.
 */
#include "combat/core/qor_health_gui.h"

#include <algorithm>

#include "engine/schedule/time.h"

namespace QORToolkit {

void HealthGUI::UpdateGUI(float CurrentHealth, float MaxHealth) {
    if (!sliderShowing) return;
    if (engine::Slider* bar = healthSlider.Get()) {
        bar->maxValue = MaxHealth;
        bar->SetValueWithoutNotify(CurrentHealth);
    }
    engine::Slider* trail = healthOverTimeSlider.Get();
    if (!trail) return;
    trail->maxValue = MaxHealth;
    const float shown = trail->value();
    // The flag stays set until the trail equals health, so a second drop during the slide does not
    // restart the delay.
    if (CurrentHealth < shown && !overTimeSliderUpdating) {
        overTimeSliderUpdatingElapsedTime = engine::Time::time;
        overTimeSliderUpdating = true;
    } else if (CurrentHealth == shown) {
        overTimeSliderUpdating = false;
    }
    if (engine::Time::time - overTimeSliderUpdatingElapsedTime <= healthOverTimeSliderUpdateDelay) return;
    // At 500 with a duration of 0.5 and a 0.02 s frame, the trail falls by 20 to 480.
    const float fallen = shown - shown / healthOverTimeSliderUpdateDuration * engine::Time::deltaTime;
    trail->SetValueWithoutNotify(std::max(CurrentHealth, fallen));
}

void HealthGUI::ToggleSliderGUI(bool Enabled) {
    const bool shown = Enabled || !onlyShowSliderWhenSelected;
    if (engine::Slider* bar = healthSlider.Get()) bar->gameObject()->SetActive(shown);
    if (engine::Slider* trail = healthOverTimeSlider.Get()) {
        trail->gameObject()->SetActive(shown);
        // From 0 the trail is below health, so the next update past the delay lifts it straight
        // there.
        if (shown) trail->SetValueWithoutNotify(0.0f);
    }
    sliderShowing = shown;
}

}  // namespace QORToolkit
