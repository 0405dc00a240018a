#pragma once
#include "engine/core/ref.h"
#include "movement/tq_draw_hide_melee_weapons.h"
#include "movement/tq_free_flying_basic.h"
#include "movement/tq_melee_combat_input.h"
#include "platform/third_person/melee_manager.h"

namespace com::quillon::games {

// Flying that puts the melee weapons away for a sprint and draws them after it.
class tqFreeFlyingMelee : public tqFreeFlyingBasic {
public:
    void Sprint(bool hasSprintInput) override;
    bool StartSprintImmediately() override;
    void FinishSprint() override;
    bool HasWeapon() override;

protected:
    void FindComponents() override;
    bool HidesWeapons() const { return weaponHider_ && autoDrawHideWeapon; }
    static bool IsActiveWeapon(const engine::Behaviour* weapon);

    engine::Ref<tqMeleeCombatInput> meleeInput_;
    engine::Ref<third_person::MeleeManager> meleeManager_;
    engine::Ref<tqDrawHideMeleeWeapons> weaponHider_;
};

}  // namespace com::quillon::games
