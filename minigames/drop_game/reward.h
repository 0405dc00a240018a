#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace DropGame {

// The prize shown in a slot, with its amount.
class Reward : public engine::Behaviour {
public:
    engine::Ref<engine::Text> rewardAmountText;

    template <class F> void Fields(F& f) { f("rewardAmountText", rewardAmountText); }
};

}  // namespace DropGame
