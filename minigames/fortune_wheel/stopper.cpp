/*
 * Turns trigger contacts between the pointer and the pins into a ticking animation and a header
 * update through the controller.
 */
#include "minigames/fortune_wheel/stopper.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics2d/collider_2d.h"
#include "minigames/fortune_wheel/mini_game_controller.h"
#include "minigames/fortune_wheel/piece_object.h"

namespace FortuneWheel {

ENGINE_COMPONENT_NAMED(Stopper, "FortuneWheel.Stopper");

void Stopper::Start() { anim = GetComponent<engine::Animator>(); }

void Stopper::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts with other tags neither tick nor change the header.
    if (!other.CompareTag("PinPoint")) return;
    if (anim) anim->SetBool("isPlay", true);
    // The pin is a direct child of its piece, so the piece is looked up on the parent. A pin
    // without one still ticks.
    engine::Transform* parent = other.transform()->parent();
    const PieceObject* piece = parent ? parent->gameObject()->GetComponent<PieceObject>() : nullptr;
    if (piece && MiniGameController::ins()) MiniGameController::ins()->ShowInHeader(piece->index);
}

void Stopper::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag("PinPoint") && anim) anim->SetBool("isPlay", false);
}

}  // namespace FortuneWheel
