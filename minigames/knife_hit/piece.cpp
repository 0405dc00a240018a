/*
 * Fills a wheel piece from the reward, background and icon lists of the controller; without a
 * controller instance the piece stays as it is.
 */
#include "minigames/knife_hit/piece.h"

#include "engine/core/register_type.h"

namespace HitReward {

ENGINE_COMPONENT_NAMED(Piece, "HitReward.Piece");

void Piece::SetValues(int pieceNo) {
    if (MiniGameController* controller = MiniGameController::ins())
        minigames::FillWheelPiece(*this, controller->Rewards, controller->useCustomBackgrounds,
                                  controller->CustomBackgrounds, controller->rewardCategoryIcons, pieceNo);
}

}  // namespace HitReward
