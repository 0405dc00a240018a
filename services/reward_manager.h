#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace services {

// Asks for a rewarded video, or shows that none is available. The reward itself comes, as
// for every rewarded video, through AdController::gaveRewardMethod.
class Reward_Manager : public engine::Behaviour {
public:
    static inline engine::Ref<Reward_Manager> instance;

    engine::Ref<engine::GameObject> ads_not_availabale_panel;
    float delay = 3.0f;
    engine::Ref<engine::GameObject> waitpanel;
    engine::Ref<engine::Text> waitText;
    float timepassed = 0.0f;
    int rewardToGive = 0;

    template <class F> void Fields(F& f) {
        f("ads_not_availabale_panel", ads_not_availabale_panel);
        f("delay", delay);
        f("waitpanel", waitpanel);
        f("waitText", waitText);
        f("rewardToGive", rewardToGive);
    }
    template <class M> static void Methods(M& m) { m("show_rewarded", &Reward_Manager::ShowRewardedFromScene); }

    void Awake() override;
    void OnDestroy() override;

    // `rewardedFunction` is not kept: the caller listens for the reward event itself.
    void show_rewarded(const std::function<void()>& rewardedFunction);
    engine::Routine Delay(float wait);

private:
    void ShowRewardedFromScene() { show_rewarded({}); }
    engine::Routine HideNotAvailablePanel();
};

}  // namespace services
