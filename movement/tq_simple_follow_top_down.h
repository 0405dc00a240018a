#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "movement/eph_types.h"

namespace com::quillon::games {

// A top-down follow camera: above its target at the current height, zoomed by the axis.
class tqSimpleFollowTopDown : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    FloatMinMax height{10.0f, 300.0f, 10.0f};
    std::string cameraZoomInput = "Mouse ScrollWheel";
    float zoomSpeed = 100.0f;

    template <class F> void Fields(F& f) {
        f("target", target);
        f("height", height);
        f("cameraZoomInput", cameraZoomInput);
        f("zoomSpeed", zoomSpeed);
    }

    void Update() override;
};

}  // namespace com::quillon::games
