#include "services/ad_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "platform/ad_mediation/mediation_service.h"
#include "services/ad_constants.h"
#include "services/ad_controller_events.h"

namespace services {

using engine::Debug;
using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;
using platform::MediationService;

namespace {

// Values of the build's advert configuration.
constexpr const char* kServiceKey =
    "k7Qm2xV9pL4sT8wZ1cR6nB3yH5jD0fG7aE2uK9iO4tW8qM1vX6zC3bN5rS0lP2hJ7gF9dY4eA1oU8iT3_k2-Rp";
constexpr const char* kBannerUnit = "3f9c1a7e5b2d4c60";
constexpr const char* kMRecUnit = "8a41d0c7e2b95f13";
constexpr const char* kInterstitialUnit = "c5e07b3a91d24f68";
constexpr const char* kRewardedUnit = "6d2f8e14a0c7b359";
constexpr const char* kAppOpenUnit = "e9b3c6021f7a4d85";

double Now() { return engine::Time::unscaledTimeAsDouble; }
MediationService& Service() { return MediationService::Current(); }
AdConstants& Constants() { return AdConstants::Current(); }
AdControllerEvents& Events() { return AdControllerEvents::Current(); }

}  // namespace

AdController* AdController::Instance() {
    if (!instance)
        Debug::LogError("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return instance.get();
}

engine::Event<>& AdController::gaveRewardMethod() { return Events().gaveRewardMethod; }
engine::Event<>& AdController::cancelRewardedAdMethod() { return Events().cancelRewardedAdMethod; }
engine::Event<>& AdController::noRewardedVideoMethod() { return Events().noRewardedVideoMethod; }
engine::Event<bool>& AdController::updateGameSoundMethod() { return Events().updateGameSoundMethod; }

// ---------------------------------------------------------------- start-up

void AdController::Awake() {
    // Made now: the service's answers run inside the engine's walk over its modules, where
    // no module may be added.
    Constants();
    Events();
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
    } else {
        instance = this;
        if (dontDestroyOnLoad) engine::DontDestroyOnLoad(gameObject());
    }
    Service().SetHasUserConsent(true);
    Service().SetDoNotSell(false);
    AdConstants::CountGameSession();
}

void AdController::OnDestroy() {
    MediationService& service = Service();
    service.initialized.UnsubscribeOwner(this);
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::Rewarded}) {
        platform::AdFormatEvents& events = service.events(format);
        events.loaded.UnsubscribeOwner(this);
        events.loadFailed.UnsubscribeOwner(this);
        events.displayed.UnsubscribeOwner(this);
        events.displayFailed.UnsubscribeOwner(this);
        events.rewardReceived.UnsubscribeOwner(this);
        events.hidden.UnsubscribeOwner(this);
    }
}

void AdController::StartAdController() {
    engine::PlayerPrefs::SetInt("AppOpenSplash", 1);
    MediationService& service = Service();
    service.initialized.UnsubscribeOwner(this);
    service.initialized.Subscribe([this] { OnSdkInitialized(); }, this);
    service.SetSdkKey(kServiceKey);
    service.Initialize();
}

void AdController::OnSdkInitialized() {
    isSdkInitialized = true;
    Debug::Log("Mediation SDK Initialized");
    InitializeBannerAds();
    InitializeMRecAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdController::RetryLater(const std::string& call, int& attempts, void (AdController::*load)()) {
    ++attempts;
    const float delay = std::pow(2.0f, static_cast<float>(std::min(6, attempts)));
    Invoke(call, delay, [this, load] { (this->*load)(); });
}

void AdController::UpdateGameSound(bool status) {
    Debug::Log(std::string("-------- Game Sound => ") + (status ? "ON" : "OFF") + " --------");
    updateGameSoundMethod().Invoke(status);
}

// ---------------------------------------------------------------- routing

void AdController::ShowAd(AdType type, const std::string& adPlacement) {
    switch (type) {
        case AdType::REWARDED:
        case AdType::REWARDED_INTERSTITIAL:
            return ShowRewardedAd(adPlacement);
        case AdType::STATIC:
        case AdType::INTERSTITIAL:
            if (AdConstants::shouldDisplayAds()) ShowInterstitial(adPlacement);
            return;
        default:
            return;
    }
}

void AdController::ShowBannerAd(BannerAdTypes type, bool /*IsFirstCall*/) {
    if (!AdConstants::shouldDisplayAds()) return;
    switch (type) {
        case BannerAdTypes::BANNER:
        case BannerAdTypes::ADAPTIVE:
            return ShowBanner();
        case BannerAdTypes::NATIVE:
            return ShowMRec();
        case BannerAdTypes::IDLE_NATIVE:
            return;
    }
}

void AdController::HideBannerAd(BannerAdTypes type) {
    switch (type) {
        case BannerAdTypes::BANNER:
        case BannerAdTypes::ADAPTIVE:
            return HideBanner();
        case BannerAdTypes::NATIVE:
            return HideMRec();
        case BannerAdTypes::IDLE_NATIVE:
            return;
    }
}

void AdController::ToggleBannerVisibility(bool show) {
    if (!isBannerAdShowing) return;
    if (show) {
        Service().ShowBanner(AdFormat::Banner, kBannerUnit);
    } else {
        Service().HideBanner(kBannerUnit);
    }
}

// ---------------------------------------------------------------- gates

bool AdController::IsBannerAdReadyToLoad() const {
    return AdConstants::shouldDisplayAds() && Constants().showBannerAd && isSdkInitialized;
}

bool AdController::IsInterstitialReadyToLoad() const {
    return AdConstants::shouldDisplayAds() && Constants().showInterstitialAd && !isInterstitialAdisbeingLoaded &&
           isSdkInitialized;
}

bool AdController::IsInterstitialAdAvailable() const {
    return Service().IsAdReady(kInterstitialUnit) && AdConstants::shouldDisplayAds() &&
           Constants().showInterstitialAd && isSdkInitialized &&
           Now() >= currentTime_Interstitial + Constants().adDelay;
}

bool AdController::IsRewardedAdReadyToLoad() const {
    return Constants().showRewardedAd && !isRewardedAdisbeingLoaded && isSdkInitialized;
}

bool AdController::IsRewardedAdAvailable() const {
    return Service().IsAdReady(kRewardedUnit) && Constants().showRewardedAd &&
           Now() >= currentTime_Rewarded + Constants().AdDelayReward && isSdkInitialized;
}

// ---------------------------------------------------------------- banner

void AdController::InitializeBannerAds() {
    if (!IsBannerAdReadyToLoad()) return;
    Debug::Log("-------- Initializing Banner ad --------");
    platform::AdFormatEvents& events = Service().events(AdFormat::Banner);
    events.loaded.Subscribe([this](const AdInfo&) { OnBannerLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnBannerLoadFailed(e); }, this);
    isBannerAdShowing = false;
    if (showBannerOnIntialization) LoadBanner();
}

void AdController::LoadBanner() {
    Debug::Log("-------- Loading Banner ad --------");
    isBannerAdisbeingLoaded = true;
    Service().LoadAd(AdFormat::Banner, kBannerUnit);
}

void AdController::OnBannerLoaded() {
    Debug::Log("-------- Banner ad loaded --------");
    isBannerAdisbeingLoaded = false;
    isBannerAdShowing = true;
    bannerRetryAttempt = 0;
    if (showBannerOnIntialization) ShowBannerAd(BannerAdTypes::BANNER, false);
    showBannerOnIntialization = false;
}

void AdController::OnBannerLoadFailed(const AdError& error) {
    Debug::Log("-------- Banner ad failed to load with error code: " + error.code + " --------");
    isBannerAdisbeingLoaded = false;
    isBannerAdShowing = false;
    RetryLater("LoadBanner", bannerRetryAttempt, &AdController::LoadBanner);
    showBannerOnIntialization = false;
}

void AdController::ShowBanner() {
    Debug::Log("-------- Showing Banner ad --------");
    Service().ShowBanner(AdFormat::Banner, kBannerUnit);
}

void AdController::HideBanner() {
    isBannerAdShowing = false;
    Debug::Log("-------- Hiding Banner ad --------");
    Service().HideBanner(kBannerUnit);
}

// ---------------------------------------------------------------- medium rectangle

void AdController::InitializeMRecAds() {
    Debug::Log("-------- Initializing MRec Banner Ad  --------");
    platform::AdFormatEvents& events = Service().events(AdFormat::MRec);
    events.loaded.Subscribe([this](const AdInfo&) { OnMRecLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnMRecLoadFailed(e); }, this);
    isMRECBannerAdShowing = false;
}

void AdController::ShowMRec() {
    isMRECBannerAdShowing = false;
    isMRECBannerAdisbeingLoaded = true;
    Debug::LogWarning("$$Tag: Showing MRec ");
    Service().ShowBanner(AdFormat::MRec, kMRecUnit);
}

void AdController::HideMRec() {
    isMRECBannerAdShowing = false;
    Service().HideBanner(kMRecUnit);
}

void AdController::OnMRecLoaded() {
    Debug::Log("-------- MRec ad loaded --------");
    isMRECBannerAdisbeingLoaded = false;
    isMRECBannerAdShowing = true;
    mRecRetryAttempt = 0;
}

void AdController::OnMRecLoadFailed(const AdError& error) {
    Debug::Log("-------- MRec ad failed to load with error code: " + error.code + " --------");
    isMRECBannerAdisbeingLoaded = false;
    isMRECBannerAdShowing = false;
    ++mRecRetryAttempt;
}

// ---------------------------------------------------------------- interstitial

void AdController::InitializeInterstitialAds() {
    if (!IsInterstitialReadyToLoad()) return;
    Debug::Log("-------- Initializing interstitial Ad --------");
    currentTime_Interstitial = Now();
    platform::AdFormatEvents& events = Service().events(AdFormat::Interstitial);
    events.loaded.Subscribe([this](const AdInfo&) { OnInterstitialLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnInterstitialLoadFailed(e); }, this);
    events.displayFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnInterstitialDisplayFailed(e); }, this);
    events.hidden.Subscribe([this](const AdInfo&) { OnInterstitialHidden(); }, this);
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    if (!IsInterstitialReadyToLoad()) return;
    isInterstitialAdisbeingLoaded = true;
    Service().LoadAd(AdFormat::Interstitial, kInterstitialUnit);
}

void AdController::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialAdAvailable()) {
        Debug::Log("-------- Interstitial Ad is not ready yet --------");
        LoadInterstitial();
        return;
    }
    ToggleBannerVisibility(false);
    UpdateGameSound(false);
    Constants().resumeFromAds = true;
    Service().ShowAd(AdFormat::Interstitial, kInterstitialUnit, placement);
}

void AdController::OnInterstitialLoaded() {
    Debug::Log("-------- Interstitial loaded --------");
    isInterstitialAdisbeingLoaded = false;
    interstitialRetryAttempt = 0;
}

void AdController::OnInterstitialLoadFailed(const AdError& error) {
    RetryLater("LoadInterstitial", interstitialRetryAttempt, &AdController::LoadInterstitial);
    Debug::Log("-------- Interstitial failed to load with error code: " + error.code + " --------");
    isInterstitialAdisbeingLoaded = false;
}

void AdController::OnInterstitialDisplayFailed(const AdError& error) {
    Constants().resumeFromAds = false;
    Debug::Log("-------- Interstitial failed to display with error code: " + error.code + " --------");
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    LoadInterstitial();
}

void AdController::OnInterstitialHidden() {
    Constants().resumeFromAds = false;
    Constants().IsAdWasShowing = true;
    Debug::Log("-------- Interstitial dismissed --------");
    currentTime_Interstitial = Now();
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    LoadInterstitial();
}

// ---------------------------------------------------------------- rewarded video

void AdController::InitializeRewardedAds() {
    if (!IsRewardedAdReadyToLoad()) return;
    Debug::Log("-------- Initializing Rewarded Ad --------");
    currentTime_Rewarded = Now();
    platform::AdFormatEvents& events = Service().events(AdFormat::Rewarded);
    events.loaded.Subscribe([this](const AdInfo&) { OnRewardedLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnRewardedLoadFailed(e); }, this);
    events.displayFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnRewardedDisplayFailed(e); }, this);
    events.displayed.Subscribe([this](const AdInfo&) { OnRewardedDisplayed(); }, this);
    events.rewardReceived.Subscribe([this](const AdInfo&) { OnRewardReceived(); }, this);
    events.hidden.Subscribe([this](const AdInfo&) { OnRewardedHidden(); }, this);
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    if (!IsRewardedAdReadyToLoad()) return;
    isRewardedAdisbeingLoaded = true;
    // A load whose answer never comes must not block every later one.
    Invoke("resetRewardedAdisbeingLoaded", 60.0f, [this] { isRewardedAdisbeingLoaded = false; });
    Service().LoadAd(AdFormat::Rewarded, kRewardedUnit);
}

void AdController::ShowRewardedAd(const std::string& placement) {
    Constants().sawRewarded = false;
    if (!IsRewardedAdAvailable()) {
        Debug::Log("-------- Rewarded Ad is not ready yet --------");
        NoRewardedVideo();
        LoadRewardedAd();
        return;
    }
    ToggleBannerVisibility(false);
    UpdateGameSound(false);
    Constants().resumeFromAds = true;
    Service().ShowAd(AdFormat::Rewarded, kRewardedUnit, placement);
}

void AdController::NoRewardedVideo() {
    Debug::Log("-------- No Rewarded Ad Available --------");
    noRewardedVideoMethod().Invoke();
}

void AdController::OnRewardedLoaded() {
    Debug::Log("-------- Rewarded ad loaded --------");
    isRewardedAdisbeingLoaded = false;
    CancelInvoke("resetRewardedAdisbeingLoaded");
    rewardedRetryAttempt = 0;
}

void AdController::OnRewardedLoadFailed(const AdError& error) {
    Debug::Log("-------- Rewarded ad failed to load with error code: " + error.code + " --------");
    isRewardedAdisbeingLoaded = false;
    CancelInvoke("resetRewardedAdisbeingLoaded");
    RetryLater("LoadRewardedAd", rewardedRetryAttempt, &AdController::LoadRewardedAd);
}

void AdController::OnRewardedDisplayFailed(const AdError& error) {
    Constants().resumeFromAds = false;
    Debug::Log("-------- Rewarded ad failed to display with error code: " + error.code + " --------");
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    NoRewardedVideo();
    LoadRewardedAd();
}

void AdController::OnRewardedDisplayed() {
    Debug::Log("-------- Rewarded ad displayed --------");
    Constants().IsAdWasShowing = true;
}

void AdController::OnRewardReceived() {
    Debug::Log("-------- Rewarded ad received reward --------");
    Constants().sawRewarded = true;
}

void AdController::OnRewardedHidden() {
    Constants().resumeFromAds = false;
    Debug::Log("-------- Rewarded ad dismissed --------");
    currentTime_Rewarded = Now();
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    Constants().IsAdWasShowing = true;
    DecideReward();
    LoadRewardedAd();
}

// The reward is granted only once the video has closed, never while it plays.
void AdController::DecideReward() {
    if (!Constants().sawRewarded) {
        Debug::Log("-------- Reward Skipped --------");
        cancelRewardedAdMethod().Invoke();
        return;
    }
    if (shouldResetIntersititialTimeOnReward) currentTime_Interstitial = Now();
    Debug::Log("-------- Gave Reward --------");
    gaveRewardMethod().Invoke();
}

// ---------------------------------------------------------------- app-open advert

void AdController::ShowMediationAppOpen() {
    if (Constants().IsAdWasShowing) {
        Constants().IsAdWasShowing = false;
        return;
    }
    if (!AdConstants::shouldDisplayAds()) return;
    if (!Service().IsAdReady(kAppOpenUnit)) {
        Debug::Log("Load App Open Ad");
        Service().LoadAd(AdFormat::AppOpen, kAppOpenUnit);
        return;
    }
    Constants().IsAdWasShowing = true;
    Service().ShowAd(AdFormat::AppOpen, kAppOpenUnit, "");
}

ENGINE_COMPONENT(AdController);

}  // namespace services
