#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace engine {
class Mesh;
}

namespace QORToolkit {

// Outlines the visible meshes of its object in a colour and a pixel width, on top of the
// rendered scene, by jump flooding from the object's silhouette: a fixed number of full-screen
// passes whatever the mesh. Before each camera renders it records its command list for that
// camera and attaches it, only when one of its meshes is in view; after the camera has rendered
// the list is detached again. The meshes are collected once, when it is made.
class QOR_OutlineGlowRenderer : public engine::Behaviour {
public:
    static constexpr const char* shaderName = "QOR/QOR_OutlineGlow";
    static constexpr engine::CameraEvent cameraEvent = engine::CameraEvent::AfterForwardAlpha;
    static constexpr bool useSeparableAxisMethod = true;
    static constexpr int SHADER_PASS_INTERIOR_STENCIL = 0;
    static constexpr int SHADER_PASS_SILHOUETTE_BUFFER_FILL = 1;
    static constexpr int SHADER_PASS_JFA_INIT = 2;
    static constexpr int SHADER_PASS_JFA_FLOOD = 3;
    static constexpr int SHADER_PASS_JFA_FLOOD_SINGLE_AXIS = 4;
    static constexpr int SHADER_PASS_JFA_OUTLINE = 5;

    // In gamma (display) space.
    engine::Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float outlinePixelWidth = 1.0f;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Shader> outlineShader;

    int silhouetteBufferID = 0;
    int nearestPointID = 0;
    int nearestPointPingPongID = 0;
    int outlineColorID = 0;
    int outlineWidthID = 0;
    int stepWidthID = 0;
    int axisWidthID = 0;
    std::unique_ptr<engine::CommandBuffer> cb;
    std::unique_ptr<engine::Material> outlineMat;
    engine::Ref<engine::Camera> bufferCam;

    template <class F> void Fields(F& f) {
        f("outlineColor", outlineColor);
        f("outlinePixelWidth", outlinePixelWidth);
        f("renderers", renderers);
        f("outlineShader", outlineShader);
    }

    void FindActiveMeshes();
    static engine::Mesh* MeshFromRenderer(engine::Renderer* Renderer);
    void ApplyCommandBuffer(engine::Camera& Camera);
    void RemoveCommandBuffer(engine::Camera& Camera);
    void CreateCommandBuffer(engine::Camera& Camera);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool SeenBy(const engine::Camera& Camera) const;
    void DrawAll(engine::CommandBuffer& Buffer, int Pass) const;

    engine::Event<engine::Camera&>::Token preRender_ = 0;
    engine::Event<engine::Camera&>::Token postRender_ = 0;
};

}  // namespace QORToolkit
