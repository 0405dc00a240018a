#pragma once
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

// What a layer plays: a state known by hashes of its names, with its time in loops.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // of "Layer.State"
    int shortNameHash = 0;  // of "State"
    int tagHash = 0;
    float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
    float length = 0.0f;          // seconds of the state's clip
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True for the state's short name or its "Layer.State" path.
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

// A clip that plays with a weight.
struct AnimatorClipInfo {
    Ref<AnimationClip> clip;
    float weight = 0.0f;
};

}  // namespace engine
