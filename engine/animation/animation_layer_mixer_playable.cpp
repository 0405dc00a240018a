/*
 * Makes layer mixer nodes and keeps a mask and an additive flag on each input, so a layer index is
 * an input index. Setters do nothing when the input lookup gives null.
 */
#include "engine/animation/animation_layer_mixer_playable.h"

namespace engine {

AnimationLayerMixerPlayable AnimationLayerMixerPlayable::Create(const PlayableGraph& graph, int inputCount) {
    return AnimationLayerMixerPlayable(Make(graph, PlayableKind::LayerMixer, inputCount));
}

void AnimationLayerMixerPlayable::SetLayerMaskFromAvatarMask(int layerIndex, AvatarMask* mask) {
    if (auto* layer = input(layerIndex, "SetLayerMaskFromAvatarMask")) layer->mask = mask;
}

// Null means either a layer without a mask or no such layer.
AvatarMask* AnimationLayerMixerPlayable::GetLayerMask(int layerIndex) const {
    const auto* layer = input(layerIndex, "GetLayerMask");
    return layer ? layer->mask.get() : nullptr;
}

void AnimationLayerMixerPlayable::SetLayerAdditive(int layerIndex, bool value) {
    if (auto* layer = input(layerIndex, "SetLayerAdditive")) layer->additive = value;
}

bool AnimationLayerMixerPlayable::IsLayerAdditive(int layerIndex) const {
    const auto* layer = input(layerIndex, "IsLayerAdditive");
    // A layer that is not found reads as not additive.
    return layer && layer->additive;
}

}  // namespace engine
