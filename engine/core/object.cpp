/*
 * Gives engine objects their identity by handing out table slots on construction and taking them
 * back on destruction.
 */
#include "engine/core/object.h"

#include "engine/core/play_changes.h"

namespace engine {

Object::Object() : id_(ObjectTable::Register(this)) {}
Object::~Object() { ObjectTable::Unregister(id_); }

std::vector<std::uint32_t>& ObjectTable::freeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& s = slots();
    auto& free = freeSlots();
    std::uint32_t index;
    if (free.empty()) {
        index = static_cast<std::uint32_t>(s.size());
        s.push_back({});
    } else {
        index = free.back();
        free.pop_back();
    }
    Slot& slot = s[index];
    slot.object = object;
    // Both taking and freeing a slot add one, so live generations are odd: a first object gets 1,
    // its removal leaves 2, and the slot's next object gets 3.
    ++slot.generation;
    return {index, slot.generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& s = slots();
    // A stale id must not clear the slot's newer object or put the slot on the free list twice.
    if (id.index >= s.size() || s[id.index].generation != id.generation) return;
    s[id.index].object = nullptr;
    ++s[id.index].generation;
    freeSlots().push_back(id.index);
    PlayChanges::Count();
}

}  // namespace engine
