#pragma once
#include "engine/core/asset.h"

namespace engine {

// A body mask for an animation layer, known by name.
class AvatarMask final : public Asset {
public:
    template <class F> void Fields(F&) {}
};

}  // namespace engine
