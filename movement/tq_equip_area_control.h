#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/third_person/equip_area.h"

namespace com::quillon::games {

// On an equipment area: an item equipped in one slot leaves every other slot of the area
// that held the same item.
class tqEquipAreaControl : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void Start() override;
    void OnDestroy() override;

private:
    void OnEquip(int slot, int itemID);

    engine::Ref<third_person::EquipArea> area_;
};

}  // namespace com::quillon::games
