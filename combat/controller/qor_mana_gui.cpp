/*
 * Shows one mana value on a bar and in a text. Each toggle records whether its display is visible,
 * and the update skips a display whose flag is off. Both flags start false, so the toggles must
 * run before an update shows anything.
 */
#include "combat/controller/qor_mana_gui.h"

#include <cmath>

#include <fmt/format.h>

namespace QORToolkit {

void ManaGUI::ToggleSliderGUI(bool Enabled) {
    const bool shown = !onlyShowSliderWhenSelected || Enabled;
    if (engine::Slider* slider = manaSlider.Get()) slider->gameObject()->SetActive(shown);
    sliderShowing = shown;
}

void ManaGUI::ToggleTextGUI(bool Enabled) {
    const bool shown = !onlyShowTextWhenSelected || Enabled;
    if (engine::Text* text = manaText.Get()) text->gameObject()->SetActive(shown);
    textShowing = shown;
}

// The maximum goes first, so a bar never clips the value to its previous maximum.
void ManaGUI::UpdateGUI(float CurrentMana, float MaxMana) {
    engine::Text* text = manaText.Get();
    // Truncating first makes 49.7 read 49 instead of rounding to 50. Adding zero turns the
    // negative zero left by -0.4 into a plain 0.
    if (text && textShowing) text->text = fmt::format("{:.0f}/{}", std::trunc(CurrentMana) + 0.0f, MaxMana);
    engine::Slider* slider = manaSlider.Get();
    if (!slider || !sliderShowing) return;
    slider->maxValue = MaxMana;
    slider->SetValue(CurrentMana);
}

}  // namespace QORToolkit
