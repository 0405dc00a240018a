#pragma once
#include <memory>

#include "engine/engine_module.h"

namespace engine {

namespace physics_detail {
class BulletWorld;
}

// The engine module that owns the physics world and steps it in each fixed step. Made on
// first use: `Engine::Current().Module<PhysicsWorld>()`.
class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float fixedDeltaTime) override;

    physics_detail::BulletWorld& bullet() { return *bullet_; }

private:
    std::unique_ptr<physics_detail::BulletWorld> bullet_;
};

}  // namespace engine
