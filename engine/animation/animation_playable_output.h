#pragma once
#include <string>

#include "engine/animation/playable.h"

namespace engine {

class Animator;

// A graph's output into an animator: while its graph plays, the animator shows what the
// output's source plays.
class AnimationPlayableOutput {
public:
    AnimationPlayableOutput() = default;
    static AnimationPlayableOutput Create(const PlayableGraph& graph, const std::string& name, Animator* target);

    bool IsOutputValid() const { return output() != nullptr; }
    void SetSourcePlayable(const Playable& source, int port = 0);
    Playable GetSourcePlayable() const;
    Animator* GetTarget() const;
    void SetTarget(Animator* target);
    float GetWeight() const;
    void SetWeight(float weight);
    const std::string& GetName() const;

    friend bool operator==(const AnimationPlayableOutput&, const AnimationPlayableOutput&) = default;

private:
    explicit AnimationPlayableOutput(PlayableHandle handle) : handle_(handle) {}
    PlayableStore::Output* output() const;

    PlayableHandle handle_;
};

}  // namespace engine
