#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "minigames/knife_hit/mini_game_controller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace HitReward {

// One piece of the wheel; a knife sticks in the objects under it.
class Piece : public engine::Behaviour {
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

    void SetValues(int pieceNo);
};

}  // namespace HitReward
