#pragma once
#include "engine/core/behaviour.h"

namespace DropGame {

// The coin: the first slot trigger ("Slot01" to "Slot05") it enters decides the reward.
class CoinObject : public engine::Behaviour {
public:
    bool collisitonDetected = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SetRewardIndex(int index);
};

}  // namespace DropGame
