/*
 * Connects a playable graph to an animator through an output record in the PlayableStore. The
 * object holds only a handle, and each method finds the record again through output(), so a stale
 * handle gives defaults on reads and is ignored on writes.
 */
#include "engine/animation/animation_playable_output.h"

#include "engine/animation/animator.h"
#include "engine/debug.h"

namespace engine {

namespace {

// A plain view of a node handle as a playable.
class AnyPlayable final : public Playable {
public:
    explicit AnyPlayable(PlayableHandle handle) : Playable(handle) {}
};

}  // namespace

AnimationPlayableOutput AnimationPlayableOutput::Create(const PlayableGraph& graph, const std::string& name,
                                                        Animator* target) {
    if (!graph.IsValid()) {
        Debug::LogError("AnimationPlayableOutput: cannot create an output of a graph that is not valid");
        return {};
    }
    return AnimationPlayableOutput(PlayableStore::Current().CreateOutput(graph.handle(), name, target));
}

PlayableStore::Output* AnimationPlayableOutput::output() const {
    PlayableStore* store = PlayableStore::Find();
    // Uses Find, so asking about an output when no store exists gives null.
    return store ? store->outputs.Find(handle_) : nullptr;
}

void AnimationPlayableOutput::SetSourcePlayable(const Playable& source, int port) {
    auto* o = output();
    if (!o) return;
    // A source that is not valid passes at port 0, which lets a caller clear the connection; a
    // valid one must belong to the output's own graph.
    if (port != 0 || (source.IsValid() && !(source.GetGraph().handle() == o->graph))) {
        Debug::LogError(
            "AnimationPlayableOutput.SetSourcePlayable: the source is not port 0 of a playable of this graph");
        return;
    }
    o->source = source.handle();
}

Playable AnimationPlayableOutput::GetSourcePlayable() const {
    const auto* o = output();
    // A non-null output proves the store exists, so Find can be dereferenced here. The source node
    // may be gone already.
    if (!o || !PlayableStore::Find()->nodes.Find(o->source)) return Playable();
    return AnyPlayable(o->source);
}

Animator* AnimationPlayableOutput::GetTarget() const {
    const auto* o = output();
    return o ? o->target.get() : nullptr;
}

void AnimationPlayableOutput::SetTarget(Animator* target) {
    if (auto* o = output()) o->target = target;
}

float AnimationPlayableOutput::GetWeight() const {
    const auto* o = output();
    return o ? o->weight : 0.0f;
}

void AnimationPlayableOutput::SetWeight(float weight) {
    if (auto* o = output()) o->weight = weight;
}

const std::string& AnimationPlayableOutput::GetName() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const auto* o = output();
    return o ? o->name : none;
}

}  // namespace engine
