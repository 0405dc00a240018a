/*
 * Fills one wheel piece from the controller's row with its number, by way of the shared
 * FillWheelPiece.
 */
#include "minigames/fortune_wheel/piece_object.h"

#include "engine/core/register_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace FortuneWheel {

ENGINE_COMPONENT_NAMED(PieceObject, "FortuneWheel.PieceObject");

void PieceObject::SetValues(int pieceNo) {
    // Not const, because filling may write a category icon back into the row.
    if (MiniGameController* controller = MiniGameController::ins())
        minigames::FillWheelPiece(*this, controller->PiecesOfWheel, controller->useCustomBackgrounds,
                                  controller->CustomBackgrounds, controller->categoryIcons, pieceNo);
}

}  // namespace FortuneWheel
