/*
 * Builds one line of a popup from a prefab and fills in its icon and amount.
 */
#include "minigames/common/popup_reward_line.h"

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace minigames {

void PopupRewardLine::Add(const engine::GameObject& prefab, engine::Transform* parent,
                          const engine::Quaternion& rotation, const std::string& icon, int amount) {
    engine::GameObject* line = engine::Instantiate(prefab, parent);
    line->transform()->localPosition = engine::Vector3(0.0f);
    line->transform()->SetRotation(rotation);
    // A prefab without this component still gives a line, showing what the prefab itself holds;
    // either field may also be unset.
    if (auto* item = line->GetComponent<PopupRewardLine>()) {
        if (item->rewardIcon) item->rewardIcon->sprite = icon;
        if (item->rewardAmount) item->rewardAmount->text = std::to_string(amount);
    }
}

}  // namespace minigames
