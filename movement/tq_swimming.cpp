/*
 * Runs the hero's swim on top of the package's SwimAction. UpdateSwimming compares the body's
 * centre with the water surface, enters or leaves the swim, and then applies the under-water or
 * above-water effects. Entering ends flying and the rope and locks the combat inputs; leaving
 * unlocks them. A death under water ends the swim once through deadTrigger.
 */
#include "movement/tq_swimming.h"

#include <typeinfo>

#include "engine/core/register_type.h"
#include "movement/tq_free_flying.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_shooter_melee_input.h"
#include "movement/tq_third_person_controller.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqSwimming);

void tqSwimming::Start() {
    SwimAction::Start();
    third_person::ThirdPersonInput* input = tpInput();
    if (!input) return;
    // typeid matches the exact class, so an input derived from either type matches neither test.
    if (typeid(*input) == typeid(tqShooterMeleeInput)) shooterMeleeInput = static_cast<tqShooterMeleeInput*>(input);
    if (typeid(*input) == typeid(tqMeleeCombatInput)) meleeCombatInput = static_cast<tqMeleeCombatInput*>(input);
}

tqThirdPersonMotor* tqSwimming::motor() const {
    return tpInput() ? dynamic_cast<tqThirdPersonMotor*>(tpInput()->cc()) : nullptr;
}

void tqSwimming::UpdateSwimming() {
    const tqThirdPersonMotor* m = motor();
    if (!inTheWater || !m) return;
    // A revive keeps the scene: the next death under water ends the swim again.
    if (!m->isDead()) deadTrigger = false;
    const engine::Animator* animator = m->animator();
    if (animator && animator->runtimeAnimatorController() && animator->GetInteger("ActionState") != 0) return;
    const float centre = characterCenter().y;
    if (waterObject) {
        waterHeight = SurfaceHeight();
        currentDepth = waterHeight - centre;
        // A jump out of the water is not swum again until it has ended.
        if (!isSwimming && centre <= waterHeight && !m->isJumping) EnterSwimState();
        // The 0.2 margin keeps a hero bobbing at the surface from flickering: with water at 5 the
        // swim starts at 5 or below and ends above 5.2.
        if (isSwimming && centre > waterHeight + 0.2f) ExitSwimState();
    }
    const float depth = m->IsVFreeClimbOnAction() ? freeClimbUnderWaterDepth : underWaterDepth;
    // currentDepth is only refreshed while there is a waterObject, so an old depth must not count
    // without one.
    if (waterObject && currentDepth > depth) {
        StaminaConsumption();
        GoUnderWater();
        return;
    }
    WaterRingEffect();
    GoAboveWater();
}

void tqSwimming::StaminaConsumption() {
    // The package's step runs first so that a death it causes is seen in the same call.
    SwimAction::StaminaConsumption();
    const tqThirdPersonMotor* m = motor();
    if (!m || !m->isDead() || deadTrigger) return;
    deadTrigger = true;
    ExitActionState();
}

void tqSwimming::CheckChainedAction() {
    tqThirdPersonMotor* m = motor();
    if (!m) return;
    if (m->IsFreeFlyingOnAction()) m->ephFreeFlying->ExitActionState();
    if (m->IsGrapplingRopeOnAction()) m->ephGrapplingRope->Interrupt();
}

void tqSwimming::LockCombatInputs(bool locked) {
    if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(locked);
    if (meleeCombatInput) meleeCombatInput->SetLockMeleeInput(locked);
}

void tqSwimming::EnterSwimState() {
    if (!SwimmingStartCondition()) return;
    CheckChainedAction();
    SwimAction::EnterSwimState();
    LockCombatInputs(true);
}

void tqSwimming::ExitSwimState() {
    SwimAction::ExitSwimState();
    LockCombatInputs(false);
}

void tqSwimming::ExitActionState() {
    // tqThirdPersonInput refuses to unlock the basic input while isSwimming is set, so the flag is
    // cleared before ExitSwimState.
    isSwimming = false;
    OnAboveWater.Invoke();
    ExitSwimState();
}

}  // namespace com::quillon::games
