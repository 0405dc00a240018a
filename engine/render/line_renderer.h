#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A line through points, in world space or in the object's space.
class LineRenderer final : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor{1.0f};
    Color endColor{1.0f};
    bool useWorldSpace = true;
    bool loop = false;

    template <class F> void Fields(F& f) {
        Renderer::Fields(f);
        f("positions", positions_);
        f("startWidth", startWidth);
        f("endWidth", endWidth);
        f("widthMultiplier", widthMultiplier);
        f("startColor", startColor);
        f("endColor", endColor);
        f("useWorldSpace", useWorldSpace);
        f("loop", loop);
    }

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are refused with an error.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    Bounds bounds() const override;

private:
    bool InRange(int index, const char* call) const;

    std::vector<Vector3> positions_;
};

}  // namespace engine
