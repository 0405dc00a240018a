/*
 * Implements the helpers the mini-games share: a weighted choice, log messages, unloading,
 * discarding objects and the profile bar. They keep no state of their own and work on what the
 * caller passes in.
 */
#include "minigames/common/mini_game_shape.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/time.h"

namespace minigames {

// The chances are running totals in ascending order, not separate weights. With {10, 30, 60, 100}
// a roll of 45 passes 10 and 30 and picks index 2; with {10, 30} the rolls 31 to 99 keep
// `previous`.
int ChooseByChance(const std::vector<int>& chances, int previous) {
    const int roll = engine::Random::Range(0, 100);
    for (std::size_t i = 0; i < chances.size(); ++i)
        if (chances[i] >= roll) return static_cast<int>(i);
    return previous;
}

void CallRewardedAd() {
    engine::Debug::LogWarning(
        "Here you should call your show rewarded ad function and when rewarded ad completed call DoubleReward() "
        "function as result.");
}

void LogRewardMultiplier(int multiplier) {
    engine::Debug::Log(fmt::format("Rewards multiplier setted as {}", multiplier));
}

// The name is taken by value because the routine outlives the call. Real time is needed, as a game
// that holds the time scale at 0 would never finish a scaled wait.
engine::Routine UnloadActiveScene(std::string sceneName) {
    co_await engine::WaitForSecondsRealtime{0.6f};
    engine::Time::timeScale = 1.0f;
    engine::SceneManager::UnloadSceneAsync(sceneName);
}

void Discard(engine::GameObject* object) {
    if (!object) return;
    // Lowers the parent's childCount at once, which the loop in DiscardChildren needs in order to
    // end.
    object->transform()->SetParent(nullptr);
    engine::Destroy(object);
}

void DiscardChildren(engine::Transform* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) Discard(parent->GetChild(0)->gameObject());
}

void ShowProfileElements(const std::vector<std::string>& rowCategories,
                         const std::vector<std::string>& elementCategories,
                         const std::vector<engine::Ref<engine::GameObject>>& elements) {
    for (std::size_t i = 0; i < rowCategories.size(); ++i) {
        if (rowCategories[i].empty()) {
            if (i < elements.size() && elements[i]) elements[i]->SetActive(false);
            continue;
        }
        for (std::size_t k = 0; k < elements.size() && k < elementCategories.size(); ++k)
            if (elementCategories[k] == rowCategories[i] && elements[k]) elements[k]->SetActive(true);
    }
}

}  // namespace minigames
