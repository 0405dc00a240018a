#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace gameplay {

// Dresses a street character at random: each body part gets any one of the textures.
class PlayerChangeClothes : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> mat;
    std::vector<std::string> playerTextures;

    template <class F> void Fields(F& f) {
        f("mat", mat);
        f("playerTextures", playerTextures);
    }

    void Awake() override;
};

}  // namespace gameplay
