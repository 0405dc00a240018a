/*
 * Records an outline as a command list and lends it to one camera at a time, driven by the
 * pre-render and post-render events it subscribes to while enabled. Before a render,
 * ApplyCommandBuffer tests visibility, has CreateCommandBuffer refill cb and attaches it;
 * afterwards RemoveCommandBuffer detaches it. bufferCam names the camera holding the list and is
 * null when none does. Awake has to run first, because recording relies on the property ids and
 * renderers it gathers.
 */
#include "combat/core/qor_outline_glow_renderer.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace QORToolkit {

namespace {

using engine::BuiltinRenderTextureType;
using engine::FilterMode;
using engine::GraphicsFormat;

// The project's anti-aliasing samples: none are set headless.
constexpr int kAntiAliasing = 1;

float GammaToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// A statically batched renderer is drawn once even if its mesh reports two sub-meshes; a renderer
// without a mesh yields zero draws.
int SubMeshCount(engine::Renderer& Renderer) {
    const engine::Mesh* mesh = QOR_OutlineGlowRenderer::MeshFromRenderer(&Renderer);
    if (!mesh) return 0;
    return Renderer.isPartOfStaticBatch ? 1 : mesh->subMeshCount();
}

}  // namespace

void QOR_OutlineGlowRenderer::Awake() {
    silhouetteBufferID = engine::Shader::PropertyToID("_SilhouetteBuffer");
    nearestPointID = engine::Shader::PropertyToID("_NearestPoint");
    nearestPointPingPongID = engine::Shader::PropertyToID("_NearestPointPingPong");
    outlineColorID = engine::Shader::PropertyToID("_OutlineColor");
    outlineWidthID = engine::Shader::PropertyToID("_OutlineWidth");
    stepWidthID = engine::Shader::PropertyToID("_StepWidth");
    axisWidthID = engine::Shader::PropertyToID("_AxisWidth");
    FindActiveMeshes();
}

void QOR_OutlineGlowRenderer::OnEnable() {
    // The handlers capture this, so the tokens are kept for OnDisable to unsubscribe them.
    preRender_ =
        engine::Camera::onPreRender().Subscribe([this](engine::Camera& camera) { ApplyCommandBuffer(camera); });
    postRender_ =
        engine::Camera::onPostRender().Subscribe([this](engine::Camera& camera) { RemoveCommandBuffer(camera); });
}

void QOR_OutlineGlowRenderer::OnDisable() {
    engine::Camera::onPreRender().Unsubscribe(preRender_);
    engine::Camera::onPostRender().Unsubscribe(postRender_);
}

// Skinned meshes first; a renderer counts when its own object is active, whatever its parents.
void QOR_OutlineGlowRenderer::FindActiveMeshes() {
    // A list loaded with the component's fields is dropped here, even when no mesh is found
    // afterwards.
    renderers.clear();
    const auto skinned = gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    const auto plain = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
    if (skinned.empty() && plain.empty()) {
        engine::Debug::LogError("No Active Meshes Found");
        return;
    }
    for (engine::Renderer* renderer : skinned)
        if (renderer->gameObject()->activeSelf()) renderers.emplace_back(renderer);
    for (engine::Renderer* renderer : plain)
        if (renderer->gameObject()->activeSelf()) renderers.emplace_back(renderer);
}

// Skinned renderers hold their mesh themselves, while plain ones get it from a MeshFilter beside
// them. Other renderer kinds, or a missing filter, give null.
engine::Mesh* QOR_OutlineGlowRenderer::MeshFromRenderer(engine::Renderer* Renderer) {
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(Renderer)) return skinned->sharedMesh.get();
    if (!dynamic_cast<engine::MeshRenderer*>(Renderer)) return nullptr;
    const auto* filter = Renderer->GetComponent<engine::MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

// One renderer whose bounds touch the frustum is enough. Bounds are looser than the mesh, so this
// may accept a mesh that is just off screen. References that have gone null are skipped.
bool QOR_OutlineGlowRenderer::SeenBy(const engine::Camera& Camera) const {
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(Camera);
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer && engine::GeometryUtility::TestPlanesAABB(planes, renderer->bounds())) return true;
    return false;
}

void QOR_OutlineGlowRenderer::ApplyCommandBuffer(engine::Camera& Camera) {
    if (bufferCam.get() == &Camera) return;
    // The list is about to be cleared and recorded again, so a camera still holding it must let go
    // first. Doing this before the visibility test also frees that camera when the new one sees
    // nothing.
    if (engine::Camera* other = bufferCam.get()) RemoveCommandBuffer(*other);
    if (!SeenBy(Camera)) return;
    CreateCommandBuffer(Camera);
    if (!cb) return;
    bufferCam = &Camera;
    Camera.AddCommandBuffer(cameraEvent, cb.get());
}

// Detaches from the camera in bufferCam, whichever camera is passed in, and so does nothing on a
// second call.
void QOR_OutlineGlowRenderer::RemoveCommandBuffer(engine::Camera&) {
    engine::Camera* carrier = bufferCam.get();
    if (!carrier) return;
    carrier->RemoveCommandBuffer(cameraEvent, cb.get());
    bufferCam = nullptr;
}

void QOR_OutlineGlowRenderer::DrawAll(engine::CommandBuffer& Buffer, int Pass) const {
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        const int subMeshes = SubMeshCount(*renderer);
        for (int subMesh = 0; subMesh < subMeshes; ++subMesh)
            Buffer.DrawRenderer(renderer.get(), outlineMat.get(), subMesh, Pass);
    }
}

// Widths below one pixel fade the outline instead of thinning it.
void QOR_OutlineGlowRenderer::CreateCommandBuffer(engine::Camera& Camera) {
    if (renderers.empty()) return;
    if (cb) {
        cb->Clear();
    } else {
        cb = std::make_unique<engine::CommandBuffer>();
        cb->name = "QOR_OutlineGlowRenderer: " + gameObject()->name;
    }
    // The material is built once and kept, so changing outlineShader after that has no effect. An
    // assigned shader takes precedence over the lookup by name.
    if (!outlineMat) {
        engine::Shader* shader = outlineShader ? outlineShader.get() : engine::Shader::Find(shaderName);
        outlineMat = std::make_unique<engine::Material>(*shader);
    }
    const float width = outlinePixelWidth;
    // cb is already cleared, so an invisible outline leaves an empty list instead of the previous
    // frame's commands.
    if (outlineColor.a <= 1.0f / 255.0f || width <= 0.0f) return;
    engine::CommandBuffer& buffer = *cb;
    buffer.SetRenderTarget(BuiltinRenderTextureType::CameraTarget);
    DrawAll(buffer, SHADER_PASS_INTERIOR_STENCIL);

    const int screenWidth = Camera.scaledPixelWidth();
    const int screenHeight = Camera.scaledPixelHeight();
    buffer.GetTemporaryRT(silhouetteBufferID, screenWidth, screenHeight, 0, FilterMode::Point, GraphicsFormat::R8_UNorm,
                          kAntiAliasing);
    buffer.SetRenderTarget(silhouetteBufferID);
    // Clears colour only, as the target was requested without depth; pixels outside the meshes
    // then read as zero.
    buffer.ClearRenderTarget(false, true, engine::Color(0.0f));
    DrawAll(buffer, SHADER_PASS_SILHOUETTE_BUFFER_FILL);

    // Alpha is not gamma-decoded, only scaled by the clamped width.
    buffer.SetGlobalColor(outlineColorID, engine::Color(GammaToLinear(outlineColor.r), GammaToLinear(outlineColor.g),
                                                        GammaToLinear(outlineColor.b),
                                                        outlineColor.a * engine::Mathf::Clamp(width, 0.0f, 1.0f)));
    buffer.SetGlobalFloat(outlineWidthID, engine::Mathf::Max(width, 1.0f));

    // Two targets are needed because each flood pass reads one while writing the other.
    for (const int target : {nearestPointID, nearestPointPingPongID})
        buffer.GetTemporaryRT(target, screenWidth, screenHeight, 0, FilterMode::Point, GraphicsFormat::R16G16_SNorm, 1);
    buffer.Blit(silhouetteBufferID, nearestPointID, outlineMat.get(), SHADER_PASS_JFA_INIT);

    // Picks enough halving steps to cover the width. For width 8, log2(9) is about 3.17, rounded
    // up to 4, so step runs 3, 2, 1, 0 with widths 8.5, 4.5, 2.5 and 1.5.
    const int steps = static_cast<int>(std::ceil(std::log2(width + 1.0f))) - 1;
    for (int step = steps; step >= 0; --step) {
        const float stepWidth = std::exp2(static_cast<float>(step)) + 0.5f;
        buffer.SetGlobalVector(axisWidthID, engine::Vector4(stepWidth, 0.0f, 0.0f, 0.0f));
        // Each step floods horizontally into the ping-pong target and vertically back, so the
        // result is in nearestPointID whatever the number of steps, and the final blit can read it
        // there.
        buffer.Blit(nearestPointID, nearestPointPingPongID, outlineMat.get(), SHADER_PASS_JFA_FLOOD_SINGLE_AXIS);
        buffer.SetGlobalVector(axisWidthID, engine::Vector4(0.0f, stepWidth, 0.0f, 0.0f));
        buffer.Blit(nearestPointPingPongID, nearestPointID, outlineMat.get(), SHADER_PASS_JFA_FLOOD_SINGLE_AXIS);
    }

    buffer.Blit(nearestPointID, BuiltinRenderTextureType::CameraTarget, outlineMat.get(), SHADER_PASS_JFA_OUTLINE);
    // Released only after the last blit has read them.
    for (const int target : {silhouetteBufferID, nearestPointID, nearestPointPingPongID})
        buffer.ReleaseTemporaryRT(target);
}

ENGINE_COMPONENT(QOR_OutlineGlowRenderer);

}  // namespace QORToolkit
