#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace shell {

// Shows the weapons object while it is enabled, with its canvas drawn over the screen.
class OnEnableDisable : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Guns;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> SelectionCamera;

    template <class F> void Fields(F& f) {
        f("Guns", Guns);
        f("canvas", canvas);
        f("SelectionCamera", SelectionCamera);
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace shell
