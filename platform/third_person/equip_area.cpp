/*
 * Stores item ids in slots, tracks the slot equipped last, and notifies listeners after the data
 * has changed.
 */
#include "platform/third_person/equip_area.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(EquipArea);

bool EquipArea::EquipItem(int slot, int itemID) {
    if (slot < 0 || slot >= static_cast<int>(equipSlots.size())) return false;
    // An occupied slot is overwritten without onUnequipItem being raised.
    equipSlots[static_cast<std::size_t>(slot)].itemID = itemID;
    indexOfEquippedItem = slot;
    onEquipItem.Invoke(slot, itemID);
    return true;
}

void EquipArea::UnequipItem(int slot) {
    if (slot < 0 || slot >= static_cast<int>(equipSlots.size())) return;
    equipSlots[static_cast<std::size_t>(slot)].itemID = -1;
    // Emptying a slot other than the current one leaves the index alone.
    if (indexOfEquippedItem == slot) indexOfEquippedItem = -1;
    onUnequipItem.Invoke(slot);
}

}  // namespace third_person
