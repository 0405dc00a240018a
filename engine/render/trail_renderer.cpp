/*
 * Keeps a time-ordered list of places an object passed. Record drops expired points and appends
 * new ones at the back, so index 0 is the oldest; the box grows over whatever points remain.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/math/vec.h"
#include "engine/render/render_system.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::OnEnable() { RenderSystem::Current().Track(*this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Record(double now) {
    // Expiry runs before the `emitting` test, so a trail that stopped emitting still fades out
    // point by point.
    std::erase_if(points_, [&](const Point& point) { return now - point.born > time; });
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || Vec::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    Bounds box(points_.front().position, Vector3(0.0f));
    for (const Point& point : points_) box.Encapsulate(point.position);
    return box;
}

}  // namespace engine
