#include "combat/core/qor_idle_pool.h"

#include <algorithm>

#include "engine/random.h"

namespace QORToolkit {

QOR_IdlePool::~QOR_IdlePool() {
    for (const engine::Ref<engine::GameObject>& member : members_)
        if (engine::GameObject* object = member.get(); object && object->activityWatcher() == this)
            object->WatchActivity(nullptr);
}

void QOR_IdlePool::Add(engine::GameObject& Member) {
    const auto index = static_cast<std::uint32_t>(members_.size());
    members_.emplace_back(&Member);
    where_.push_back({&Member, Member.transform()});
    Member.WatchActivity(this, index);
    List(index, !Member.activeInHierarchy());
}

engine::GameObject* QOR_IdlePool::RandomIdle() const {
    if (idle_.empty()) return nullptr;
    const auto drawn = engine::Random::Range(0, static_cast<int>(idle_.size()));
    const std::size_t index = idle_[static_cast<std::size_t>(drawn)];
    PrefetchLines(where_[index].object);
    PrefetchLines(where_[index].transform);
    return members_[index].get();
}

void QOR_IdlePool::ActivityChanged(engine::GameObject& Object, std::uint32_t Index) {
    List(Index, !Object.activeInHierarchy());
}

void QOR_IdlePool::Gone(engine::GameObject&, std::uint32_t Index) { List(Index, false); }

void QOR_IdlePool::List(std::uint32_t Index, bool Idle) {
    const auto at = std::lower_bound(idle_.begin(), idle_.end(), Index);
    const bool listed = at != idle_.end() && *at == Index;
    if (Idle && !listed) idle_.insert(at, Index);
    if (!Idle && listed) idle_.erase(at);
}

}  // namespace QORToolkit
