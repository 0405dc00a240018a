/*
 * Forwards a request for a rewarded video to MyAdsScript, or shows a notice panel for three
 * seconds when no video can be shown. The first component to wake holds `instance`, which
 * show_rewarded's callers go through.
 */
#include "services/reward_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/ui/text.h"
#include "engine/core/singleton_claim.h"
#include "services/my_ads_script.h"

namespace services {

namespace {

constexpr float kNotAvailableSeconds = 3.0f;

}  // namespace

void Reward_Manager::Awake() { engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWinsDestroyCopy); }

void Reward_Manager::OnDestroy() {
    // A destroyed copy must not clear the reference to the first one.
    if (instance.get() == this) instance = nullptr;
}

void Reward_Manager::show_rewarded(const std::function<void()>&) {
    MyAdsScript* ads = MyAdsScript::Instance();
    if (ads && ads->IsRewardedAdAvailable()) {
        ads->ShowRewardedVideo();
        return;
    }
    // Without a panel in the scene the request ends silently.
    if (!ads_not_availabale_panel) return;
    ads_not_availabale_panel->SetActive(true);
    StartCoroutine(HideNotAvailablePanel());
}

// Real time, so the notice goes away on a paused game too.
engine::Routine Reward_Manager::HideNotAvailablePanel() {
    co_await engine::WaitForSecondsRealtime{kNotAvailableSeconds};
    // The panel may have been destroyed during the wait.
    if (ads_not_availabale_panel) ads_not_availabale_panel->SetActive(false);
}

engine::Routine Reward_Manager::Delay(float wait) {
    co_await engine::WaitForSeconds{wait};
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(Reward_Manager);

}  // namespace services
