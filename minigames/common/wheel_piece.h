#pragma once
// The pieces of the two reward wheels (fortune wheel, knife hit), laid and filled the same way.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace minigames {

// An icon that stands for a category on every piece of it.
template <class E> struct CategoryIcon {
    E category = E::None;
    std::string rewardIcon;

    template <class F> void Fields(F& f) {
        f("category", category);
        f("rewardIcon", rewardIcon);
    }
};

// One piece of a wheel: what FillWheelPiece sets, in its game's numbering of categories.
template <class E> class WheelPiece : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;
    E rewardCategory = E::None;
    int index = 0;

    template <class F> void Fields(F& f) {
        f("backgroundImage", backgroundImage);
        f("rewardIcon", rewardIcon);
        f("rewardAmount", rewardAmount);
        f("rewardCategory", rewardCategory);
        f("index", index);
    }
};

// A copy of `prefab` under `parent` at its origin, named and turned as piece `i` of eight,
// 45 degrees from the one before.
engine::GameObject* AddWheelPiece(const engine::GameObject& prefab, engine::Transform* parent, std::size_t i);

// Lays one piece a row round `parent`, each filled from its row by its `SetValues`.
template <class Piece> void LayWheel(const engine::GameObject& prefab, engine::Transform* parent, std::size_t rows) {
    for (std::size_t i = 0; i < rows; ++i)
        if (auto* values = AddWheelPiece(prefab, parent, i)->template GetComponent<Piece>())
            values->SetValues(static_cast<int>(i));
}

// Fills piece `pieceNo` from its row: the row's colour and sprite, or white and the custom
// background; its category and amount. A category icon replaces the row's own icon on the
// piece and in the row, so popups and headers show it too.
template <class Piece, class Row, class E>
void FillWheelPiece(Piece& piece, std::vector<Row>& rows, bool useCustomBackgrounds,
                    const std::vector<std::string>& customBackgrounds, const std::vector<CategoryIcon<E>>& icons,
                    int pieceNo) {
    if (pieceNo < 0 || pieceNo >= static_cast<int>(rows.size())) return;
    Row& row = rows[static_cast<std::size_t>(pieceNo)];
    piece.index = pieceNo;
    if (piece.backgroundImage) {
        const bool custom = useCustomBackgrounds && pieceNo < static_cast<int>(customBackgrounds.size());
        piece.backgroundImage->color = custom ? engine::Color(1.0f) : row.backgroundColor;
        piece.backgroundImage->sprite =
            custom ? customBackgrounds[static_cast<std::size_t>(pieceNo)] : row.backgroundSprite;
    }
    piece.rewardCategory = row.rewardCategory;
    if (piece.rewardAmount) piece.rewardAmount->text = std::to_string(row.rewardAmount);
    for (const auto& icon : icons) {
        if (icon.category != row.rewardCategory) continue;
        if (piece.rewardIcon) piece.rewardIcon->sprite = icon.rewardIcon;
        row.rewardIcon = icon.rewardIcon;
    }
}

}  // namespace minigames
