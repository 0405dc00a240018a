/*
 * Announces `maxHealth` as the base left it, not the `value` passed in.
 */
#include "movement/tq_health_controller.h"

namespace com::quillon::games {

void tqHealthController::ChangeMaxHealth(int value) {
    ThirdPersonController::ChangeMaxHealth(value);
    onChangeMaxHealth.Invoke(maxHealth);
}

}  // namespace com::quillon::games
