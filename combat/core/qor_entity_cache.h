#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/core/qor_entity_grid.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

class QOR_IEntity;

// Scene object -> entity facade, plus the latest-request times of each object. Keys are
// object identities (slot and generation), so a destroyed object's key never matches a
// live one; dead keys are swept out. Entries sit in a table indexed by the object's slot,
// so a look-up is one array access. Request times outlive a flush of the entries: they
// belong to the object, not to whichever facade recorded them.
class QOR_EntityCache {
public:
    using RequestTimes = std::map<std::string, float, std::less<>>;

    struct Entry {
        engine::Ref<engine::GameObject> key;
        std::shared_ptr<QOR_IEntity> entity;
        std::uint64_t order = 0;  // registration order, the cache's order for searches
    };

    const Entry* Find(const engine::GameObject& Obj) const;
    // The object's own entry, else its parent's, else its hierarchy root's.
    const Entry* Resolve(const engine::GameObject& Obj) const;
    bool Contains(const engine::GameObject& Obj) const { return Find(Obj) != nullptr; }
    // An existing entry is never replaced.
    void Add(engine::GameObject& Obj, std::shared_ptr<QOR_IEntity> Entity);
    // Empties the entries; request times stay with their objects.
    void Clear();
    std::size_t size() const { return count_; }
    // The entities of live keys, in registration order.
    std::vector<std::shared_ptr<QOR_IEntity>> Entities() const;
    // Calls Visit(entry, position) for each live entry whose object stands within Range of
    // Centre now, in no particular order.
    template <class F> void ForEachInRange(const engine::Vector3& Centre, float Range, F&& Visit);

    RequestTimes& RequestTimesOf(engine::ObjectId object);
    const RequestTimes* FindRequestTimes(engine::ObjectId object) const;

    void SweepDead();

private:
    static std::uint64_t KeyOf(engine::ObjectId id) {
        return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
    }
    void SweepWhenGrown(std::size_t size);

    std::vector<Entry> entries_;  // by object slot; an empty entity marks a free slot
    QOR_EntityGrid grid_;
    std::size_t count_ = 0;
    std::unordered_map<std::uint64_t, RequestTimes> requestTimes_;
    std::uint64_t nextOrder_ = 0;
    std::size_t sweepAt_ = 256;
};

template <class F> void QOR_EntityCache::ForEachInRange(const engine::Vector3& Centre, float Range, F&& Visit) {
    grid_.ForEachInRange(Centre, Range, engine::Time::frameCount,
                         [&](std::uint32_t slot, const engine::Vector3& position) {
                             if (slot >= entries_.size()) return;
                             const Entry& entry = entries_[slot];
                             if (entry.entity && entry.key) Visit(entry, position);
                         });
}

}  // namespace QORToolkit
