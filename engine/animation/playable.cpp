/*
 * Implements the node handle of an animation graph as lookups in the shared PlayableStore. Calls
 * find the node anew from its index and generation, so no pointer is held between them and a
 * removed node is simply not found. New links go through PlayableGraph::Connect, which checks them
 * before the store records them.
 */
#include "engine/animation/playable.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/debug.h"

namespace engine {

PlayableHandle Playable::Make(const PlayableGraph& graph, PlayableKind kind, int inputCount) {
    if (!graph.IsValid()) {
        Debug::LogError("Playable: cannot create a playable in a graph that is not valid");
        return {};
    }
    return PlayableStore::Current().CreateNode(graph.handle(), kind, inputCount);
}

PlayableStore::Node* Playable::node() const {
    PlayableStore* store = PlayableStore::Find();
    return store ? store->nodes.Find(handle_) : nullptr;
}

// A dead node gives null without a log; a bad port gives null with an error naming the calling
// method. The pointer holds only until the node's inputs are resized or the store's slots move.
PlayableStore::Input* Playable::input(int port, const char* call) const {
    PlayableStore::Node* n = node();
    if (!n) return nullptr;
    if (port < 0 || port >= static_cast<int>(n->inputs.size())) {
        Debug::LogError(fmt::format("Playable.{}: input port {} is out of range (the playable has {})", call, port,
                                    n->inputs.size()));
        return nullptr;
    }
    return &n->inputs[static_cast<std::size_t>(port)];
}

void Playable::Destroy() {
    if (PlayableStore* store = PlayableStore::Find()) store->DestroyNode(handle_);
}

PlayableGraph Playable::GetGraph() const {
    const auto* n = node();
    return n ? PlayableGraph(n->graph) : PlayableGraph();
}

double Playable::GetTime() const {
    const auto* n = node();
    return n ? n->time : 0.0;
}

void Playable::SetTime(double time) {
    if (auto* n = node()) n->time = time;
}

double Playable::GetSpeed() const {
    const auto* n = node();
    return n ? n->speed : 0.0;
}

void Playable::SetSpeed(double speed) {
    if (auto* n = node()) n->speed = speed;
}

int Playable::GetInputCount() const {
    const auto* n = node();
    return n ? static_cast<int>(n->inputs.size()) : 0;
}

// Shrinking drops the links of the removed ports but leaves their source nodes alive; new ports
// start with no source and weight 0.
void Playable::SetInputCount(int count) {
    if (auto* n = node()) n->inputs.resize(static_cast<std::size_t>(std::max(0, count)));
}

Playable Playable::GetInput(int port) const {
    const auto* in = input(port, "GetInput");
    // Destroying a node leaves its handle in the input it fed, so the source is looked up before
    // it is handed out.
    return in && PlayableStore::Find()->nodes.Find(in->source) ? Playable(in->source) : Playable();
}

float Playable::GetInputWeight(int port) const {
    const auto* in = input(port, "GetInputWeight");
    return in ? in->weight : 0.0f;
}

void Playable::SetInputWeight(int port, float weight) {
    if (auto* in = input(port, "SetInputWeight")) in->weight = weight;
}

bool Playable::ConnectInput(int port, const Playable& source, int sourceOutputPort, float weight) {
    if (!IsValid()) return false;
    PlayableGraph graph = GetGraph();
    if (!graph.Connect(source, sourceOutputPort, *this, port)) return false;
    // Connect makes the link at weight 0; the wanted weight is set only once that succeeds.
    SetInputWeight(port, weight);
    return true;
}

void Playable::DisconnectInput(int port) {
    if (input(port, "DisconnectInput")) PlayableStore::Find()->Disconnect(handle_, port);
}

int Playable::AddInput(const Playable& source, int sourceOutputPort, float weight) {
    if (!IsValid()) return -1;
    const int port = GetInputCount();
    // The port must exist before Connect checks its range. With two inputs the new port is 2 and
    // the count 3; a refused link takes the count back to 2.
    SetInputCount(port + 1);
    if (ConnectInput(port, source, sourceOutputPort, weight)) return port;
    SetInputCount(port);
    return -1;
}

}  // namespace engine
