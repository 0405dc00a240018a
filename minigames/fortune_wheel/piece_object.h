#pragma once
#include "minigames/common/wheel_piece.h"
#include "minigames/fortune_wheel/mini_game_controller.h"

namespace FortuneWheel {

// One piece of the wheel, filled from its controller's row.
class PieceObject : public minigames::WheelPiece<MiniGameController::RewardEnum> {
public:
    // A category icon replaces the row's own icon here and in the row, so popups and the
    // header show it too.
    void SetValues(int pieceNo);
};

}  // namespace FortuneWheel
