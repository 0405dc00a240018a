/*
 * Joins the wall climb of the base class to the motor's other movement actions. Entering checks
 * the start condition, ends a running flight, rope or swim, and then hands over to the base class;
 * leaving runs the base class first and then resets the motor's flags. Each end starts a coroutine
 * that shows hub buttons after a delay, judged by the state at that later moment.
 */
#include "movement/tq_free_climb.h"

#include "engine/core/register_type.h"
#include "movement/tq_free_flying.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_hub_view.h"
#include "movement/tq_swimming.h"
#include "movement/tq_third_person_controller.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeClimb);

tqThirdPersonMotor* tqFreeClimb::motor() const {
    return tpInput() ? dynamic_cast<tqThirdPersonMotor*>(tpInput()->cc()) : nullptr;
}

bool tqFreeClimb::IsFreeClimb() const {
    const tqThirdPersonMotor* m = motor();
    const engine::Animator* animator = m ? m->animator() : nullptr;
    // An animator without a controller has no parameters to read, so it counts as not climbing.
    return animator && animator->runtimeAnimatorController() && animator->GetBool("IsFreeClimb");
}

void tqFreeClimb::IsFreeClimb(bool value) {
    const tqThirdPersonMotor* m = motor();
    engine::Animator* animator = m ? m->animator() : nullptr;
    if (animator && animator->runtimeAnimatorController()) animator->SetBool("IsFreeClimb", value);
}

bool tqFreeClimb::FreeClimbStartCondition() {
    const tqThirdPersonMotor* m = motor();
    if (!m) return false;
    if (m->IsFreeFlyingOnAction() && !allowFromFreeFlying) return false;
    if (m->IsGrapplingRopeOnAction() && !allowFromGrapplingRope) return false;
    if (m->IsVSwimmingOnAction() && !allowFromSwimming) return false;
    return isAvailable;
}

void tqFreeClimb::CheckChainedAction() {
    tqThirdPersonMotor* m = motor();
    if (!m) return;
    if (m->IsFreeFlyingOnAction() && allowFromFreeFlying) m->ephFreeFlying->ExitActionState();
    if (m->IsGrapplingRopeOnAction() && allowFromGrapplingRope) m->ephGrapplingRope->Interrupt();
    if (m->IsVSwimmingOnAction() && allowFromSwimming) m->vephSwimming->ExitActionState();
}

void tqFreeClimb::EnterClimb() {
    if (!FreeClimbStartCondition()) return;
    tqThirdPersonMotor* m = motor();
    m->lockAnimMovement = false;
    IsFreeClimb(true);
    // Chained actions end before the base climb begins: the flight's exit turns gravity on and
    // zeroes the velocity, which would otherwise land on top of what the climb has set.
    CheckChainedAction();
    ClimbAction::EnterClimb();
    tpInput()->ResetCameraAngle();
    StartCoroutine(DisableControls());
}

engine::Routine tqFreeClimb::DisableControls() {
    co_await engine::WaitForSeconds{2.0f};
    // IsOnAction is read after the wait, so a hero who is off the wall by then gets no button.
    tqHubView::Show(tqHubObject::btn_climb_end, IsOnAction());
}

void tqFreeClimb::ExitClimb() {
    // Interrupt may therefore be called when no climb runs; nothing is reset then.
    if (!IsOnAction()) return;
    ClimbAction::ExitClimb();
    tqThirdPersonMotor* m = motor();
    m->lockAnimMovement = false;
    IsFreeClimb(false);
    m->disableCheckGround = false;
    StartCoroutine(EnableControls());
    if (m->IsGrapplingRopeOnAction() && allowFromGrapplingRope) oldInput -= 1.8f;
}

engine::Routine tqFreeClimb::EnableControls() {
    co_await engine::WaitForSeconds{0.2f};
    const tqThirdPersonMotor* m = motor();
    // A rope that has taken over within the 0.2 seconds keeps these buttons from being shown.
    if (!m || m->IsGrapplingRopeOnMoveAction() || m->IsGrapplingRopeOnAction()) co_return;
    for (const tqHubObject shown : {tqHubObject::btn_roll, tqHubObject::btn_punch, tqHubObject::btn_jump,
                                    tqHubObject::btn_scale_player, tqHubObject::btn_abilities,
                                    tqHubObject::phoneCallButtonOpen})
        tqHubView::Show(shown, true);
}

void tqFreeClimb::ClimbHandIK() {
    const tqThirdPersonMotor* m = motor();
    if (m && IsFreeClimb() && m->IsGrapplingRopeOnAction()) {
        // Returning here skips the base class's hand placement, so the weight of 0 stands.
        handIKWeight = 0.0f;
        return;
    }
    ClimbAction::ClimbHandIK();
}

void tqFreeClimb::Interrupt() { ExitClimb(); }

}  // namespace com::quillon::games
