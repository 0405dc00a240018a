/*
 * Adds melee to the base input: InputHandle runs the base handling, then either reads attacks and
 * blocking or clears what they left behind. MeleeAttackConditions and lockMeleeInput decide which.
 * SetBlocking keeps isBlocking and the animator's bool together and writes only on a change.
 */
#include "platform/third_person/melee_combat_input.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "platform/third_person/animator_parameters.h"

namespace third_person {

ENGINE_COMPONENT(MeleeCombatInput);

void MeleeCombatInput::Start() {
    ThirdPersonInput::Start();
    meleeManager_ = GetComponent<MeleeManager>();
}

void MeleeCombatInput::InputHandle() {
    if (!cc_ || cc_->isDead()) return;
    ThirdPersonInput::InputHandle();
    if (MeleeAttackConditions() && !lockMeleeInput) {
        MeleeWeakAttackInput();
        MeleeStrongAttackInput();
        BlockingInput();
        return;
    }
    // Also drops triggers no transition has used yet, so an attack pressed just before a jump does
    // not wait in the animator and start later.
    ResetAttackTriggers();
    SetBlocking(false);
}

bool MeleeCombatInput::MeleeAttackConditions() {
    // Looked up again while unset, so a manager added after Start is still found.
    if (!meleeManager_) meleeManager_ = GetComponent<MeleeManager>();
    return meleeManager_ && cc_->isGrounded && !cc_->customAction && !cc_->isRolling && !cc_->isJumping &&
           !cc_->ragdolled && !lockInput;
}

void MeleeCombatInput::MeleeWeakAttackInput() {
    engine::Animator* anim = cc_->animator();
    if (!weakAttackInput.GetButtonDown() || !anim) return;
    isAttacking = true;
    // Set before the trigger, so the transition it starts already sees the weapon's attack set.
    anim->SetInteger(AnimatorParameters::AttackID, meleeManager_->GetAttackID());
    anim->SetTrigger(AnimatorParameters::WeakAttack);
}

void MeleeCombatInput::MeleeStrongAttackInput() {
    engine::Animator* anim = cc_->animator();
    if (!strongAttackInput.GetButtonDown() || !anim) return;
    isAttacking = true;
    anim->SetInteger(AnimatorParameters::AttackID, meleeManager_->GetAttackID());
    anim->SetTrigger(AnimatorParameters::StrongAttack);
}

void MeleeCombatInput::BlockingInput() { SetBlocking(blockInput.GetButton() && !cc_->isSprinting); }

void MeleeCombatInput::SetBlocking(bool value) {
    if (value == isBlocking) return;
    isBlocking = value;
    engine::Animator* anim = cc_ ? cc_->animator() : nullptr;
    if (anim && anim->runtimeAnimatorController()) anim->SetBool(AnimatorParameters::IsBlocking, value);
}

void MeleeCombatInput::ResetAttackTriggers() {
    isAttacking = false;
    engine::Animator* anim = cc_ ? cc_->animator() : nullptr;
    if (!anim || !anim->runtimeAnimatorController()) return;
    anim->ResetTrigger(AnimatorParameters::WeakAttack);
    anim->ResetTrigger(AnimatorParameters::StrongAttack);
}

// The value is passed on both ways: unlocking all input also lifts a melee lock that was set on
// its own.
void MeleeCombatInput::SetLockAllInput(bool value) {
    ThirdPersonInput::SetLockAllInput(value);
    SetLockMeleeInput(value);
}

void MeleeCombatInput::SetLockMeleeInput(bool value) {
    lockMeleeInput = value;
    // Locking ends a block at once instead of at the next InputHandle. Unlocking restores nothing;
    // the buttons are simply read again.
    if (!value) return;
    isAttacking = false;
    SetBlocking(false);
}

}  // namespace third_person
