#pragma once
#include "engine/core/ref.h"
#include "movement/tq_draw_hide_melee_weapons.h"
#include "movement/tq_free_flying.h"
#include "movement/tq_melee_combat_input.h"
#include "movement/tq_shooter_melee_input.h"
#include "platform/third_person/melee_manager.h"
#include "platform/third_person/shooter_manager.h"

namespace com::quillon::games {

// Flying without weapons: the camera states follow strafing and sprinting, and a continuous
// sprint takes up to `multiSprintCount` boosts.
class tqFreeFlyingBasic : public tqFreeFlying {
public:
    void UpdateCameraState() override;
    void Sprint(bool hasSprintInput) override;
    bool StartSprintImmediately() override;
    void FinishSprint() override;
    bool HasWeapon() override { return false; }
};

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

    engine::Ref<tqMeleeCombatInput> meleeInput_;
    engine::Ref<third_person::MeleeManager> meleeManager_;
    engine::Ref<tqDrawHideMeleeWeapons> weaponHider_;
};

// Flying with guns: the aiming camera state and the arms' flying pose.
class tqFreeFlyingShooter : public tqFreeFlyingMelee {
public:
    void UpdateCameraState() override;
    bool HasWeapon() override;
    void EnterActionState(bool fromGround) override;
    void ExitActionState() override;

protected:
    void FindComponents() override;

    engine::Ref<tqShooterMeleeInput> shooterInput_;
    engine::Ref<third_person::ShooterManager> shooterManager_;
};

}  // namespace com::quillon::games
