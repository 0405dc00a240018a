#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/activity_watcher.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace QORToolkit {

// Asks for an object's memory ahead of its use. No byte is read, so a pointer that may have
// gone stale is safe here; it only has to have pointed at a T once.
template <class T> void PrefetchLines(const T* Object) {
    const char* bytes = reinterpret_cast<const char*>(Object);
    for (std::size_t at = 0; at < sizeof(T); at += 64) __builtin_prefetch(bytes + at);
}

// Pooled objects that keep their idle members (inactive in the hierarchy, not destroyed) listed
// in pool order, however they change: a pick visits no member but the one it draws, and draws
// and picks as QOR_Utilities::RandomIdleObject does over the same members.
class QOR_IdlePool final : public engine::ActivityWatcher {
public:
    using Members = std::vector<engine::Ref<engine::GameObject>>;

    QOR_IdlePool() = default;
    // Its members name it as their watcher, so it is neither copied nor moved.
    QOR_IdlePool(const QOR_IdlePool&) = delete;
    QOR_IdlePool& operator=(const QOR_IdlePool&) = delete;
    ~QOR_IdlePool();

    // The member becomes this pool's alone: it is watched by no other.
    void Add(engine::GameObject& Member);
    // The pick's memory is asked for at once: pooled objects are mostly cold when picked.
    engine::GameObject* RandomIdle() const;

    std::size_t size() const { return members_.size(); }
    Members::const_iterator begin() const { return members_.begin(); }
    Members::const_iterator end() const { return members_.end(); }

private:
    // All a pick reads, in one place: the entries of a small pool share a cache line.
    struct Idle {
        std::uint32_t index;
        engine::Ref<engine::GameObject> member;
        const engine::GameObject* object;  // for prefetching only
        const engine::Transform* transform;
    };

    void ActivityChanged(engine::GameObject& Object, std::uint32_t Index) override;
    void Gone(engine::GameObject& Object, std::uint32_t Index) override;
    void List(engine::GameObject& Object, std::uint32_t Index, bool IsIdle);

    Members members_;
    std::vector<Idle> idle_;  // by member index, ascending
};

}  // namespace QORToolkit
