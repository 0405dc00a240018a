#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "minigames/fortune_wheel/mini_game_controller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace FortuneWheel {

// One piece of the wheel, filled from its controller's row.
class PieceObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;
    MiniGameController::RewardEnum rewardCategory = MiniGameController::RewardEnum::None;
    int index = 0;

    template <class F> void Fields(F& f) {
        f("backgroundImage", backgroundImage);
        f("rewardIcon", rewardIcon);
        f("rewardAmount", rewardAmount);
        f("rewardCategory", rewardCategory);
        f("index", index);
    }

    // A category icon replaces the row's own icon here and in the row, so popups and the
    // header show it too.
    void SetValues(int pieceNo);
};

}  // namespace FortuneWheel
