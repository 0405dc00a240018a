#pragma once
#include "engine/math/mathf.h"
#include "engine/math/types.h"

namespace engine {

// What a navigation mesh query found: the point, how far it is, and the area bit there.
struct NavMeshHit {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    float distance = Mathf::Infinity;
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
