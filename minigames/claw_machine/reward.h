#pragma once
#include "engine/core/behaviour.h"
#include "minigames/claw_machine/mini_game_controller.h"

namespace ClawMachine {

// A prize in the machine; it counts once when it rests in the claw's inner area after a rise.
class Reward : public engine::Behaviour {
public:
    MiniGameController::RewardEnum rewardType = MiniGameController::RewardEnum::None;
    bool collisitonDetected = false;

    template <class F> void Fields(F& f) { f("rewardType", rewardType); }

    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace ClawMachine
