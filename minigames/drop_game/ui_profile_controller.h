/*
 * Declares the drop game's profile bar, which sets its elements once on Start and again whenever
 * SetActiveElements is called.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "minigames/common/mini_game_shape.h"

namespace DropGame {

// The profile bar: shows only the currencies the slots can pay.
class UIProfileController : public engine::Behaviour {
public:
    // There is no Life here, so this bar has no value for a life reward.
    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Gem1 = 3, Gem2 = 4, Gem3 = 5, Gem4 = 6, Money = 7 };
    using UIProfileElement = minigames::ProfileElement<RewardEnum>;

    std::vector<UIProfileElement> UIProfileElements;

    template <class F> void Fields(F& f) { f("UIProfileElements", UIProfileElements); }

    void Start() override { SetActiveElements(); }
    void SetActiveElements();
};

}  // namespace DropGame

// The names follow the order of the enumerators from 0 up; a value added to one list needs its
// name at the same place in the other.
ENGINE_ENUM_NAMES(DropGame::UIProfileController::RewardEnum, "None", "Gold", "Energy", "Gem1", "Gem2", "Gem3", "Gem4",
                  "Money");
