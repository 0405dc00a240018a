#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ClawMachine {

// One line of the results popup: a row's icon and the prizes caught.
class PopupRewardItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;

    template <class F> void Fields(F& f) {
        f("rewardIcon", rewardIcon);
        f("rewardAmount", rewardAmount);
    }
};

}  // namespace ClawMachine
