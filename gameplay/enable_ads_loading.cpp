/*
 * Ends an advert break in timed steps: enabling starts a real-time wait, ShowAds restores the time
 * scale and asks for the advert, and ShowAnalytics later clears the panel. The steps don't wait
 * for any answer from the advert service, so the break ends without it too.
 */
#include "gameplay/enable_ads_loading.h"

#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "gameplay/hub_access.h"
#include "gameplay/vehicle_seat.h"
#include "platform/weapon_switch/weapon_controller.h"
#include "services/my_ads_script.h"

namespace gameplay {

namespace {

constexpr float kPanelSeconds = 1.0f;  // real time: the game stands still meanwhile
constexpr float kAnalyticsDelay = 0.5f;

}  // namespace

void ShowBreakCrosshair(bool shown) {
    GameplayScript_Handler* hub = Hub();
    if (!hub || !hub->UsedAICar) return;
    const VehicleSeat* seat = hub->UsedAICar->GetComponent<VehicleSeat>();
    // Other vehicles, and a hero on foot, leave the crosshair alone.
    if (!seat || !seat->IsHelicopter()) return;
    auto* weapons = hub->UsedAICar->GetComponentInChildren<platform::WeaponController>(true);
    if (!weapons) return;
    if (shown) {
        weapons->ShowCrosshair();
    } else {
        weapons->HideCrosshair();
    }
}

void EnableAdsLoading::OnEnable() { StartCoroutine(ShowAdsSoon()); }

engine::Routine EnableAdsLoading::ShowAdsSoon() {
    co_await engine::WaitForSecondsRealtime{kPanelSeconds};
    ShowAds();
}

void EnableAdsLoading::ShowAds() {
    // Comes before the advert request and outside its check, so the game resumes even with no
    // advert service.
    engine::Time::timeScale = 1.0f;
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->ShowInterstatialAd();
    Invoke("ShowAnalytics", kAnalyticsDelay, [this] { ShowAnalytics(); });
}

void EnableAdsLoading::ShowAnalytics() {
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->CustomEvent("Interstitial_ad_watched");
    // Finds the hub itself, so it can stand before the check that guards the panel and buttons.
    ShowBreakCrosshair(true);
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    SetShown(hub->AdsLoadingPanel, false);
    hub->showButtons();
}

ENGINE_COMPONENT(EnableAdsLoading);

}  // namespace gameplay
