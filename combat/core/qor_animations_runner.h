#pragma once
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/behaviour.h"

namespace QORToolkit {

// Plays animation clips over an animator's own states; the animation runner part fills in
// the playing. Until then no clip starts.
class QOR_AnimationsRunner : public engine::Behaviour {
public:
    bool StartAnimation(engine::AnimationClip* Clip, float Delay, float Speed, const std::string& Mask,
                        bool InterruptCurrentAnimation, bool BlockRunnerOverrides, bool SkipBlending,
                        engine::AnimationClip* OverrideClip);
    void EndAnimation(engine::AnimationClip* Clip, float Delay);
};

}  // namespace QORToolkit
