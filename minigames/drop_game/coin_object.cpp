/*
 * Turns the coin's first contact with a tagged slot into a reward index and passes it to the
 * controller.
 */
#include "minigames/drop_game/coin_object.h"

#include <array>

#include "engine/core/register_type.h"
#include "engine/physics2d/collider_2d.h"
#include "minigames/drop_game/mini_game_controller.h"

namespace DropGame {

ENGINE_COMPONENT_NAMED(CoinObject, "DropGame.CoinObject");

void CoinObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (collisitonDetected) return;
    static constexpr std::array<const char*, 5> slots{"Slot01", "Slot02", "Slot03", "Slot04", "Slot05"};
    // "Slot04" gives index 3; a collider with another tag leaves the flag clear, so the coin can
    // still score.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (other.CompareTag(slots[i])) return SetRewardIndex(static_cast<int>(i));
}

void CoinObject::SetRewardIndex(int index) {
    collisitonDetected = true;
    MiniGameController* controller = MiniGameController::ins();
    if (!controller) return;
    // The index goes first, because RewardResults reads it.
    controller->CollectedRewardIndex(index);
    controller->RewardResults();
}

}  // namespace DropGame
