#pragma once
#include "engine/core/ref.h"
#include "movement/tq_free_flying_melee.h"
#include "movement/tq_shooter_melee_input.h"
#include "platform/third_person/shooter_manager.h"

namespace com::quillon::games {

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
