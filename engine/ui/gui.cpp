/*
 * Records texture draws in the current engine's GUI module instead of showing them. A null image
 * records nothing, and one without a positive width and height keeps the whole box.
 */
#include "engine/ui/gui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {

GUI& GUI::Current() { return Engine::Current().Module<GUI>(); }

void GUI::DrawTexture(const Rect& Position, Texture* Image) {
    if (!Image) return;
    Rect fitted = Position;
    if (Image->width > 0 && Image->height > 0) {
        // The smaller ratio wins, so neither side overflows the box; the spare space is then split
        // evenly on both sides.
        const float scale = std::min(Position.size.x / float(Image->width), Position.size.y / float(Image->height));
        fitted.size = Vector2(float(Image->width), float(Image->height)) * scale;
        fitted.position = Position.position + (Position.size - fitted.size) * 0.5f;
    }
    Current().textureDraws_.push_back({Image, fitted});
}

}  // namespace engine
