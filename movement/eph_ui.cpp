/*
 * Writes sprites, colours and alpha to UI graphics in place, and treats a null target as nothing
 * to do.
 */
#include "movement/eph_ui.h"

namespace com::quillon::games {

void EPHUI::SetSprite(engine::Image* image, const std::string& sprite, std::optional<engine::Color> color,
                      std::optional<float> alpha) {
    if (!image) return;
    image->sprite = sprite;
    // The colour goes first because it carries its own alpha: a colour with alpha 1 and a given
    // alpha of 0.3 end at 0.3.
    if (color) SetColor(image, *color);
    if (alpha) SetAlpha(image, *alpha);
}

void EPHUI::ClearSprite(engine::Image* image) {
    if (image) image->sprite.clear();
}

void EPHUI::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic || graphic->color.a == alpha) return;
    graphic->color.a = alpha;
}

void EPHUI::SetColor(engine::Graphic* graphic, const engine::Color& color) {
    if (graphic) graphic->color = color;
}

}  // namespace com::quillon::games
