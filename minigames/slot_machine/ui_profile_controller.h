#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "minigames/common/mini_game_shape.h"

namespace SlotMachine {

// The profile bar: shows only the currencies the slot types can pay.
class UIProfileController : public engine::Behaviour {
public:
    enum class RewardEnum {
        None = 0, Coin = 1, Diamond = 2, Energy = 3, Life = 4, Gem1 = 5, Gem2 = 6, Gem3 = 7, Gem4 = 8, Money = 9
    };

    using UIProfileElement = minigames::ProfileElement<RewardEnum>;

    std::vector<UIProfileElement> UIProfileElements;

    template <class F> void Fields(F& f) { f("UIProfileElements", UIProfileElements); }

    void Start() override { SetActiveElements(); }
    // Matches slot types to elements by category name.
    void SetActiveElements();
};

}  // namespace SlotMachine

ENGINE_ENUM_NAMES(SlotMachine::UIProfileController::RewardEnum, "None", "Coin", "Diamond", "Energy", "Life", "Gem1",
                  "Gem2", "Gem3", "Gem4", "Money");
