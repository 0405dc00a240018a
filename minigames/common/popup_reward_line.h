#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace minigames {

// One line of a results popup: an icon and an amount. Each game registers its own line type
// on it, under its own data name.
class PopupRewardLine : public engine::Behaviour {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;

    template <class F> void Fields(F& f) {
        f("rewardIcon", rewardIcon);
        f("rewardAmount", rewardAmount);
    }

    // A copy of `prefab` under `parent`, at its origin and turned to `rotation`, showing
    // `icon` and `amount`.
    static void Add(const engine::GameObject& prefab, engine::Transform* parent, const engine::Quaternion& rotation,
                    const std::string& icon, int amount);
};

}  // namespace minigames
