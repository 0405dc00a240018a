#pragma once
#include "engine/core/ref.h"
#include "platform/third_person/swim_action.h"

namespace com::quillon::games {

class tqMeleeCombatInput;
class tqShooterMeleeInput;
class tqThirdPersonMotor;

// The package's swimming with the movement-action pattern: it takes over from flying and the
// rope, locks the combat inputs while the hero swims, counts a hero hanging on a wall under
// water sooner, and ends once when the hero dies under water.
class tqSwimming : public third_person::SwimAction {
public:
    float freeClimbUnderWaterDepth = 0.1f;

    template <class F> void Fields(F& f) {
        SwimAction::Fields(f);
        f("freeClimbUnderWaterDepth", freeClimbUnderWaterDepth);
    }

    template <class M> static void Methods(M& m) { m("ExitActionState", &tqSwimming::ExitActionState); }

    engine::Ref<tqShooterMeleeInput> shooterMeleeInput;
    engine::Ref<tqMeleeCombatInput> meleeCombatInput;
    bool deadTrigger = false;

    void Start() override;

    virtual bool SwimmingStartCondition() { return true; }
    virtual void CheckChainedAction();
    void UpdateSwimming() override;
    void StaminaConsumption() override;
    void EnterSwimState() override;
    void ExitSwimState() override;
    // Leaves the water's swim at once, as another action takes over.
    virtual void ExitActionState();

private:
    tqThirdPersonMotor* motor() const;
    void LockCombatInputs(bool locked);
};

}  // namespace com::quillon::games
