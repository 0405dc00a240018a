#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A texture on a canvas.
class RawImage final : public Graphic {
public:
    std::string texture;

    template <class F> void Fields(F& f) {
        Graphic::Fields(f);
        f("texture", texture);
    }
};

}  // namespace engine
