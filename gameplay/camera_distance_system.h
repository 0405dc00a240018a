#pragma once
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

namespace gameplay {

// Per-layer draw distances for whichever camera shows the hero or the vehicle now.
class CameraDistanceSystem : public engine::Behaviour {
public:
    // One per layer; 0 keeps the camera's own far distance for that layer.
    std::array<float, 32> distances{};
    engine::Ref<engine::Camera> mainCamera;

    template <class F> void Fields(F& f) {
        f("distances", distances);
        f("mainCamera", mainCamera);
    }

    void Start() override;
    void SetCamera(engine::Camera* Cam);

private:
    void Apply();
};

}  // namespace gameplay
