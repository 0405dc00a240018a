/*
 * Lets a prize report its own category to the controller while it overlaps the claw's inner area.
 */
#include "minigames/claw_machine/reward.h"

#include "engine/core/register_type.h"
#include "engine/physics2d/collider_2d.h"

namespace ClawMachine {

ENGINE_COMPONENT_NAMED(Reward, "ClawMachine.Reward");

// Stay rather than enter, as a prize may already be inside when RewardsCollected turns true. The
// callback repeats during contact, so the flag limits it to one count.
void Reward::OnTriggerStay2D(engine::Collider2D& other) {
    MiniGameController* controller = MiniGameController::ins();
    if (!controller || !controller->RewardsCollected() || collisitonDetected || !other.CompareTag("clawInside")) return;
    collisitonDetected = true;
    controller->CountCaught(rewardType);
}

}  // namespace ClawMachine
