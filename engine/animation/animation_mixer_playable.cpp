/*
 * Makes a mixer node in the graph with the requested number of inputs.
 */
#include "engine/animation/animation_mixer_playable.h"

namespace engine {

AnimationMixerPlayable AnimationMixerPlayable::Create(const PlayableGraph& graph, int inputCount) {
    return AnimationMixerPlayable(Make(graph, PlayableKind::Mixer, inputCount));
}

}  // namespace engine
