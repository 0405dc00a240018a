#pragma once
#include "engine/animation/playable_graph.h"
#include "engine/animation/playable_store.h"

namespace engine {

// A handle to a node of an animation graph. A null or stale handle is not valid; its
// reads give zeros and its writes do nothing.
class Playable {
public:
    Playable() = default;

    bool IsValid() const { return node() != nullptr; }
    void Destroy();
    PlayableGraph GetGraph() const;

    double GetTime() const;
    void SetTime(double time);
    double GetSpeed() const;
    void SetSpeed(double speed);

    int GetInputCount() const;
    void SetInputCount(int count);
    Playable GetInput(int port) const;
    float GetInputWeight(int port) const;
    void SetInputWeight(int port, float weight);
    bool ConnectInput(int port, const Playable& source, int sourceOutputPort, float weight = 0.0f);
    void DisconnectInput(int port);
    // Adds an input port fed by `source`; its index, or -1 when the link fails.
    int AddInput(const Playable& source, int sourceOutputPort, float weight = 0.0f);

    PlayableHandle handle() const { return handle_; }
    friend bool operator==(const Playable&, const Playable&) = default;

protected:
    explicit Playable(PlayableHandle handle) : handle_(handle) {}
    static PlayableHandle Make(const PlayableGraph& graph, PlayableKind kind, int inputCount);
    PlayableStore::Node* node() const;
    PlayableStore::Input* input(int port, const char* call) const;

private:
    PlayableHandle handle_;
};

}  // namespace engine
