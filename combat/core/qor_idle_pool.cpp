/*
 * Keeps the list of idle members current through the activity callbacks, so that a pick costs one
 * draw and one look-up. Add, ActivityChanged and Gone all go through List, which holds the entries
 * in pool order. A member's index stays valid for good, since members are only ever appended.
 */
#include "combat/core/qor_idle_pool.h"

#include <algorithm>

#include "engine/random.h"

namespace QORToolkit {

QOR_IdlePool::~QOR_IdlePool() {
    // Destroyed members read as null here, and one that has since been given another watcher keeps
    // it.
    for (const engine::Ref<engine::GameObject>& member : members_)
        if (engine::GameObject* object = member.get(); object && object->activityWatcher() == this)
            object->WatchActivity(nullptr);
}

void QOR_IdlePool::Add(engine::GameObject& Member) {
    const auto index = static_cast<std::uint32_t>(members_.size());
    members_.emplace_back(&Member);
    Member.WatchActivity(this, index);
    List(Member, index, !Member.activeInHierarchy());
}

engine::GameObject* QOR_IdlePool::RandomIdle() const {
    // Leaves before the draw, so an empty list uses up no random number.
    if (idle_.empty()) return nullptr;
    const auto drawn = engine::Random::Range(0, static_cast<int>(idle_.size()));
    const Idle& picked = idle_[static_cast<std::size_t>(drawn)];
    PrefetchLines(picked.object);
    PrefetchLines(picked.transform);
    return picked.member.get();
}

void QOR_IdlePool::ActivityChanged(engine::GameObject& Object, std::uint32_t Index) {
    List(Object, Index, !Object.activeInHierarchy());
}

void QOR_IdlePool::Gone(engine::GameObject& Object, std::uint32_t Index) { List(Object, Index, false); }

void QOR_IdlePool::List(engine::GameObject& Object, std::uint32_t Index, bool IsIdle) {
    // Finds where the index is or belongs: with 1 and 4 listed, 3 goes in between them. A repeated
    // notice changes nothing, as an entry is added only if absent and erased only if present.
    const auto at = std::lower_bound(idle_.begin(), idle_.end(), Index,
                                     [](const Idle& entry, std::uint32_t index) { return entry.index < index; });
    const bool listed = at != idle_.end() && at->index == Index;
    if (IsIdle && !listed) idle_.insert(at, Idle{Index, &Object, &Object, Object.transform()});
    if (!IsIdle && listed) idle_.erase(at);
}

}  // namespace QORToolkit
