#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
}

namespace world {

// Gives the car one random colour, bright enough to read, when it is made.
class CarColorMesh : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> carRenderer;

    template <class F> void Fields(F& f) { f("carRenderer", carRenderer); }

    void Awake() override;
};

}  // namespace world
