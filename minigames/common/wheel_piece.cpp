/*
 * Creates one wheel piece, named and turned by its index: index 2 gives "Piece 3" at 90 degrees.
 */
#include "minigames/common/wheel_piece.h"

#include <fmt/format.h>

#include "engine/core/object_api.h"

namespace minigames {

engine::GameObject* AddWheelPiece(const engine::GameObject& prefab, engine::Transform* parent, std::size_t i) {
    engine::GameObject* piece = engine::Instantiate(prefab, parent);
    piece->name = fmt::format("Piece {}", i + 1);
    piece->transform()->localPosition = engine::Vector3(0.0f);
    // Rotate adds to the present turn, so the copy's own rotation is cleared first.
    piece->transform()->localRotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    piece->transform()->Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), 45.0f * static_cast<float>(i), engine::Space::World);
    return piece;
}

}  // namespace minigames
