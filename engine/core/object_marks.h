#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A set of objects looked up by slot: asking whether one is marked takes one read. A reused
// slot has a new generation, so a mark never reaches the slot's later object.
class ObjectMarks {
public:
    void Mark(ObjectId id) {
        if (id.index >= generations_.size()) generations_.resize(id.index + 1, 0);
        generations_[id.index] = id.generation;
    }
    bool Marked(ObjectId id) const { return id.index < generations_.size() && generations_[id.index] == id.generation; }
    void Clear() { generations_.clear(); }

private:
    std::vector<std::uint32_t> generations_;  // 0, never a live generation, for none
};

}  // namespace engine
