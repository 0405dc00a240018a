/*
 * Moves a thrown knife and attaches it to the piece it meets, then tells the controller to slow
 * the wheel.
 */
#include "minigames/knife_hit/knife.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics2d/collider_2d.h"
#include "minigames/knife_hit/mini_game_controller.h"
#include "minigames/knife_hit/piece.h"

namespace HitReward {

ENGINE_COMPONENT_NAMED(Knife, "HitReward.Knife");

void Knife::HitTarget() { StartCoroutine(MoveRoutine()); }

// At the default speed of 0.4 per 0.02 s step the knife rises about 20 units a second, until the
// trigger handler clears move.
engine::Routine Knife::MoveRoutine() {
    while (move) {
        transform()->localPosition.y += speed;
        co_await engine::WaitForSecondsRealtime{0.02f};
    }
}

// Only an object under a piece holds the knife; anything else it passes is ignored.
void Knife::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Debug::Log(fmt::format("OnTriiger Enter  {}", other.gameObject()->name));
    // A knife that is already stuck ignores later contacts, so the wheel is slowed once per hit.
    if (!move) return;
    engine::Transform* holder = other.transform()->parent();
    if (!holder || !holder->gameObject()->GetComponent<Piece>()) return;
    MiniGameController* controller = MiniGameController::ins();
    if (controller) controller->PlayHitAnim();
    // As a child of the piece the knife turns with the wheel, and RewardResults can find the piece
    // through its parents.
    transform()->SetParent(holder);
    transform()->SetAsFirstSibling();
    move = false;
    stuck_ = true;
    if (controller) controller->SlowDownWheel();
}

}  // namespace HitReward
