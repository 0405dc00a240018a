#pragma once
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "engine/math/types.h"
#include "engine/render/command_buffer.h"

namespace engine {

// Points in a camera's command lists, in the engine's numbering.
enum class CameraEvent {
    BeforeDepthTexture,
    AfterDepthTexture,
    BeforeDepthNormalsTexture,
    AfterDepthNormalsTexture,
    BeforeGBuffer,
    AfterGBuffer,
    BeforeLighting,
    AfterLighting,
    BeforeFinalPass,
    AfterFinalPass,
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeImageEffectsOpaque,
    AfterImageEffectsOpaque,
    BeforeSkybox,
    AfterSkybox,
    BeforeForwardAlpha,
    AfterForwardAlpha,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything
};

// A view into the scene over the screen size of the project settings ("screen" in
// project.json, 1920 by 1080 by default). Camera space has z forward: screen and
// viewport points carry their distance in front of the camera as z, negative behind it.
// Each frame ends with every enabled camera, by depth, "rendering": onPreRender, then
// onPostRender.
class Camera final : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height
    float depth = 0.0f;
    bool layerCullSpherical = false;
    // Per layer, the distance beyond which it is not drawn; 0 takes the far clip plane.
    std::array<float, 32> layerCullDistances{};

    template <class F> void Fields(F& f) {
        f("fieldOfView", fieldOfView);
        f("nearClipPlane", nearClipPlane);
        f("farClipPlane", farClipPlane);
        f("orthographic", orthographic);
        f("orthographicSize", orthographicSize);
        f("depth", depth);
        f("layerCullSpherical", layerCullSpherical);
        f("layerCullDistances", layerCullDistances);
    }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    static Event<Camera&>& onPreRender();
    static Event<Camera&>& onPostRender();

    int pixelWidth() const;
    int pixelHeight() const;
    int scaledPixelWidth() const { return pixelWidth(); }
    int scaledPixelHeight() const { return pixelHeight(); }
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point; z of the point is not used.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    void AddCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveCommandBuffers(CameraEvent event);
    void RemoveAllCommandBuffers() { buffers_.clear(); }
    // The live buffers at the event, in the order they were added.
    std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent event) const;
    int commandBufferCount() const;

    void OnEnable() override;

private:
    struct Attached {
        CameraEvent event;
        Ref<CommandBuffer> buffer;
    };
    Vector2 HalfExtentsAt(float distance) const;

    std::vector<Attached> buffers_;
};

}  // namespace engine
