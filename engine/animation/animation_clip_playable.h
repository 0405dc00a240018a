/*
 * Declares a typed view of a clip node, which Create makes and the other methods look up through
 * the base class.
 */
#pragma once
#include "engine/animation/animation_clip.h"
#include "engine/animation/playable.h"

namespace engine {

// A graph node that plays one clip.
class AnimationClipPlayable final : public Playable {
public:
    AnimationClipPlayable() = default;
    static AnimationClipPlayable Create(const PlayableGraph& graph, AnimationClip* clip);

    AnimationClip* GetAnimationClip() const;
    bool GetApplyFootIK() const;
    void SetApplyFootIK(bool value);

private:
    // Private, so outside code cannot wrap a handle of another kind.
    explicit AnimationClipPlayable(PlayableHandle handle) : Playable(handle) {}
};

}  // namespace engine
