/*
 * Routes the game's advert, audio and analytics calls to the services behind them through one kept
 * instance. Awake sets the log switch and claims that instance, and Start sorts the device by its
 * memory. Interstitial, banner and app-open calls read the advert controller's `instance` field
 * and skip the request when it is empty, while rewarded and availability calls go through
 * `AdController::Instance()`. Audio calls first pass a gate on the remote configuration.
 */
#include "services/my_ads_script.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/player_prefs.h"
#include "engine/trace.h"
#include "platform/audio_ads/audio_ad_service.h"
#include "platform/device_info/device_info.h"
#include "services/ad_constants.h"
#include "services/ad_controller.h"
#include "services/audio_ad_sdk_manager.h"
#include "services/remote_config.h"

namespace services {

using engine::Debug;
using engine::PlayerPrefs;
using Banner = AdController::BannerAdTypes;

MyAdsScript* MyAdsScript::Instance() {
    // The scene search runs only while nothing is claimed; claiming what it finds spares later
    // calls the search.
    if (_instance) return _instance.get();
    MyAdsScript* found = engine::FindObjectOfType<MyAdsScript>();
    if (found) found->Claim();
    return found;
}

void MyAdsScript::Claim() {
    // A copy that loses the claim leaves before DontDestroyOnLoad, so its object is not marked to
    // outlive its scene.
    if (!engine::ClaimSingleton(_instance, this, engine::SingletonClaim::FirstWins)) return;
    engine::DontDestroyOnLoad(gameObject());
}

// Claiming at creation keeps the facade for later scenes even when nothing asked for it in
// the first one.
void MyAdsScript::Awake() {
    // The switch covers the whole log and is set before the claim, so the copy that woke last
    // decides it, whether or not it wins.
    Debug::SetLogEnabled(debugMode != DebugMode::Disable);
    Claim();
}

void MyAdsScript::Start() { ClassifyMemory(platform::DeviceInfo::Current().systemMemorySize); }

// Devices under 2500 MB count as low end for advert decisions, though the printed text
// calls 2049 to 2499 MB high end.
void MyAdsScript::ClassifyMemory(int megabytes) {
    Debug::Log("RAM: " + std::to_string(megabytes));
    if (megabytes >= 2500) {
        twoGbRam = false;
        lowDevice = false;
        Debug::Log("Device has 3GB or more than 3GB of RAM.");
        return;
    }
    // The two flags part ways inside this range: 2048 MB sets both, 2300 MB sets `lowDevice`
    // alone.
    lowDevice = true;
    twoGbRam = megabytes <= 2048;
    Debug::Log(megabytes > 2048 ? "Device is high end" : "Device is low end");
    Debug::Log("Device has less than 3GB of RAM.");
}

void MyAdsScript::CustomEvent(const std::string& msg) {
    Debug::Log("KZAnalytics EVENT: " + msg);
    engine::Trace::Emit("analytics " + msg);
}

void MyAdsScript::AttributionCustomEvent(const std::string& eventName) {
    engine::Trace::Emit("attribution " + eventName);
}

void MyAdsScript::ShowInterstatialAd() {
    // The line below is logged with or without a controller, so it records the request and not an
    // advert on screen. The banner and MREC methods do the same.
    if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::INTERSTITIAL, "Inter");
    Debug::Log("======================= Show Interstitial =======================");
}

void MyAdsScript::ShowBannerAD() {
    if (AdController* ads = AdController::instance.get()) ads->ShowBannerAd(Banner::BANNER, false);
    Debug::Log("======================= Show Mediation Banner =======================");
}

void MyAdsScript::HideBannerAD() {
    if (AdController* ads = AdController::instance.get()) ads->HideBannerAd(Banner::BANNER);
    Debug::Log("======================= Hide Mediation Banner =======================");
}

void MyAdsScript::ShowMRecAD() {
    // The MREC travels through the banner calls as the NATIVE kind, and HideMrecAD has to name the
    // same kind to take it down.
    if (AdController* ads = AdController::instance.get()) ads->ShowBannerAd(Banner::NATIVE, false);
    Debug::Log("======================= Show Mediation MREC =======================");
}

void MyAdsScript::HideMrecAD() {
    if (AdController* ads = AdController::instance.get()) ads->HideBannerAd(Banner::NATIVE);
    Debug::Log("======================= Hide Mediation MREC =======================");
}

void MyAdsScript::ShowRewardedVideo() { ShowRewardedVideo({}); }

void MyAdsScript::ShowRewardedVideo(RewardCallback onOutcome) {
    AdController* ads = AdController::Instance();
    if (!ads) {
        // Answers at once, so a caller waiting for the outcome still gets one. The callback may be
        // empty, as it is from the overload without arguments.
        if (onOutcome) onOutcome(RewardOutcome::NoVideo);
        return;
    }
    ads->ShowAd(AdController::AdType::REWARDED, "Rewarded", std::move(onOutcome));
}

bool MyAdsScript::IsRewardedAdAvailable() {
    AdController* ads = AdController::Instance();
    return ads && ads->IsRewardedAdAvailable();
}

bool MyAdsScript::IsInterstitialLoaded() {
    AdController* ads = AdController::Instance();
    return ads && ads->IsInterstitialAdAvailable();
}

namespace {

// Null when there is no remote configuration, when its `audio_ad` switch is off, or when no audio
// manager is set. The audio methods test this one result and need no checks of their own.
AudioAdSdkManager* AudioAds() {
    const RemoteConfig* remote = RemoteConfig::instance.get();
    return remote && remote->audio_ad ? AudioAdSdkManager::instance.get() : nullptr;
}

}  // namespace

void MyAdsScript::ShowIconAd() {
    if (AudioAdSdkManager* audio = AudioAds()) audio->ShowIconAd();
}

void MyAdsScript::RemoveIconAd() {
    if (AudioAdSdkManager* audio = AudioAds()) audio->RemoveAudioAd();
}

void MyAdsScript::ApplicationPauseFun() {
    // The manager serves only as the gate here; the pause itself goes straight to the platform
    // service.
    if (AudioAds()) platform::AudioAdService::Current().OnApplicationPause(true);
}

void MyAdsScript::ApplicationResumeFun() {
    if (AudioAds()) platform::AudioAdService::Current().OnApplicationPause(false);
}

void MyAdsScript::ShowAudioAd() {
    if (!showAudioAd) return;
    Debug::Log("Show audioad Icon ad");
    // Cleared before the advert is asked for, so a request is spent even when the gate in AudioAds
    // turns it away.
    showAudioAd = false;
    ShowIconAd();
}

void MyAdsScript::DisableAds() { RemoveAds(); }

void MyAdsScript::RemoveAds() {
    // The stored 1 is what makes AdConstants::shouldDisplayAds() false for later requests; the two
    // hide calls deal with what is already showing.
    PlayerPrefs::SetInt(noAdsString, 1);
    HideBannerAD();
    HideMrecAD();
}

bool MyAdsScript::IsNoAdsIAPPurchased() { return !AdConstants::shouldDisplayAds(); }

bool MyAdsScript::ShouldProceedForAds() { return !IsNoAdsIAPPurchased(); }

void MyAdsScript::ShowAppOpenAD() {
    if (AdController* ads = AdController::instance.get()) ads->ShowMediationAppOpen();
}

void MyAdsScript::AppOpenDisplayed() { HideBannerAD(); }

void MyAdsScript::AppOpenDismiss() {
    // In the scene with build index 0 the banner that AppOpenDisplayed hid stays hidden; in other
    // scenes it is shown again.
    if (engine::SceneManager::GetActiveScene().buildIndex != 0) MediationBannerOnAppopen();
}

void MyAdsScript::BannerOnAppopen() {
    ShowBannerAD();
    Debug::Log("======================= Show Mediation Banner On AppOpen Close =======================");
}

void MyAdsScript::MediationBannerOnAppopen() { BannerOnAppopen(); }

void MyAdsScript::ShowInternetNotAvailable() { StartCoroutine(ShowDialogue(inernetNotAvailable)); }

void MyAdsScript::InternetNotAvailable() { ShowInternetNotAvailable(); }

engine::Routine MyAdsScript::ShowDialogue(engine::Ref<engine::GameObject> dialogue) {
    // The template must be set, as it is dereferenced before the first wait. Each call makes its
    // own copy, so two calls in a row show two dialogues.
    engine::Ref<engine::GameObject> copy = engine::Instantiate(*dialogue);
    // Real time lets the dialogue close after five seconds even while the game is paused with a
    // time scale of 0.
    co_await engine::WaitForSecondsRealtime{5.0f};
    engine::Destroy(copy);
}

engine::Routine MyAdsScript::ads_delayCounter() {
    isInterstitialReady = false;
    // A wait of 0 s still gives up the current frame, so Ads_Ready() is false until the next one.
    co_await engine::WaitForSeconds{0.0f};
    isInterstitialReady = true;
}

ENGINE_COMPONENT(MyAdsScript);

}  // namespace services
