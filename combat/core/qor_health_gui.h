#pragma once
#include "combat/core/qor_reference.h"

namespace QORToolkit {

// A health bar with an optional trailing bar that follows health down after a delay.
class HealthGUI {
public:
    QOR_SliderReference healthSlider;
    QOR_SliderReference healthOverTimeSlider;
    float healthOverTimeSliderUpdateDelay = 0.7f;
    float healthOverTimeSliderUpdateDuration = 0.5f;
    bool sliderShowing = false;
    bool onlyShowSliderWhenSelected = false;
    QOR_TextReference healthText;
    bool textShowing = false;
    bool onlyShowTextWhenSelected = false;
    float overTimeSliderUpdatingElapsedTime = 0.0f;
    bool overTimeSliderUpdating = false;

    template <class F> void Fields(F& f) {
        f("healthSlider", healthSlider);
        f("healthOverTimeSlider", healthOverTimeSlider);
        f("healthOverTimeSliderUpdateDelay", healthOverTimeSliderUpdateDelay);
        f("healthOverTimeSliderUpdateDuration", healthOverTimeSliderUpdateDuration);
        f("sliderShowing", sliderShowing);
        f("onlyShowSliderWhenSelected", onlyShowSliderWhenSelected);
        f("healthText", healthText);
        f("textShowing", textShowing);
        f("onlyShowTextWhenSelected", onlyShowTextWhenSelected);
    }

    // The main bar shows health at once; after each new drop the trailing bar holds for the
    // delay, then falls toward it at a rate proportional to its own value.
    void UpdateGUI(float CurrentHealth, float MaxHealth);
    // Bars that show only while selected follow `Enabled`; the others always show.
    void ToggleSliderGUI(bool Enabled);
    void ToggleTextGUI(bool Enabled) { textShowing = Enabled; }
};

}  // namespace QORToolkit
