#pragma once
#include "movement/eph_types.h"

namespace com::quillon::games {

// Settings of a sphere cast and its last result.
struct tqSphereRayCast {
    bool useCast = true;
    float castDistance = 2.0f;
    float castBackoff = 0.5f;
    engine::Vector3 castOffset{0.0f};
    float radius = 0.1f;
    tqCastInfo castInfo;

    template <class F> void Fields(F& f) {
        f("useCast", useCast);
        f("castDistance", castDistance);
        f("castBackoff", castBackoff);
        f("castOffset", castOffset);
        f("radius", radius);
    }
};

}  // namespace com::quillon::games
