#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "minigames/common/mini_game_shape.h"

namespace TreasureHunt {

// The profile bar: shows only the currencies the board's rows can pay.
class UIProfileController : public engine::Behaviour {
public:
    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Life = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };

    using UIProfileElement = minigames::ProfileElement<RewardEnum>;

    std::vector<UIProfileElement> UIProfileElements;

    template <class F> void Fields(F& f) { f("UIProfileElements", UIProfileElements); }

    void Start() override { SetActiveElements(); }
    // Matches rows to elements by category name, as the two enumerations number apart.
    void SetActiveElements();
};

}  // namespace TreasureHunt

ENGINE_ENUM_NAMES(TreasureHunt::UIProfileController::RewardEnum, "None", "Gold", "Energy", "Life", "Gem1", "Gem2",
                  "Gem3", "Gem4", "Money");
