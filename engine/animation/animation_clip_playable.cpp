/*
 * Makes clip nodes in a playable graph and reads or changes their settings, looking the node up
 * again on each call.
 */
#include "engine/animation/animation_clip_playable.h"

namespace engine {

AnimationClipPlayable AnimationClipPlayable::Create(const PlayableGraph& graph, AnimationClip* clip) {
    AnimationClipPlayable playable(Make(graph, PlayableKind::Clip, 0));
    // Without a node the clip is dropped and the playable is still returned.
    if (auto* n = playable.node()) n->clip = clip;
    return playable;
}

AnimationClip* AnimationClipPlayable::GetAnimationClip() const {
    const auto* n = node();
    return n ? n->clip.get() : nullptr;
}

bool AnimationClipPlayable::GetApplyFootIK() const {
    const auto* n = node();
    return n && n->footIK;
}

void AnimationClipPlayable::SetApplyFootIK(bool value) {
    if (auto* n = node()) n->footIK = value;
}

}  // namespace engine
