/*
 * Declares the melee layer of the input chain, whose separate virtual steps let a subclass replace
 * one and keep the order InputHandle runs them in.
 */
#pragma once
#include "platform/third_person/melee_manager.h"
#include "platform/third_person/third_person_input.h"

namespace third_person {

// The input with melee fighting: weak and strong attacks and blocking.
class MeleeCombatInput : public ThirdPersonInput {
public:
    // ShooterMeleeInput binds Mouse0 and Mouse1 as well; it keeps the uses apart by refusing melee
    // while a gun is active.
    InputBinding weakAttackInput{"Mouse0"};
    InputBinding strongAttackInput{"Alpha1"};
    InputBinding blockInput{"Mouse1"};

    template <class F> void Fields(F& f) {
        ThirdPersonInput::Fields(f);
        f("weakAttackInput", weakAttackInput);
        f("strongAttackInput", strongAttackInput);
        f("blockInput", blockInput);
    }

    // Runtime state, left out of Fields.
    bool isAttacking = false;
    bool isBlocking = false;
    // Attacks and blocking are ignored.
    bool lockMeleeInput = false;

    MeleeManager* meleeManager() const { return meleeManager_.get(); }

    void Start() override;
    void InputHandle() override;
    void SetLockAllInput(bool value) override;
    void SetLockMeleeInput(bool value);
    // An override may return true only with cc_ and meleeManager_ set, as the attack methods use
    // both unchecked.
    virtual bool MeleeAttackConditions();
    virtual void MeleeWeakAttackInput();
    virtual void MeleeStrongAttackInput();
    virtual void BlockingInput();
    void ResetAttackTriggers();
    void SetBlocking(bool value);

protected:
    engine::Ref<MeleeManager> meleeManager_;
};

}  // namespace third_person
