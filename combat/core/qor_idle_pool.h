#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/activity_watcher.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace QORToolkit {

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
    engine::GameObject* RandomIdle() const;

    std::size_t size() const { return members_.size(); }
    Members::const_iterator begin() const { return members_.begin(); }
    Members::const_iterator end() const { return members_.end(); }

private:
    void ActivityChanged(engine::GameObject& Object, std::uint32_t Index) override;
    void Gone(engine::GameObject& Object, std::uint32_t Index) override;
    void List(std::uint32_t Index, bool Idle);

    Members members_;
    std::vector<std::uint32_t> idle_;  // member indices, ascending
};

}  // namespace QORToolkit
