#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TreasureHunt {

// A loot box on the board; opening it shows its reward.
class Lootbox : public engine::Behaviour {
public:
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> background;

    template <class F> void Fields(F& f) {
        f("rewardImage", rewardImage);
        f("rewardText", rewardText);
        f("background", background);
    }
};

}  // namespace TreasureHunt
