#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/avatar_mask.h"
#include "engine/core/ref.h"

namespace engine {

class Animator;

// How a graph's time moves on: with game time, real time, or only when evaluated.
enum class DirectorUpdateMode { DSPClock, GameTime, UnscaledGameTime, Manual };
enum class PlayableKind { Clip, Mixer, LayerMixer };

// Names an entry of the store; generation 0 names nothing.
struct PlayableHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const PlayableHandle&, const PlayableHandle&) = default;
};

// Slots whose handles go stale when their entry is removed, so old handles never find
// a newer entry.
template <class T> class SlotList {
public:
    PlayableHandle Add(T value) {
        std::uint32_t index;
        if (free_.empty()) {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        } else {
            index = free_.back();
            free_.pop_back();
        }
        Slot& slot = slots_[index];
        ++slot.generation;
        slot.alive = true;
        slot.value = std::move(value);
        return {index, slot.generation};
    }
    T* Find(PlayableHandle handle) {
        if (handle.generation == 0 || handle.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[handle.index];
        return slot.alive && slot.generation == handle.generation ? &slot.value : nullptr;
    }
    const T* Find(PlayableHandle handle) const { return const_cast<SlotList*>(this)->Find(handle); }
    void Remove(PlayableHandle handle) {
        if (!Find(handle)) return;
        slots_[handle.index].alive = false;
        slots_[handle.index].value = T{};
        free_.push_back(handle.index);
    }
    // Handles of the live entries, in slot order.
    std::vector<PlayableHandle> Live() const {
        std::vector<PlayableHandle> live;
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].alive) live.push_back({i, slots_[i].generation});
        return live;
    }

private:
    struct Slot {
        std::uint32_t generation = 0;
        bool alive = false;
        T value{};
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// The state of every animation graph of a run: graphs, their nodes and outputs.
class PlayableStore {
public:
    struct Graph {
        std::string name;
        bool playing = false;
        DirectorUpdateMode mode = DirectorUpdateMode::GameTime;
    };
    struct Input {
        PlayableHandle source;
        float weight = 0.0f;
        Ref<AvatarMask> mask;
        bool additive = false;
    };
    struct Node {
        PlayableHandle graph;
        PlayableKind kind = PlayableKind::Clip;
        double time = 0.0;
        double speed = 1.0;
        std::vector<Input> inputs;
        Ref<AnimationClip> clip;
        bool footIK = true;
    };
    struct Output {
        PlayableHandle graph;
        std::string name;
        Ref<Animator> target;
        PlayableHandle source;
        float weight = 1.0f;
        std::uint64_t order = 0;
    };

    // The running engine's store; Find makes none.
    static PlayableStore& Current();
    static PlayableStore* Find();

    SlotList<Graph> graphs;
    SlotList<Node> nodes;
    SlotList<Output> outputs;

    PlayableHandle CreateGraph(std::string name);
    void DestroyGraph(PlayableHandle graph);
    PlayableHandle CreateNode(PlayableHandle graph, PlayableKind kind, int inputCount);
    void DestroyNode(PlayableHandle node);
    PlayableHandle CreateOutput(PlayableHandle graph, std::string name, Animator* target);

    // Links `source`'s output to an input of `destination`; false, with an error logged,
    // when the nodes are not of one graph, the port is out of range or taken, the source
    // already feeds a node, or the link would close a loop.
    bool Connect(PlayableHandle source, PlayableHandle destination, int port, float weight);
    void Disconnect(PlayableHandle destination, int port);
    Node* InputNode(const Node& node, int port);

    // Moves playing graphs on by a frame of game or real time.
    void AdvanceFrame(float deltaTime, float unscaledDeltaTime);
    void Evaluate(PlayableHandle graph, double deltaTime);

    // The clips the newest playing output bound to the animator shows, heaviest first;
    // nothing when no playing graph drives it.
    std::optional<std::vector<AnimatorClipInfo>> ClipsDriving(const Animator& animator) const;

private:
    bool Feeds(PlayableHandle source) const;
    bool Reaches(PlayableHandle from, PlayableHandle target) const;
    void Advance(PlayableHandle node, double deltaTime, std::vector<PlayableHandle>& visited);
    void CollectClips(PlayableHandle node, float weight, std::vector<AnimatorClipInfo>& clips) const;

    std::uint64_t outputOrder_ = 0;
};

}  // namespace engine
