#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

// A call by name at a time in a clip, with the argument the receiving method takes.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;

    template <class F> void Fields(F& f) {
        f("time", time);
        f("functionName", functionName);
        f("intParameter", intParameter);
        f("floatParameter", floatParameter);
        f("stringParameter", stringParameter);
    }
};

// A clip by name and length; headless, it carries no curves.
class AnimationClip final : public Asset {
public:
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;

    template <class F> void Fields(F& f) {
        f("length", length);
        f("loop", loop);
        f("events", events);
    }
};

}  // namespace engine
