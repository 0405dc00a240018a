#pragma once
#include "engine/core/behaviour.h"

namespace platform {

// The car camera rig's stunt view: while enabled the rig holds the place it had when the
// view began, raised by `height`, and keeps the player's car in frame.
class C_Camera : public engine::Behaviour {
public:
    float height = 3.0f;

    template <class F> void Fields(F& f) { f("height", height); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vector3 anchor_{0.0f};
};

}  // namespace platform
