#include "movement/tq_equip_area_control.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqEquipAreaControl);

// It takes the area's pick-up and inventory notifications too; they call for no action.
void tqEquipAreaControl::Start() {
    area_ = GetComponent<third_person::EquipArea>();
    if (!area_) return;
    area_->onEquipItem.Subscribe([this](int slot, int itemID) { OnEquip(slot, itemID); }, this);
}

void tqEquipAreaControl::OnDestroy() {
    if (area_) area_->onEquipItem.UnsubscribeOwner(this);
}

void tqEquipAreaControl::OnEquip(int slot, int itemID) {
    for (int other = 0; other < static_cast<int>(area_->equipSlots.size()); ++other)
        if (other != slot && area_->equipSlots[static_cast<std::size_t>(other)].itemID == itemID)
            area_->UnequipItem(other);
}

}  // namespace com::quillon::games
