/*
 * Turns one reel: StartRotating draws a shift and starts the routine, which fixes the number of
 * steps, moves the reel a row at a time and records the row it stopped on.
 */
#include "minigames/slot_machine/column.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "minigames/slot_machine/mini_game_controller.h"

namespace SlotMachine {

ENGINE_COMPONENT_NAMED(Column, "SlotMachine.Column");

void Column::StartRotating() {
    cellCount = 0;
    randomShiftCount = engine::Random::Range(minShiftCount, maxShiftCount);
    StartCoroutine(RotateRoutine());
}

engine::Routine Column::RotateRoutine() {
    columnStopped = false;
    timeInternal = 0.1f;
    const MiniGameController* controller = MiniGameController::ins();
    if (controller && controller->NextSlotSelected()) {
        const int n = static_cast<int>(controller->SlotTypes.size());
        cellCount = controller->NextSlotIndex() - currentSlot + n;
        // Whole turns of n steps leave the final row unchanged. From row 5 to slot 2 with 7 types
        // and a shift of 10: 2 - 5 + 7 = 4, plus 7 * (10 / 7) = 7, gives 11 steps.
        randomValue = cellCount + n * (randomShiftCount / n);
    } else {
        randomValue = engine::Random::Range(minShiftCount, maxShiftCount);
    }
    for (int step = 0; step < randomValue; ++step) {
        engine::Vector3 position = transform()->localPosition;
        const float row = position.y / yValuePerRow;
        // From row 6, at -900, the reel jumps up 900 to row 0; from the rows before it, it moves
        // down 150.
        position.y += std::abs(row) == 6.0f ? 6.0f * yValuePerRow : -yValuePerRow;
        position.z = 0.0f;
        transform()->localPosition = position;
        co_await engine::WaitForSecondsRealtime{timeInternal};
    }
    currentSlot = -static_cast<int>(std::nearbyint(transform()->localPosition.y / yValuePerRow));
    columnStopped = true;
}

}  // namespace SlotMachine
