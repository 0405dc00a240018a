/*
 * Adds up scaled frame time and starts an advert break when the interval is reached; enabling
 * replaces the interval only if a remote configuration exists, so otherwise the field's own value
 * holds.
 */
#include "gameplay/ads_game_play.h"

#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "gameplay/enable_ads_loading.h"
#include "gameplay/hub_access.h"
#include "services/ad_constants.h"
#include "services/my_ads_script.h"
#include "services/remote_config.h"

namespace gameplay {

void AdsGamePlay::OnEnable() {
    if (const services::RemoteConfig* remote = services::RemoteConfig::instance.get())
        interval = remote->AdBreakInterval();
}

// No break while adverts are switched off for good or bought away, nor with no interval.
void AdsGamePlay::Update() {
    timer += engine::Time::deltaTime;
    if (interval <= 0.0f || interval > timer) return;
    // Cleared before adverts are asked about, so while they are off the question comes once per
    // interval and not every frame.
    timer = 0.0f;
    if (services::AdConstants::shouldDisplayAds()) StartBreak();
}

void AdsGamePlay::StartBreak() {
    engine::Trace::Emit("gameplay advert break");
    ShowBreakCrosshair(false);
    GameplayScript_Handler* hub = Hub();
    if (hub) {
        SetShown(hub->AdsLoadingPanel, true);
        hub->hideButtons();
    }
    // With the scale at 0 deltaTime is 0 too, so the timer stands still during the break.
    engine::Time::timeScale = 0.0f;
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->RemoveIconAd();
}

void AdsGamePlay::ShowAudioIconAd() {
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->showAudioAd = true;
}

ENGINE_COMPONENT(AdsGamePlay);

}  // namespace gameplay
