#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

enum class BuiltinRenderTextureType { None, CameraTarget };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class GraphicsFormat { R8G8B8A8_UNorm, R8_UNorm, R16G16_SNorm };

// A render target: the camera's own, or a temporary one by property id.
struct RenderTargetIdentifier {
    BuiltinRenderTextureType builtin = BuiltinRenderTextureType::None;
    int nameID = 0;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType type) : builtin(type) {}
    RenderTargetIdentifier(int id) : nameID(id) {}
    friend bool operator==(const RenderTargetIdentifier&, const RenderTargetIdentifier&) = default;
};

enum class RenderCommandType {
    SetRenderTarget,
    ClearRenderTarget,
    DrawRenderer,
    GetTemporaryRT,
    ReleaseTemporaryRT,
    SetGlobalColor,
    SetGlobalFloat,
    SetGlobalVector,
    Blit
};

// One recorded command; only the fields its type uses are set.
struct RenderCommand {
    RenderCommandType type = RenderCommandType::SetRenderTarget;
    RenderTargetIdentifier source;
    RenderTargetIdentifier destination;  // also the target of SetRenderTarget
    int nameID = 0;                      // temporary target or global property
    Vector4 value{0.0f};                 // colours and vectors; x holds a float
    Ref<Renderer> renderer;
    Ref<Material> material;
    int submeshIndex = 0;
    int pass = -1;
    int width = 0;
    int height = 0;
    int depthBuffer = 0;
    int antiAliasing = 1;
    FilterMode filter = FilterMode::Point;
    GraphicsFormat format = GraphicsFormat::R8G8B8A8_UNorm;
    bool clearDepth = false;
    bool clearColor = false;
};

// A named list of rendering commands, recorded and kept as state; nothing runs them.
class CommandBuffer final : public Object {
public:
    std::string name;

    const std::vector<RenderCommand>& commands() const { return commands_; }
    int Count(RenderCommandType type) const;
    // Temporary targets got and not yet released.
    int heldTemporaryTargets() const;
    void Clear() { commands_.clear(); }

    void SetRenderTarget(RenderTargetIdentifier target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor);
    void DrawRenderer(Renderer* renderer, Material* material, int submeshIndex = 0, int shaderPass = -1);
    void GetTemporaryRT(int nameID, int width, int height, int depthBuffer = 0, FilterMode filter = FilterMode::Point,
                        GraphicsFormat format = GraphicsFormat::R8G8B8A8_UNorm, int antiAliasing = 1);
    void ReleaseTemporaryRT(int nameID);
    void SetGlobalColor(int nameID, const Color& value);
    void SetGlobalFloat(int nameID, float value);
    void SetGlobalVector(int nameID, const Vector4& value);
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, Material* material = nullptr,
              int pass = -1);

private:
    RenderCommand& Add(RenderCommandType type);

    std::vector<RenderCommand> commands_;
};

}  // namespace engine
