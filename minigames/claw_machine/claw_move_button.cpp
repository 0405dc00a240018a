/*
 * Passes a press and its release on to the linked claw: the press carries the button's direction,
 * the release ends the steering.
 */
#include "minigames/claw_machine/claw_move_button.h"

#include "engine/core/register_type.h"
#include "minigames/claw_machine/claw_controller.h"

namespace ClawMachine {

ENGINE_COMPONENT_NAMED(ClawMoveButton, "ClawMachine.ClawMoveButton");

void ClawMoveButton::OnPointerDown(engine::PointerEventData&) {
    if (claw) claw->ControlButtons(direction);
}

void ClawMoveButton::OnPointerUp(engine::PointerEventData&) {
    if (claw) claw->ControlButtonPointUp();
}

}  // namespace ClawMachine
