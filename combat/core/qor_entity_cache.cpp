/*
 * Finds the entity of a game object through a table indexed by the slot number in the object's id.
 * Slots can be reused, so a hit also needs the full id to match. Request times live in a separate
 * map keyed by the packed id, and its growth triggers the sweep that clears dead objects out of
 * both.
 */
#include "combat/core/qor_entity_cache.h"

#include <algorithm>

namespace QORToolkit {

namespace {

constexpr std::size_t kFirstSweep = 256;

bool IsLive(engine::ObjectId id) { return engine::ObjectTable::Find(id) != nullptr; }

}  // namespace

const QOR_EntityCache::Entry* QOR_EntityCache::Find(const engine::GameObject& Obj) const {
    const engine::ObjectId id = Obj.id();
    if (id.index >= entries_.size()) return nullptr;
    const Entry& entry = entries_[id.index];
    return entry.entity && entry.key.id() == id ? &entry : nullptr;
}

// Tries the object, its parent, then its root, and nothing between: in root/A/B/C, C can resolve
// through B or root but not through A.
const QOR_EntityCache::Entry* QOR_EntityCache::Resolve(const engine::GameObject& Obj) const {
    if (const Entry* own = Find(Obj)) return own;
    engine::Transform* parent = Obj.transform()->parent();
    if (!parent) return nullptr;
    if (const Entry* byParent = Find(*parent->gameObject())) return byParent;
    return Find(*Obj.transform()->root()->gameObject());
}

// A slot held by a destroyed object is taken over by the new one.
void QOR_EntityCache::Add(engine::GameObject& Obj, std::shared_ptr<QOR_IEntity> Entity) {
    // The first entity added for a live object stays; later ones are ignored.
    if (!Entity || Find(Obj)) return;
    const std::uint32_t slot = Obj.id().index;
    // Growing may move the entries, so a pointer from Find must not be kept across an Add.
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& entry = entries_[slot];
    // A slot taken over from a destroyed object is already counted.
    if (!entry.entity) ++count_;
    entry = Entry{&Obj, std::move(Entity), nextOrder_++};
    grid_.Add(Obj.transform(), slot);
}

void QOR_EntityCache::Clear() {
    entries_.clear();
    grid_.Clear();
    count_ = 0;
}

std::vector<std::shared_ptr<QOR_IEntity>> QOR_EntityCache::Entities() const {
    std::vector<const Entry*> live;
    for (const Entry& entry : entries_)
        if (entry.entity && entry.key) live.push_back(&entry);
    // Slots follow id indices; sorting by the order number gives back the order of adding.
    std::sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<std::shared_ptr<QOR_IEntity>> entities;
    entities.reserve(live.size());
    for (const Entry* entry : live) entities.push_back(entry->entity);
    return entities;
}

QOR_EntityCache::RequestTimes& QOR_EntityCache::RequestTimesOf(engine::ObjectId object) {
    const auto key = KeyOf(object);
    if (const auto it = requestTimes_.find(key); it != requestTimes_.end()) return it->second;
    // Sweeps before inserting, so the sweep cannot erase the entry whose reference is returned.
    SweepWhenGrown(requestTimes_.size());
    return requestTimes_[key];
}

const QOR_EntityCache::RequestTimes* QOR_EntityCache::FindRequestTimes(engine::ObjectId object) const {
    const auto it = requestTimes_.find(KeyOf(object));
    return it == requestTimes_.end() ? nullptr : &it->second;
}

void QOR_EntityCache::SweepDead() {
    for (Entry& entry : entries_) {
        if (!entry.entity || entry.key) continue;
        entry = Entry{};
        --count_;
    }
    std::erase_if(requestTimes_, [](const auto& item) {
        // Unpacks the key: the index is in the low 32 bits, the id's other half in the high ones.
        const engine::ObjectId id{static_cast<std::uint32_t>(item.first), static_cast<std::uint32_t>(item.first >> 32)};
        return !IsLive(id);
    });
    // With 100 entries left the next sweep comes at 256, with 300 left at 600.
    sweepAt_ = std::max(kFirstSweep, 2 * requestTimes_.size());
}

// Amortised: a sweep only when the request times have doubled since the last one.
void QOR_EntityCache::SweepWhenGrown(std::size_t size) {
    if (size >= sweepAt_) SweepDead();
}

}  // namespace QORToolkit
