/*
 * Keeps a line's points behind index checks and derives its world box from them. A bad index is
 * logged and leaves the points untouched.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/debug.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

// A negative count is taken as zero; shrinking drops points from the end.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

bool LineRenderer::InRange(int index, const char* call) const {
    if (index >= 0 && index < positionCount()) return true;
    Debug::LogError(fmt::format("LineRenderer.{} on '{}': index {} is out of bounds (the line has {} points)", call,
                                gameObject()->name, index, positionCount()));
    return false;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (InRange(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // A refused read gives the origin, which a real point may also hold.
    return InRange(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : Vector3(0.0f);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    auto world = [this](const Vector3& point) { return useWorldSpace ? point : transform()->TransformPoint(point); };
    // Starts as a zero-size box on the first point, so the origin is not drawn in. Line widths add
    // nothing to the box.
    Bounds box(world(positions_.front()), Vector3(0.0f));
    for (const Vector3& point : positions_) box.Encapsulate(world(point));
    return box;
}

}  // namespace engine
