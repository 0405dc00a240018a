/*
 * Moves a claw sideways while a button is held and runs a grab. PullingReward starts the descent
 * and the opening of the arms side by side. A trigger contact clears isPull, which ends the
 * descent, and starts the arms closing; once closed, the claw rises, reports to the game
 * controller and asks for the results a second later. ClawPositionReset cancels whatever is
 * running and gives the buttons back.
 */
#include "minigames/claw_machine/claw_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "minigames/claw_machine/mini_game_controller.h"

namespace ClawMachine {

ENGINE_COMPONENT_NAMED(ClawController, "ClawMachine.ClawController");

namespace {

const engine::Vector3 kViewAxis{0.0f, 0.0f, 1.0f};

void CatchTouches(const engine::Ref<engine::GameObject>& button, bool catches) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->raycastTarget = catches;
}

}  // namespace

// The rest height in local space: the rise ends on reaching it, and the reset returns to it.
void ClawController::Start() { startPositionY = transform()->localPosition.y; }

void ClawController::Lift(float dy) {
    engine::Vector3 position = transform()->localPosition;
    position.y += dy;
    transform()->localPosition = position;
}

// Ten units a frame, whatever the frame time.
void ClawController::Update() {
    if (!isClawMoving) return;
    engine::Vector3 position = transform()->localPosition;
    // The limit gates the step and does not clamp it: with xMinValue at -100, a claw at -95 still
    // moves to -105.
    if (moveDirection == "Left" && position.x > static_cast<float>(xMinValue)) position.x -= 10.0f;
    if (moveDirection == "Right" && position.x < static_cast<float>(xMaxValue)) position.x += 10.0f;
    transform()->localPosition = position;
}

void ClawController::ControlButtons(const std::string& direction) {
    if (direction != "Left" && direction != "Right") return;
    moveDirection = direction;
    isClawMoving = true;
}

void ClawController::ControlButtonPointUp() { isClawMoving = false; }

void ClawController::PullingReward() {
    // Set before the coroutines start, because the descent loops only while it holds.
    isPull = true;
    StartCoroutine(ClawVerticalMovement(true));
    StartCoroutine(ClawArmsRoutine(true));
}

void ClawController::OnTriggerEnter2D(engine::Collider2D&) {
    // The first contact clears the flag, so further contacts in the same grab are ignored.
    if (!isPull) return;
    isPull = false;
    StartCoroutine(ClawArmsRoutine(false));
}

engine::Routine ClawController::ClawVerticalMovement(bool isGoingDown) {
    if (isGoingDown) {
        // The buttons stay off through the rise as well; ClawPositionReset turns them on again.
        ClawControlButtonsSettings(false);
        while (isPull) {
            Lift(-7.0f);
            co_await engine::WaitForSeconds{0.01f};
        }
        co_return;
    }
    while (transform()->localPosition.y < startPositionY) {
        Lift(7.0f);
        co_await engine::WaitForSeconds{0.01f};
    }
    MiniGameController* controller = MiniGameController::ins();
    if (controller) controller->RewardsCollected(true);
    ActivateInSideCollider(true);
    co_await engine::WaitForSeconds{1.0f};
    if (controller) controller->RewardResults();
}

engine::Routine ClawController::ClawArmsRoutine(bool isOpenning) {
    const float turn = isOpenning ? 1.0f : -1.0f;
    for (int step = 0; step < armSteps; ++step) {
        // The arms turn in opposite senses. Opening and closing both take armSteps steps, so a
        // full opening and a full closing cancel out.
        if (clawArmL) clawArmL->Rotate(kViewAxis, -turn);
        if (clawArmR) clawArmR->Rotate(kViewAxis, turn);
        co_await engine::WaitForSeconds{0.01f};
    }
    // Only closing leads on to the rise, so the claw lifts after its arms have shut.
    if (!isOpenning) StartCoroutine(ClawVerticalMovement(false));
}

void ClawController::ClawPositionReset() {
    // Comes before the position is set, or a descent or rise under way would go on moving the
    // claw.
    StopAllCoroutines();
    isPull = false;
    transform()->localPosition = engine::Vector3(0.0f, startPositionY, 0.0f);
    ActivateInSideCollider(false);
    ClawControlButtonsSettings(true);
    isClawMoving = false;
}

void ClawController::ClawControlButtonsSettings(bool isActive) {
    CatchTouches(clawMoveButtonL, isActive);
    CatchTouches(clawMoveButtonR, isActive);
    if (pullButton) pullButton->interactable = isActive;
}

void ClawController::ActivateInSideCollider(bool isActive) {
    if (!clawInside) return;
    if (auto* area = clawInside->GetComponent<engine::Collider2D>()) area->enabled = isActive;
}

}  // namespace ClawMachine
