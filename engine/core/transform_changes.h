#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Transform;

// Which transforms moved since a listener last looked. A transform counts as moved when its
// local position, rotation or scale is written, when it changes parent, when an ancestor
// moves, and when it is destroyed; each listener takes its own list, so scenery that never
// moves costs a listener nothing. Writing the value a field already has is no move.
// Engine-wide, as object identity is.
class TransformChanges {
public:
    static constexpr int kMaxListeners = 32;

    // A new listener that sees every move from now on; -1 when all are taken.
    static int Listen();
    static void StopListening(int listener);
    // The transforms moved since the last take, each once, into `into` (a destroyed one reads
    // as null); the listener's list then reuses its storage, so a steady stream of moves
    // allocates nothing.
    static void Take(int listener, std::vector<ObjectId>& into);
    // Counts a move of the transform and everything under it.
    static void Moved(Transform& transform);
    // A transform going away counts as moved for whoever has not yet been told.
    static void Gone(Transform& transform);

private:
    struct State {
        std::uint32_t open = 0;
        std::vector<ObjectId> lists[kMaxListeners];
    };
    static State& state();
    static void List(Transform& transform, std::uint32_t listeners);
};

// A listener slot held for an owner's life. When every slot is taken it cannot tell what
// moved, and says so: its owner then treats everything as moved.
class TransformChangeListener {
public:
    TransformChangeListener() : listener_(TransformChanges::Listen()) {}
    ~TransformChangeListener() { TransformChanges::StopListening(listener_); }
    TransformChangeListener(const TransformChangeListener&) = delete;
    TransformChangeListener& operator=(const TransformChangeListener&) = delete;

    // Valid until the next take.
    const std::vector<ObjectId>& Take() {
        TransformChanges::Take(listener_, taken_);
        return taken_;
    }
    bool blind() const { return listener_ < 0; }

private:
    int listener_;
    std::vector<ObjectId> taken_;
};

}  // namespace engine
