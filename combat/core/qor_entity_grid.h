#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/transform_changes.h"
#include "engine/math/types.h"

namespace QORToolkit {

// A uniform grid over the ground plane (x, z) holding where each cached entity stands.
// At the first search of each frame (and after an entity joins) the grid reads again the
// indexed transforms that moved and moves the items whose cell changed; a search then looks
// only at the cells its disc covers and measures the entities there at their positions of
// the moment. Items whose transform is gone are dropped.
class QOR_EntityGrid {
public:
    static constexpr float kCellSize = 10.0f;

    void Add(engine::Transform* Transform, std::uint32_t Slot);
    void Clear();
    std::size_t size() const { return items_.size(); }

    // Calls Visit(slot, position) for every indexed entity within Range of Centre. Frame is
    // the engine's frame count. Range must be 0 or more.
    template <class F> void ForEachInRange(const engine::Vector3& Centre, float Range, int Frame, F&& Visit);

private:
    struct Item {
        engine::Ref<engine::Transform> transform;
        std::uint32_t slot = 0;
        std::int64_t cell = 0;
        std::uint32_t indexInCell = 0;
        engine::Vector3 position{0.0f};
        bool moved = false;
    };

    static std::int32_t CellCoordinate(float value);
    static std::int64_t CellKey(std::int32_t x, std::int32_t z);
    void Refresh();
    void Place(std::uint32_t item, std::int64_t cell);
    void Unplace(std::uint32_t item);
    void RemoveItem(std::uint32_t item);
    void Unindex(std::uint32_t item);
    std::vector<std::uint32_t> MovedItems();
    static std::uint64_t KeyOf(engine::ObjectId id) {
        return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
    }
    template <class F>
    void VisitCell(const std::vector<std::uint32_t>& cell, const engine::Vector3& Centre, float RangeSquared,
                   F& Visit) const;

    std::vector<Item> items_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
    std::unordered_multimap<std::uint64_t, std::uint32_t> itemsOf_;  // by transform
    engine::TransformChangeListener changes_;
    int refreshedFrame_ = -1;
    bool joined_ = false;
};

template <class F>
void QOR_EntityGrid::VisitCell(const std::vector<std::uint32_t>& cell, const engine::Vector3& Centre,
                               float RangeSquared, F& Visit) const {
    for (std::uint32_t index : cell) {
        const engine::Transform* transform = items_[index].transform.get();
        if (!transform) continue;
        const engine::Vector3 position = transform->position();
        const engine::Vector3 offset = position - Centre;
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= RangeSquared)
            Visit(items_[index].slot, position);
    }
}

template <class F>
void QOR_EntityGrid::ForEachInRange(const engine::Vector3& Centre, float Range, int Frame, F&& Visit) {
    if (Frame != refreshedFrame_ || joined_) {
        Refresh();
        refreshedFrame_ = Frame;
        joined_ = false;
    }
    const float rangeSquared = Range * Range;
    const std::int64_t minX = CellCoordinate(Centre.x - Range), maxX = CellCoordinate(Centre.x + Range);
    const std::int64_t minZ = CellCoordinate(Centre.z - Range), maxZ = CellCoordinate(Centre.z + Range);
    // A disc wider than the occupied cells visits those instead.
    if ((maxX - minX + 1) * (maxZ - minZ + 1) > static_cast<std::int64_t>(cells_.size())) {
        for (const auto& [key, cell] : cells_) VisitCell(cell, Centre, rangeSquared, Visit);
        return;
    }
    for (std::int64_t x = minX; x <= maxX; ++x)
        for (std::int64_t z = minZ; z <= maxZ; ++z)
            if (const auto it = cells_.find(CellKey(static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)));
                it != cells_.end())
                VisitCell(it->second, Centre, rangeSquared, Visit);
}

}  // namespace QORToolkit
