/*
 * Implements the graph handle on top of the PlayableStore, which keeps the nodes and outputs of
 * different graphs in shared lists. Calls look the graph up first; on a null or destroyed one,
 * setters do nothing and getters give a default. Create goes through Current, while the rest use
 * Find and so cope with there being no store.
 */
#include "engine/animation/playable_graph.h"

#include "engine/animation/playable.h"
#include "engine/debug.h"

namespace engine {

PlayableGraph PlayableGraph::Create(const std::string& name) {
    return PlayableGraph(PlayableStore::Current().CreateGraph(name));
}

PlayableStore::Graph* PlayableGraph::graph() const {
    PlayableStore* store = PlayableStore::Find();
    return store ? store->graphs.Find(handle_) : nullptr;
}

bool PlayableGraph::IsValid() const { return graph() != nullptr; }

void PlayableGraph::Destroy() {
    if (PlayableStore* store = PlayableStore::Find()) store->DestroyGraph(handle_);
}

void PlayableGraph::Play() {
    if (auto* g = graph()) g->playing = true;
}

void PlayableGraph::Stop() {
    if (auto* g = graph()) g->playing = false;
}

bool PlayableGraph::IsPlaying() const {
    const auto* g = graph();
    return g && g->playing;
}

void PlayableGraph::SetTimeUpdateMode(DirectorUpdateMode mode) {
    if (auto* g = graph()) g->mode = mode;
}

DirectorUpdateMode PlayableGraph::GetTimeUpdateMode() const {
    const auto* g = graph();
    // A dead graph reads as GameTime, just like a new one; IsValid tells them apart.
    return g ? g->mode : DirectorUpdateMode::GameTime;
}

// The playing flag is not consulted, so a stopped graph moves too; a step of 0 leaves node times
// as they are.
void PlayableGraph::Evaluate(float deltaTime) {
    if (graph()) PlayableStore::Find()->Evaluate(handle_, deltaTime);
}

const std::string& PlayableGraph::GetEditorName() const {
    // The result is a reference, so a dead graph needs a string that outlives the call.
    static const std::string none;
    const auto* g = graph();
    return g ? g->name : none;
}

int PlayableGraph::GetOutputCount() const {
    if (!graph()) return 0;
    int count = 0;
    const PlayableStore& store = *PlayableStore::Find();
    // The list holds the outputs of other graphs as well, so they are picked out by graph handle.
    for (PlayableHandle output : store.outputs.Live())
        if (store.outputs.Find(output)->graph == handle_) ++count;
    return count;
}

int PlayableGraph::GetPlayableCount() const {
    if (!graph()) return 0;
    int count = 0;
    const PlayableStore& store = *PlayableStore::Find();
    for (PlayableHandle node : store.nodes.Live())
        if (store.nodes.Find(node)->graph == handle_) ++count;
    return count;
}

bool PlayableGraph::Connect(const Playable& source, int sourceOutputPort, const Playable& destination,
                            int destinationInputPort) {
    if (sourceOutputPort != 0) {
        Debug::LogError("Playable connection failed: a playable has only output port 0");
        return false;
    }
    // This graph is checked first because a null graph and the graph of a null source both carry
    // handle 0/0 and would compare equal.
    if (!graph() || !(source.GetGraph() == *this)) {
        Debug::LogError("Playable connection failed: the source is not a playable of this graph");
        return false;
    }
    // The store checks the destination. The link starts at weight 0, so its clips stay unseen
    // until a weight is set.
    return PlayableStore::Find()->Connect(source.handle(), destination.handle(), destinationInputPort, 0.0f);
}

void PlayableGraph::Disconnect(const Playable& destination, int inputPort) {
    if (PlayableStore* store = PlayableStore::Find()) store->Disconnect(destination.handle(), inputPort);
}

}  // namespace engine
