#pragma once

namespace engine {

// A spring: force per metre, damping per metre per second, and the rest point as a share
// of the travel (0 stretched out, 1 pressed in).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;

    template <class F> void Fields(F& f) {
        f("spring", spring);
        f("damper", damper);
        f("targetPosition", targetPosition);
    }
};

}  // namespace engine
