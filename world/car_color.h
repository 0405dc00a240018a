#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class Renderer;
}

namespace world {

// Paints the car with one of its textures, drawn at random each time it appears.
class CarColor : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> carRenderer;
    std::vector<std::string> carTextures;

    template <class F> void Fields(F& f) {
        f("carRenderer", carRenderer);
        f("carTextures", carTextures);
    }

    void OnEnable() override;

    engine::Routine ChangeColor(int tColor);
};

}  // namespace world
