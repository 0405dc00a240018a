#include "minigames/fortune_wheel/piece_object.h"

#include "engine/core/register_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace FortuneWheel {

ENGINE_COMPONENT_NAMED(PieceObject, "FortuneWheel.PieceObject");

void PieceObject::SetValues(int pieceNo) {
    MiniGameController* controller = MiniGameController::ins();
    if (!controller || pieceNo < 0 || pieceNo >= static_cast<int>(controller->PiecesOfWheel.size())) return;
    index = pieceNo;
    auto& piece = controller->PiecesOfWheel[static_cast<std::size_t>(pieceNo)];
    if (backgroundImage) {
        const bool custom = controller->useCustomBackgrounds &&
                            pieceNo < static_cast<int>(controller->CustomBackgrounds.size());
        backgroundImage->color = custom ? engine::Color(1.0f) : piece.backgroundColor;
        backgroundImage->sprite =
            custom ? controller->CustomBackgrounds[static_cast<std::size_t>(pieceNo)] : piece.backgroundSprite;
    }
    rewardCategory = piece.rewardCategory;
    if (rewardAmount) rewardAmount->text = std::to_string(piece.rewardAmount);
    for (const auto& icon : controller->categoryIcons) {
        if (icon.category != piece.rewardCategory) continue;
        if (rewardIcon) rewardIcon->sprite = icon.rewardIcon;
        piece.rewardIcon = icon.rewardIcon;
    }
}

}  // namespace FortuneWheel
