#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/engine_module.h"
#include "engine/render/shader.h"

namespace engine {

class Camera;
class ParticleSystem;
class TrailRenderer;

// Per-run rendering state: cameras and their render notifications, playing particle
// systems, trails, shaders and shader property ids, and the screen size.
class RenderSystem final : public EngineModule {
public:
    static RenderSystem& Current();

    Event<Camera&> preRender;
    Event<Camera&> postRender;

    void Track(Camera& camera);
    void Track(ParticleSystem& system);
    void Track(TrailRenderer& trail);
    // Enabled cameras in the order they were enabled.
    std::vector<Camera*> cameras() const;

    int screenWidth();
    int screenHeight();

    Shader* FindShader(const std::string& name);
    int PropertyToID(std::string_view name);
    std::string PropertyName(int id) const;

    void BeginFrame() override;
    void EndFrame() override;

private:
    void ReadScreen();

    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Ref<TrailRenderer>> trails_;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders_;
    std::map<std::string, int, std::less<>> propertyIds_;
    std::vector<std::string> propertyNames_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
