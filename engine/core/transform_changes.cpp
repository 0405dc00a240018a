/*
 * Tracks moved transforms through up to 32 listener slots, each of them one bit in the open mask
 * and in a transform's listedFor_. A move adds the transform's id to the list of each open
 * listener whose bit it does not carry yet. Take hands that list over and clears the bit, so the
 * next move lists the transform again.
 */
#include "engine/core/transform_changes.h"

#include <bit>

#include "engine/core/transform.h"

namespace engine {

TransformChanges::State& TransformChanges::state() {
    static State s;
    return s;
}

int TransformChanges::Listen() {
    State& s = state();
    for (int listener = 0; listener < kMaxListeners; ++listener) {
        const auto bit = std::uint32_t{1} << listener;
        if (s.open & bit) continue;
        s.open |= bit;
        s.lists[listener].clear();
        return listener;
    }
    return -1;
}

void TransformChanges::StopListening(int listener) {
    if (listener < 0 || listener >= kMaxListeners) return;
    std::vector<ObjectId> left;
    // Must come before the slot is freed: a bit left set would hide that transform's moves from
    // the next listener given this slot.
    Take(listener, left);  // unmarks the transforms still listed for it
    state().open &= static_cast<std::uint32_t>(~(std::uint32_t{1} << listener));
}

void TransformChanges::Take(int listener, std::vector<ObjectId>& into) {
    into.clear();
    if (listener < 0 || listener >= kMaxListeners) return;
    into.swap(state().lists[listener]);
    const auto keep = static_cast<std::uint32_t>(~(std::uint32_t{1} << listener));
    for (ObjectId id : into)
        if (auto* transform = static_cast<Transform*>(ObjectTable::Find(id))) transform->listedFor_ &= keep;
}

void TransformChanges::List(Transform& transform, std::uint32_t listeners) {
    State& s = state();
    transform.listedFor_ |= listeners;
    // Visits the set bits from the lowest up, clearing one each round: 0b101 appends to list 0,
    // then to list 2.
    for (std::uint32_t left = listeners; left; left &= left - 1)
        s.lists[std::countr_zero(left)].push_back(transform.id());
}

// A transform listed for a listener has its whole subtree listed for it too, so the walk
// stops where everything below is already known.
void TransformChanges::Moved(Transform& transform) {
    // Open slots this transform is not yet listed for: open 0b11 with listedFor_ 0b01 leaves 0b10.
    const auto unlisted = static_cast<std::uint32_t>(state().open & ~transform.listedFor_);
    if (!unlisted) return;
    List(transform, unlisted);
    for (Transform* child : transform.children_)
        if (child) Moved(*child);
}

void TransformChanges::Gone(Transform& transform) {
    const auto unlisted = static_cast<std::uint32_t>(state().open & ~transform.listedFor_);
    if (unlisted) List(transform, unlisted);
}

}  // namespace engine
