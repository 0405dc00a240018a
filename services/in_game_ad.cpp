/*
 * Hides a counter object again and again at a remotely set interval. CheckScenerio starts
 * WaitInterval, which calls CheckScenerio again at its end, so the interval is read anew each
 * round and the cycle stops once it is 0 or less.
 */
#include "services/in_game_ad.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/ui/text.h"
#include "engine/core/singleton_claim.h"
#include "services/remote_config.h"

namespace services {

void InGameAd::Awake() { engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWins); }

void InGameAd::OnDestroy() {
    // A copy that did not win the claim must not clear the winner's reference.
    if (instance.get() == this) instance = nullptr;
}

void InGameAd::CheckScenerio() {
    const RemoteConfig* remote = RemoteConfig::instance.get();
    if (!remote || remote->gameplay_TimerAd <= 0.0f) return;
    StartCoroutine(WaitInterval(remote->gameplay_TimerAd));
}

engine::Routine InGameAd::WaitInterval(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Runs beside the next round, so its 0.1 s does not lengthen the interval.
    StartCoroutine(HideCounter());
    CheckScenerio();
}

engine::Routine InGameAd::HideCounter() {
    co_await engine::WaitForSeconds{0.1f};
    if (adCounter) adCounter->SetActive(false);
}

ENGINE_COMPONENT(InGameAd);

}  // namespace services
