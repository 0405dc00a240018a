#pragma once
#include "combat/core/qor_reference.h"

namespace QORToolkit {

// One mana display of a character: a bar and a text, each shown always or only while the
// character is selected.
class ManaGUI {
public:
    QOR_SliderReference manaSlider;
    bool sliderShowing = false;
    bool onlyShowSliderWhenSelected = false;
    QOR_TextReference manaText;
    bool textShowing = false;
    bool onlyShowTextWhenSelected = false;

    template <class F> void Fields(F& f) {
        f("manaSlider", manaSlider);
        f("sliderShowing", sliderShowing);
        f("onlyShowSliderWhenSelected", onlyShowSliderWhenSelected);
        f("manaText", manaText);
        f("textShowing", textShowing);
        f("onlyShowTextWhenSelected", onlyShowTextWhenSelected);
    }

    // Displays that show only while selected follow `Enabled`; the others always show.
    void ToggleSliderGUI(bool Enabled);
    void ToggleTextGUI(bool Enabled);
    // The text reads the whole part of the mana, "/", then the maximum as it is.
    void UpdateGUI(float CurrentMana, float MaxMana);
};

}  // namespace QORToolkit
