#pragma once
#include "engine/core/asset.h"

namespace engine {

// An image asset known by name and size. Headless, nothing is drawn.
class Texture : public Asset {
public:
    int width = 0;
    int height = 0;

    template <class F> void Fields(F& f) {
        f("width", width);
        f("height", height);
    }
};

}  // namespace engine
