#pragma once

namespace engine {

class Scene;

// A part of the engine that takes a share of each frame (input, physics, animation...).
// Modules are made on first use and live as long as their engine.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After every module's FixedStep: worlds that step after the others.
    virtual void AfterFixedStep(float /*fixedDeltaTime*/) {}
    virtual void AfterUpdate() {}
    virtual void EndFrame() {}
    virtual void SceneUnloading(Scene&) {}
};

}  // namespace engine
