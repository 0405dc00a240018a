#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "minigames/common/mini_game_shape.h"

namespace FortuneWheel {

// The profile bar: shows only the currencies the pieces can pay. It numbers Energy 2 and
// Life 3, the controller Life 2 and Energy 3: they are matched by name.
class UIProfileController : public engine::Behaviour {
public:
    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Life = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };
    using UIProfileElement = minigames::ProfileElement<RewardEnum>;

    std::vector<UIProfileElement> UIProfileElements;

    template <class F> void Fields(F& f) { f("UIProfileElements", UIProfileElements); }

    void Start() override { SetActiveElements(); }
    void SetActiveElements();
};

}  // namespace FortuneWheel

ENGINE_ENUM_NAMES(FortuneWheel::UIProfileController::RewardEnum, "None", "Gold", "Energy", "Life", "Gem1", "Gem2",
                  "Gem3", "Gem4", "Money");
