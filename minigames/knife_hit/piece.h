#pragma once
#include "minigames/common/wheel_piece.h"
#include "minigames/knife_hit/mini_game_controller.h"

namespace HitReward {

// One piece of the wheel; a knife sticks in the objects under it.
class Piece : public minigames::WheelPiece<MiniGameController::RewardEnum> {
public:
    void SetValues(int pieceNo);
};

}  // namespace HitReward
