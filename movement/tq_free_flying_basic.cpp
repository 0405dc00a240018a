/*
 * Drives sprinting and camera choice for flight without weapons. The motor's isSprinting flag and
 * multiSprintCount together form the sprint state: a press starts or boosts the sprint, and losing
 * permission or releasing a held sprint ends it through FinishSprint. The flag changes before the
 * capsule update and the event, so both see the new state.
 */
#include "movement/tq_free_flying_basic.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeFlyingBasic);

void tqFreeFlyingBasic::UpdateCameraState() {
    const std::string& state = cc()->isStrafing ? strafeCameraState : cc()->isSprinting ? sprintCameraState : cameraState;
    input()->ChangeCameraState(state, true);
}

void tqFreeFlyingBasic::Sprint(bool hasSprintInput) {
    tqThirdPersonController& motor = *cc();
    // While strafing, a sprint needs forward motion with almost no sideways speed: horizontal 0.2
    // with vertical 0.5 passes, horizontal 0.6 does not.
    const bool allowed = motor.currentStamina > 0.0f && !motor.customAction &&
                         (!motor.isStrafing || (std::fabs(motor.horizontalSpeed) < 0.5f && motor.verticalSpeed > 0.1f));
    const bool request = allowed && hasSprintInput;
    const bool continuous = motor.useContinuousSprint;
    if (request && !motor.isSprinting) {
        motor.isSprinting = true;
        if (continuous) ++multiSprintCount.current;
        UpdateCapsuleShape();
        OnStartSprinting.Invoke();
        return;
    }
    if (request && continuous) {
        // With a limit of 3, presses one to three bring the count to 1, 2 and 3, and the fourth
        // falls through to the stop.
        if (multiSprintCount.origin > 0 && multiSprintCount.current < multiSprintCount.origin) {
            ++multiSprintCount.current;
            CrossFade("FlyingToSprint");
            OnStartSprinting.Invoke();
            return;
        }
        // Past the last boost the sprint stops without its finish.
        motor.isSprinting = false;
        multiSprintCount.current = 0;
        UpdateCapsuleShape();
        return;
    }
    if (request || !motor.isSprinting) return;
    if (allowed && (continuous || sprintInput.GetButton())) return;
    FinishSprint();
}

bool tqFreeFlyingBasic::StartSprintImmediately() {
    if (cc()->isSprinting) return false;
    // Take-off may be declined, hence the test of isOnAction before any sprint state is touched.
    EnterActionState(false);
    if (!isOnAction) return false;
    cc()->isSprinting = true;
    ++multiSprintCount.current;
    UpdateCapsuleShape();
    OnStartSprinting.Invoke();
    return true;
}

void tqFreeFlyingBasic::FinishSprint() {
    multiSprintCount.current = 0;
    if (!cc()->isSprinting) return;
    cc()->isSprinting = false;
    UpdateCapsuleShape();
    OnFinishSprinting.Invoke();
}

}  // namespace com::quillon::games
