#pragma once
#include <string>

#include "engine/animation/playable_store.h"

namespace engine {

class Playable;

// A handle to an animation graph: nodes, their links and outputs, as state. A graph's
// time moves only while it plays; destroying it ends every node and output it holds.
class PlayableGraph {
public:
    PlayableGraph() = default;
    static PlayableGraph Create(const std::string& name = "");

    bool IsValid() const;
    void Destroy();
    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetTimeUpdateMode(DirectorUpdateMode mode);
    DirectorUpdateMode GetTimeUpdateMode() const;
    // Moves the graph on by hand, whatever its update mode.
    void Evaluate(float deltaTime = 0.0f);
    const std::string& GetEditorName() const;
    int GetOutputCount() const;
    int GetPlayableCount() const;

    // Feeds `source`'s only output (port 0) into an input of `destination`.
    bool Connect(const Playable& source, int sourceOutputPort, const Playable& destination, int destinationInputPort);
    void Disconnect(const Playable& destination, int inputPort);

    PlayableHandle handle() const { return handle_; }
    friend bool operator==(const PlayableGraph&, const PlayableGraph&) = default;

private:
    explicit PlayableGraph(PlayableHandle handle) : handle_(handle) {}
    PlayableStore::Graph* graph() const;

    friend class Playable;
    PlayableHandle handle_;
};

}  // namespace engine
