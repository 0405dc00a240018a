#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class Text;
}

namespace gameplay {

// Cycles the lines of a loading screen once: the first at once, each next one 1.5 s later,
// typed in over a second.
class LoadingText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::vector<std::string> loadingStrings = std::vector<std::string>(5);
    float wait = 1.5f;
    int count = 0;

    template <class F> void Fields(F& f) {
        f("text", text);
        f("loadingStrings", loadingStrings);
        f("wait", wait);
        f("count", count);
    }

    void Start() override;

private:
    engine::Routine Cycle();
};

}  // namespace gameplay
