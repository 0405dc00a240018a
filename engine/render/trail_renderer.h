#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A trail of the points its object passed, each kept for `time` seconds. While emitting,
// a point is added at the end of a frame in which the object moved `minVertexDistance`.
class TrailRenderer final : public Renderer {
public:
    float time = 5.0f;
    bool emitting = true;
    float minVertexDistance = 0.1f;

    template <class F> void Fields(F& f) {
        Renderer::Fields(f);
        f("time", time);
        f("emitting", emitting);
        f("minVertexDistance", minVertexDistance);
    }

    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    void OnEnable() override;
    // The render module's end-of-frame step: drops old points, adds the object's place.
    void Record(double now);

    Bounds bounds() const override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
