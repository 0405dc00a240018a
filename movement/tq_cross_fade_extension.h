#pragma once
#include "movement/tq_cross_fade_data.h"

namespace engine {
class Animator;
}

namespace com::quillon::games {

// Plays a cross-fade record on an animator, over a share of the state or over seconds.
class tqCrossFadeExtension {
public:
    static void CrossFade(engine::Animator& animator, const tqCrossFadeData& data);
    static void CrossFadeInFixedTime(engine::Animator& animator, const tqCrossFadeData& data);
};

}  // namespace com::quillon::games
