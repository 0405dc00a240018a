/*
 * Converts points between world, viewport and screen space, builds rays through them, and keeps
 * the command buffers attached to a camera. Screen calls go through viewport space, and both world
 * conversions size the view with HalfExtentsAt, which makes them inverses in front of the camera.
 * The camera list, the screen size and the render events belong to RenderSystem::Current().
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/render/render_system.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Camera);

Camera* Camera::main() {
    // With several tagged cameras, the order of this list decides which one wins.
    for (Camera* camera : allCameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderSystem::Current().cameras(); }

Event<Camera&>& Camera::onPreRender() { return RenderSystem::Current().preRender; }

Event<Camera&>& Camera::onPostRender() { return RenderSystem::Current().postRender; }

void Camera::OnEnable() { RenderSystem::Current().Track(*this); }

int Camera::pixelWidth() const { return RenderSystem::Current().screenWidth(); }

int Camera::pixelHeight() const { return RenderSystem::Current().screenHeight(); }

// Both sides become floats before the division; as integers, 1920 / 1080 would give 1.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// Half the view's width and height at a distance in front of the camera.
Vector2 Camera::HalfExtentsAt(float distance) const {
    // An orthographic view has the same size at every distance. A perspective one grows with it:
    // 90 degrees at distance 2 gives 2 * tan(45 degrees) = 2.
    const float h = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {h * aspect(), h};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    // Takes away the camera's position, then undoes its rotation. The transform's scale plays no
    // part.
    const Vector3 local = Quat::Rotate(Quat::Inverse(transform()->rotation()), position - transform()->position());
    // On the camera's own plane a perspective point has no place; it is nudged ahead.
    const float distance = orthographic || local.z != 0.0f ? local.z : 1e-7f;
    const Vector2 half = HalfExtentsAt(distance);
    // The view's edges lie at plus and minus half, which map to 1 and 0. The z returned is
    // local.z, not the nudged distance, so its sign still tells front from behind. Behind a
    // perspective camera the half extents are negative and mirror x and y, so look at z before
    // using them.
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    // In a perspective view z = 0 makes both extents zero, and every point lands on the camera
    // itself; callers must supply a distance.
    const Vector2 half = HalfExtentsAt(position.z);
    // Undoes the viewport mapping: x = 0.75 with a half width of 4 gives (1.5 - 1) * 4 = 2.
    const Vector3 local((position.x * 2.0f - 1.0f) * half.x, (position.y * 2.0f - 1.0f) * half.y, position.z);
    return transform()->position() + Quat::Rotate(transform()->rotation(), local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    return {position.x / static_cast<float>(pixelWidth()), position.y / static_cast<float>(pixelHeight()), position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    return {position.x * static_cast<float>(pixelWidth()), position.y * static_cast<float>(pixelHeight()), position.z};
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The near plane replaces the caller's z, which may be 0 and would then give no direction in a
    // perspective view.
    const Vector3 origin = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane));
    if (orthographic) return Ray(origin, transform()->forward());
    // The camera, the near-plane point and whatever is seen through it lie on one line, so this
    // difference points along the view.
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

// ---------------------------------------------------------------- command lists

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    // Duplicates are not filtered: a buffer added twice at an event is listed twice, and one
    // RemoveCommandBuffer call takes out both entries.
    if (buffer) buffers_.push_back({event, buffer});
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    std::erase_if(buffers_, [&](const Attached& a) { return a.event == event && a.buffer.get() == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    std::erase_if(buffers_, [event](const Attached& a) { return a.event == event; });
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent event) const {
    std::vector<CommandBuffer*> found;
    // Entries whose buffer has been destroyed stay in buffers_ but test false, so they are skipped
    // here and in commandBufferCount.
    for (const Attached& attached : buffers_)
        if (attached.event == event && attached.buffer) found.push_back(attached.buffer.get());
    return found;
}

int Camera::commandBufferCount() const {
    return static_cast<int>(
        std::count_if(buffers_.begin(), buffers_.end(), [](const Attached& a) { return static_cast<bool>(a.buffer); }));
}

}  // namespace engine
