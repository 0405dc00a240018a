#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace third_person {

// One slot of an equipment area: the item id it holds, -1 when empty.
struct EquipSlot {
    int itemID = -1;

    template <class F> void Fields(F& f) { f("itemID", itemID); }
};

// An equipment area of the character's inventory (the hands, a belt): slots that hold
// items, and the inventory's notifications about them.
class EquipArea : public engine::Behaviour {
public:
    std::vector<EquipSlot> equipSlots;
    int indexOfEquippedItem = -1;

    template <class F> void Fields(F& f) {
        f("equipSlots", equipSlots);
        f("indexOfEquippedItem", indexOfEquippedItem);
    }

    // Raised with the slot and item when an item is equipped there.
    engine::Event<int, int> onEquipItem;
    engine::Event<int> onUnequipItem;
    // Raised with the item id when the inventory picks an item up into this area.
    engine::Event<int> onPickUpItem;
    // Raised when the inventory opens (true) or closes.
    engine::Event<bool> onOpenCloseInventory;

    // False for a slot that does not exist.
    bool EquipItem(int slot, int itemID);
    void UnequipItem(int slot);
    void PickUpItem(int itemID) { onPickUpItem.Invoke(itemID); }
    void OpenCloseInventory(bool open) { onOpenCloseInventory.Invoke(open); }
};

}  // namespace third_person
