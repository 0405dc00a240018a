#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A label on a canvas.
class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;

    template <class F> void Fields(F& f) {
        Graphic::Fields(f);
        f("text", text);
        f("fontSize", fontSize);
    }
};

}  // namespace engine
