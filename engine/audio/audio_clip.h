#pragma once
#include "engine/core/asset.h"

namespace engine {

// A sound by name and length; headless, nothing is decoded.
class AudioClip final : public Asset {
public:
    float length = 0.0f;

    template <class F> void Fields(F& f) { f("length", length); }
};

}  // namespace engine
