#pragma once
#include <string>

#include "combat/core/qor_reference.h"

namespace QORToolkit {

// A named number of an entity (strength, defence...): its base from the settings plus a
// run-time modifier that effects raise and lower.
class EntityStat {
public:
    bool foldOut = false;
    std::string statName;
    float statValue = 0.0f;
    QOR_TextReference textStatName;
    QOR_TextReference textStatValue;
    bool textShowing = false;
    bool onlyShowTextWhenSelected = false;
    float statIncreaseValue = 0.0f;

    template <class F> void Fields(F& f) {
        f("foldOut", foldOut);
        f("statName", statName);
        f("statValue", statValue);
        f("textStatName", textStatName);
        f("textStatValue", textStatValue);
        f("textShowing", textShowing);
        f("onlyShowTextWhenSelected", onlyShowTextWhenSelected);
    }

    float GetValue() const { return statValue + statIncreaseValue; }
    float SetValue(float Value) { return statIncreaseValue = Value; }
    void AdjustValue(float Amount) { statIncreaseValue += Amount; }
    void ResetValue() { statIncreaseValue = 0.0f; }
};

}  // namespace QORToolkit
