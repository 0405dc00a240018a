#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
}

namespace gameplay {

// Dresses the hero in the skin of the character chosen in the shop.
class PlayerCustomMesh : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> carRenderer;
    std::vector<std::string> carTextures;

    template <class F> void Fields(F& f) {
        f("carRenderer", carRenderer);
        f("carTextures", carTextures);
    }

    void Start() override;
};

}  // namespace gameplay
