#pragma once
#include "engine/animation/avatar_mask.h"
#include "engine/animation/playable.h"

namespace engine {

// A graph node whose inputs are layers, each optionally limited to a body mask and
// optionally added on top of the layers below.
class AnimationLayerMixerPlayable final : public Playable {
public:
    AnimationLayerMixerPlayable() = default;
    static AnimationLayerMixerPlayable Create(const PlayableGraph& graph, int inputCount = 0);

    void SetLayerMaskFromAvatarMask(int layerIndex, AvatarMask* mask);
    AvatarMask* GetLayerMask(int layerIndex) const;
    void SetLayerAdditive(int layerIndex, bool value);
    bool IsLayerAdditive(int layerIndex) const;

private:
    explicit AnimationLayerMixerPlayable(PlayableHandle handle) : Playable(handle) {}
};

}  // namespace engine
