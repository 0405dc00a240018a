#pragma once
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace com::quillon::games {

// Small helpers for images and texts on a canvas.
class EPHUI {
public:
    // A sprite, with a colour and an alpha when given.
    static void SetSprite(engine::Image* image, const std::string& sprite,
                          std::optional<engine::Color> color = std::nullopt, std::optional<float> alpha = std::nullopt);
    static void ClearSprite(engine::Image* image);
    // Images, raw images and texts alike; the alpha only when it changes.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetColor(engine::Graphic* graphic, const engine::Color& color);
};

}  // namespace com::quillon::games
