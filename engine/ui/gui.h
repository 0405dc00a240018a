#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/engine_module.h"
#include "engine/ui/rect.h"

namespace engine {

class Texture;

// The interface-drawing pass that behaviours' OnGUI run in, once a frame after the late step.
// Headless, nothing is shown: each draw of the pass is recorded until the next pass begins.
// Rectangles here count from the screen's top-left corner, y growing downward.
class GUI final : public EngineModule {
public:
    struct TextureDraw {
        Ref<Texture> texture;
        Rect rect;
    };

    static GUI& Current();
    // Draws the image scaled to fit the rectangle with its aspect kept.
    static void DrawTexture(const Rect& Position, Texture* Image);

    const std::vector<TextureDraw>& textureDraws() const { return textureDraws_; }
    void BeginPass() { textureDraws_.clear(); }

private:
    std::vector<TextureDraw> textureDraws_;
};

}  // namespace engine
