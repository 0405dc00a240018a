#pragma once
#include "engine/animation/playable.h"

namespace engine {

// A graph node that blends its inputs by their weights.
class AnimationMixerPlayable final : public Playable {
public:
    AnimationMixerPlayable() = default;
    static AnimationMixerPlayable Create(const PlayableGraph& graph, int inputCount = 0);

private:
    explicit AnimationMixerPlayable(PlayableHandle handle) : Playable(handle) {}
};

}  // namespace engine
