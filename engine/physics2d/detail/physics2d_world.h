#pragma once
#include <memory>

#include "engine/engine_module.h"

namespace engine {

namespace physics2d_detail {
class Box2DWorld;
}

// The engine module that owns the 2D world and steps it after the 3D world in each fixed
// step. Made on first use: `Engine::Current().Module<Physics2DWorld>()`.
class Physics2DWorld final : public EngineModule {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    void AfterFixedStep(float fixedDeltaTime) override;

    physics2d_detail::Box2DWorld& box2d() { return *box2d_; }

private:
    std::unique_ptr<physics2d_detail::Box2DWorld> box2d_;
};

}  // namespace engine
