#include "combat/core/qor_entity_grid.h"

#include <algorithm>
#include <cmath>

namespace QORToolkit {

namespace {

constexpr float kFarthestCell = 1e9f;

// Most entities are root objects, whose position is their local one.
engine::Vector3 PositionOf(const engine::Transform& transform) {
    return transform.parent() ? transform.position() : transform.localPosition;
}

}  // namespace

// Positions beyond any real scene, or not numbers at all, share the outermost cells.
std::int32_t QOR_EntityGrid::CellCoordinate(float value) {
    const float cell = std::floor(value * (1.0f / kCellSize));
    if (!(cell > -kFarthestCell)) return cell < 0.0f ? -static_cast<std::int32_t>(kFarthestCell) : 0;
    return static_cast<std::int32_t>(std::min(cell, kFarthestCell));
}

std::int64_t QOR_EntityGrid::CellKey(std::int32_t x, std::int32_t z) {
    return (static_cast<std::int64_t>(x) << 32) | static_cast<std::uint32_t>(z);
}

void QOR_EntityGrid::Add(engine::Transform* Transform, std::uint32_t Slot) {
    if (!Transform) return;
    const auto index = static_cast<std::uint32_t>(items_.size());
    const engine::Vector3 position = PositionOf(*Transform);
    items_.push_back(Item{Transform, Slot, 0, 0, position});
    itemsOf_.emplace(KeyOf(Transform->id()), index);
    joined_ = true;
    Place(index, CellKey(CellCoordinate(position.x), CellCoordinate(position.z)));
}

void QOR_EntityGrid::Clear() {
    items_.clear();
    cells_.clear();
    itemsOf_.clear();
}

// Marks the items whose transform moved or went away; their indices in ascending order.
std::vector<std::uint32_t> QOR_EntityGrid::MovedItems() {
    std::vector<std::uint32_t> moved;
    if (changes_.blind()) {
        for (std::uint32_t index = 0; index < items_.size(); ++index) {
            items_[index].moved = true;
            moved.push_back(index);
        }
        return moved;
    }
    for (const engine::ObjectId id : changes_.Take()) {
        const auto [first, last] = itemsOf_.equal_range(KeyOf(id));
        for (auto it = first; it != last; ++it) {
            items_[it->second].moved = true;
            moved.push_back(it->second);
        }
    }
    std::sort(moved.begin(), moved.end());
    return moved;
}

// Visits the moved items in index order, as a walk over every item would, since a removal
// moves the last item into the removed one's place.
void QOR_EntityGrid::Refresh() {
    for (const std::uint32_t index : MovedItems()) {
        while (index < items_.size() && items_[index].moved) {
            Item& item = items_[index];
            item.moved = false;
            const engine::Transform* transform = item.transform.get();
            if (!transform) {
                RemoveItem(index);
                continue;
            }
            item.position = PositionOf(*transform);
            const std::int64_t cell = CellKey(CellCoordinate(item.position.x), CellCoordinate(item.position.z));
            if (cell != item.cell) {
                Unplace(index);
                Place(index, cell);
            }
        }
    }
}

void QOR_EntityGrid::Place(std::uint32_t item, std::int64_t cell) {
    std::vector<std::uint32_t>& members = cells_[cell];
    items_[item].cell = cell;
    items_[item].indexInCell = static_cast<std::uint32_t>(members.size());
    members.push_back(item);
}

void QOR_EntityGrid::Unplace(std::uint32_t item) {
    const auto it = cells_.find(items_[item].cell);
    std::vector<std::uint32_t>& members = it->second;
    const std::uint32_t at = items_[item].indexInCell;
    members[at] = members.back();
    items_[members[at]].indexInCell = at;
    members.pop_back();
    if (members.empty()) cells_.erase(it);
}

// The last item takes the removed one's place, in the item list and in its cell.
void QOR_EntityGrid::RemoveItem(std::uint32_t item) {
    Unplace(item);
    Unindex(item);
    const auto last = static_cast<std::uint32_t>(items_.size() - 1);
    if (item != last) {
        Unindex(last);
        items_[item] = std::move(items_[last]);
        cells_[items_[item].cell][items_[item].indexInCell] = item;
        itemsOf_.emplace(KeyOf(items_[item].transform.id()), item);
    }
    items_.pop_back();
}

void QOR_EntityGrid::Unindex(std::uint32_t item) {
    const auto [first, last] = itemsOf_.equal_range(KeyOf(items_[item].transform.id()));
    for (auto it = first; it != last; ++it)
        if (it->second == item) {
            itemsOf_.erase(it);
            return;
        }
}

}  // namespace QORToolkit
