#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace com::quillon::games {

// The on-screen rope counter: "left/capacity" over a background shown while ropes are counted.
class tqGrapplingRopeUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::Text> amountText;

    template <class F> void Fields(F& f) {
        f("background", background);
        f("amountText", amountText);
    }

    bool isActivated = false;

    void Awake() override;
    void SetActive(bool active);
    void UpdateAmount(int currentAmount, int maxAmount);
};

}  // namespace com::quillon::games
