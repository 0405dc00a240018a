/*
 * Runs the game's adverts on top of MediationService: banner, medium rectangle, interstitial,
 * rewarded video and app-open. StartAdController starts the SDK, and its initialized event sets up
 * the formats, subscribing handlers that later drive loads, retries and clean-up. Gate methods
 * combine unit ids, stored flags and timers to decide whether a load or show may go ahead. A
 * full-screen interstitial or rewarded video hides the banner and mutes the game, and its closing
 * or display failure undoes both and loads the next one. Flags in AdConstants, above all
 * IsAdWasShowing, keep an app-open advert from following straight after another advert.
 */
#include "services/ad_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "platform/native_alert/native_alert.h"
#include "services/ad_constants.h"
#include "services/ad_controller_events.h"
#include "services/consent_settings.h"
#include "services/device_settings_manager.h"
#include "services/kz_analysis_manager.h"

namespace services {

using engine::Debug;
using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;
using platform::MediationService;

namespace {

constexpr const char* kAppOpenSplashKey = "AppOpenSplash";  // set at the first start
// Names the timer that LoadRewardedAd sets and both load answers cancel; it is a timer name, not a
// method.
constexpr const char* kResetRewardedLoading = "resetRewardedAdisbeingLoaded";

// OnDestroy walks this list to remove handlers, so a format that gets subscriptions must be in it,
// or its handlers would keep a pointer to a destroyed controller.
constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::Rewarded,
                                 AdFormat::AppOpen};

double Now() { return engine::Time::unscaledTimeAsDouble; }
MediationService& Service() { return MediationService::Current(); }
AdConstants& Constants() { return AdConstants::Current(); }
AdControllerEvents& Events() { return AdControllerEvents::Current(); }
bool Allowed() { return AdConstants::shouldDisplayAds(); }

}  // namespace

AdController* AdController::Instance() {
    // Logs and still returns null, so callers have to check the result.
    if (!instance)
        Debug::LogError("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return instance.get();
}

// These accessors hand out events held by AdControllerEvents, so subscriptions belong to that
// module and not to this component.
AdController::rewardedVideoWatched& AdController::gaveRewardMethod() { return Events().gaveRewardMethod; }
engine::Event<>& AdController::cancelRewardedAdMethod() { return Events().cancelRewardedAdMethod; }
engine::Event<>& AdController::noRewardedVideoMethod() { return Events().noRewardedVideoMethod; }
engine::Event<>& AdController::reviewDialogMethod() { return Events().reviewDialogMethod; }
engine::Event<>& AdController::mediationSdkInitializationAddition() {
    return Events().mediationSdkInitializationAddition;
}
engine::Event<const std::map<std::string, std::string>&>& AdController::onCloudRemoteConfigSuccess() {
    return Events().onCloudRemoteConfigSuccess;
}
engine::Event<bool>& AdController::updateGameSoundMethod() { return Events().updateGameSoundMethod; }

// ---------------------------------------------------------------- start-up

void AdController::Awake() {
    Constants();
    Events();
    if (engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWinsDestroyCopy) && dontDestroyOnLoad)
        engine::DontDestroyOnLoad(gameObject());
    const ConsentSettings& consent = ConsentSettings::Current();
    // Consent is handed over in Awake, while Initialize is left to StartAdController, so the
    // service knows the choices before it starts.
    Service().SetHasUserConsent(consent.hasUserConsent);
    Service().SetDoNotSell(consent.doNotSell);
    AdConstants::CountGameSession();
}

void AdController::OnDestroy() {
    MediationService& service = Service();
    // Handlers capture this and are registered with it as owner, so removing by owner drops this
    // controller's handlers and leaves other subscribers alone.
    service.initialized.UnsubscribeOwner(this);
    for (AdFormat format : kFormats) {
        platform::AdFormatEvents& events = service.events(format);
        events.loaded.UnsubscribeOwner(this);
        events.loadFailed.UnsubscribeOwner(this);
        events.displayed.UnsubscribeOwner(this);
        events.displayFailed.UnsubscribeOwner(this);
        events.clicked.UnsubscribeOwner(this);
        events.revenuePaid.UnsubscribeOwner(this);
        events.rewardReceived.UnsubscribeOwner(this);
        events.hidden.UnsubscribeOwner(this);
    }
}

void AdController::StartAdController() {
    // Read before the next line writes 1: the first start sees 0 and gets false, and later starts
    // get true. Swapping the two lines would make the first start look like a later one.
    showMediationOpenAdOnSplashSecondTime = engine::PlayerPrefs::GetInt(kAppOpenSplashKey, 0) != 0;
    engine::PlayerPrefs::SetInt(kAppOpenSplashKey, 1);
    iapInstance = gameObject()->GetComponent<InappReviewManager>();
    // The review manager is added when the object lacks one, whereas device settings below are
    // applied only if their component is present.
    if (!iapInstance) iapInstance = gameObject()->AddComponent<InappReviewManager>();
    if (DeviceSettingsManager* device = gameObject()->GetComponent<DeviceSettingsManager>())
        device->ApplyDeviceSettings();
    MediationService& service = Service();
    // Removing the old handler first means a second call does not run OnSdkInitialized twice for
    // one event.
    service.initialized.UnsubscribeOwner(this);
    service.initialized.Subscribe([this] { OnSdkInitialized(); }, this);
    service.SetSdkKey(sdkKey);
    service.Initialize();
}

// On a later start the app-open unit comes first, to be shown over the first scene.
void AdController::OnSdkInitialized() {
    // Must come before the Initialize calls, since the banner, interstitial, rewarded and app-open
    // gates they check refuse while this is false.
    isSdkInitialized = true;
    Debug::Log("Mediation SDK Initialized");
    InitializeBannerAds();
    InitializeMRecAds();
    if (showMediationOpenAdOnSplashSecondTime) InitializeAppOpenAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    if (!showMediationOpenAdOnSplashSecondTime) InitializeAppOpenAds();
    // Raised last, so listeners run after the formats have had their set-up.
    mediationSdkInitializationAddition().Invoke();
}

// One pending reload per format: a new failure replaces the timer instead of adding one.
void AdController::RetryLater(const std::string& call, int& attempts, void (AdController::*load)()) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds, the third 8,
    // and the sixth and later ones 64. The handlers for a successful load set the count back to 0.
    ++attempts;
    const float delay = std::pow(2.0f, static_cast<float>(std::min(6, attempts)));
    CancelInvoke(call);
    // The string only names the timer for CancelInvoke; what runs is the method passed as load,
    // which does its own checks at that time, if it has them.
    Invoke(call, delay, [this, load] { (this->*load)(); });
}

void AdController::UpdateGameSound(bool status) {
    Debug::Log(std::string("-------- Game Sound => ") + (status ? "ON" : "OFF") + " --------");
    updateGameSoundMethod().Invoke(status);
}

void AdController::TrackRevenue(const std::string& adString, const AdInfo& info) {
    // Without an analytics manager the report is dropped, and advert handling goes on.
    if (KZAnalysisManager* analytics = KZAnalysisManager::Instance.get()) analytics->PaidAdAnalytics(adString, info);
}

void AdController::ReportFormat(AdType type) {
    if (KZAnalysisManager* analytics = KZAnalysisManager::Instance.get()) analytics->AdAnalysis(type);
}

void AdController::ReportFormat(BannerAdTypes type) {
    if (KZAnalysisManager* analytics = KZAnalysisManager::Instance.get()) analytics->AdAnalysis(type);
}

void AdController::OnApplicationPause(bool paused) {
    // Only the return to the game matters. Closing a full-screen advert can also bring a resume,
    // which is why ShowMediationAppOpen first looks at IsAdWasShowing.
    if (paused) return;
    Debug::Log("=============> Calling App Open Ads <===============");
    ShowMediationAppOpen();
}

// ---------------------------------------------------------------- routing

void AdController::ShowAd(AdType type, const std::string& adPlacement, RewardCallback onRewardOutcome) {
    // Both rewarded types share one unit and skip the no-adverts check, so players who removed
    // adverts can still earn rewards. STATIC and INTERSTITIAL share the interstitial unit and are
    // dropped silently when adverts are off. The callback is used by the rewarded types alone; the
    // other types never call it.
    switch (type) {
        case AdType::REWARDED:
        case AdType::REWARDED_INTERSTITIAL:
            return ShowRewardedAd(adPlacement, std::move(onRewardOutcome));
        case AdType::STATIC:
        case AdType::INTERSTITIAL:
            if (Allowed()) ShowInterstitial(adPlacement);
            return;
        default:
            return;
    }
}

void AdController::LoadAd(AdType type) {
    // Follows the same mapping as ShowAd, with the same exemption for rewarded videos. The load
    // methods ignore the call if a load is already under way.
    switch (type) {
        case AdType::REWARDED:
        case AdType::REWARDED_INTERSTITIAL:
            return LoadRewardedAd();
        case AdType::STATIC:
        case AdType::INTERSTITIAL:
            if (Allowed()) LoadInterstitial();
            return;
        default:
            return;
    }
}

void AdController::ShowBannerAd(BannerAdTypes type, bool /*IsFirstCall*/) {
    // Showing is checked here for both banner kinds, because ShowBanner and ShowMRec do not check
    // whether adverts are allowed.
    if (!Allowed()) return;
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
    // Hiding has no such check: AdConstants::disableAds stores its flag first and then calls this,
    // so a check would leave the banner on screen.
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

// Waits a single frame and ends; the co_await is also what makes this function a coroutine.
engine::Routine AdController::showingIOSRate(bool /*ratePopUp*/) { co_await engine::NextFrame{}; }

void AdController::ResetBannerTime() { currentTime_banner = Now(); }

void AdController::PromptRateMenu(bool /*ratePopUp*/) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // The medium rectangle is taken down before listeners are told to open the dialog, so it does
    // not cover it.
    HideMRec();
    reviewDialogMethod().Invoke();
}

void AdController::UpdateGame_Sounds_Banners(bool status) {
    ToggleBannerVisibility(status);
    UpdateGameSound(status);
}

void AdController::ToggleBannerVisibility(bool show) {
    // The flag says whether a banner is wanted, and this method leaves it unchanged. A banner
    // hidden for a full-screen advert therefore comes back afterwards, while one taken down by
    // HideBanner stays down because the flag is false.
    if (!isBannerAdShowing) return;
    if (show) {
        Service().ShowBanner(AdFormat::Banner, bannerAdUnitId);
    } else {
        Service().HideBanner(bannerAdUnitId);
    }
}

void AdController::ToggleMRecVisibility(bool show) {
    // Works like the banner toggle, but the flag becomes true only in OnMRecLoaded, so a rectangle
    // still loading is left alone.
    if (!isMRECBannerAdShowing) return;
    if (show) {
        Service().ShowBanner(AdFormat::MRec, mrecAdUnitId);
    } else {
        Service().HideBanner(mrecAdUnitId);
    }
}

void AdController::OnCloudCompleteFetching(const std::map<std::string, std::string>& values) {
    onCloudRemoteConfigSuccess().Invoke(values);
}

// ---------------------------------------------------------------- gates

bool AdController::IsBannerAdReadyToLoad() const {
    // The ready-to-load gates ask whether a format is configured, permitted and started, and the
    // available gates add what a show needs. For the banner, a load under way does not close this
    // gate; it closes only the available one.
    return !bannerAdUnitId.empty() && Allowed() && Constants().showBannerAd && isSdkInitialized;
}

bool AdController::IsBannerAdAvailable() const { return IsBannerAdReadyToLoad() && !isBannerAdisbeingLoaded; }

bool AdController::IsMRecBannerAdReadToLoad() const {
    return !mrecAdUnitId.empty() && Allowed() && Constants().showNativeBannerAd && isSdkInitialized;
}

bool AdController::IsMRecBannerAdAvailable() const {
    return IsMRecBannerAdReadToLoad() && !isMRECBannerAdisbeingLoaded;
}

bool AdController::IsInterstitialReadyToLoad() const {
    // The loading flag is part of this gate, so repeated calls while a load is running send no
    // second request.
    return !interstitialAdUnitId.empty() && Allowed() && Constants().showInterstitialAd &&
           !isInterstitialAdisbeingLoaded && isSdkInitialized;
}

bool AdController::IsInterstitialAdAvailable() const {
    // Besides a loaded advert, adDelay seconds must have passed since the last one closed. With
    // the default of 1 second, one closed at 100.0 blocks the next until 101.0.
    return !interstitialAdUnitId.empty() && Service().IsAdReady(interstitialAdUnitId) && Allowed() &&
           Constants().showInterstitialAd && isSdkInitialized &&
           Now() >= currentTime_Interstitial + Constants().adDelay;
}

bool AdController::IsRewardedAdReadyToLoad() const {
    // The no-adverts flag is left out on purpose of the rewarded gates, which matches the routing
    // in ShowAd and LoadAd.
    return !rewardedAdUnitId.empty() && Constants().showRewardedAd && !isRewardedAdisbeingLoaded && isSdkInitialized;
}

bool AdController::IsRewardedAdAvailable() const {
    // The pause has its own length and clock: with the default of 2 seconds, a video closed at
    // 50.0 allows the next from 52.0.
    return !rewardedAdUnitId.empty() && Service().IsAdReady(rewardedAdUnitId) && Constants().showRewardedAd &&
           Now() >= currentTime_Rewarded + Constants().AdDelayReward && isSdkInitialized;
}

bool AdController::IsAppOpenAdReadyToLoad() const {
    return !appOpenAdUnitId.empty() && Allowed() && Constants().showMediationAppOpen && !isAppOpenAdisbeingLoaded &&
           isSdkInitialized;
}

bool AdController::IsAppOpenAdAvailable() const {
    return !appOpenAdUnitId.empty() && Service().IsAdReady(appOpenAdUnitId) && Allowed() &&
           Constants().showMediationAppOpen && Now() >= currentTime_AppOpenAd + Constants().adDelay && isSdkInitialized;
}

// ---------------------------------------------------------------- banner

void AdController::InitializeBannerAds() {
    // With the gate shut nothing is subscribed or created, so an unconfigured or disabled banner
    // costs nothing further.
    if (!IsBannerAdReadyToLoad()) return;
    Debug::Log("-------- Initializing Banner ad --------");
    platform::AdFormatEvents& events = Service().events(AdFormat::Banner);
    events.loaded.Subscribe([this](const AdInfo&) { OnBannerLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnBannerLoadFailed(e); }, this);
    events.clicked.Subscribe([](const AdInfo&) { Debug::Log("-------- Banner ad clicked --------"); }, this);
    events.revenuePaid.Subscribe(
        [this](const AdInfo& info) {
            Debug::Log("-------- Banner ad revenue paid --------");
            TrackRevenue("Banner", info);
        },
        this);
    const int width = isSmartBanner ? engine::RenderSystem::Current().screenWidth() : 320;
    Debug::Log(fmt::format("-------- Banner width {}{}{} --------", width, isAdaptiveBanner ? ", adaptive" : "",
                           shouldHaveBannerBg ? ", black background" : ""));
    isBannerAdShowing = false;
    // Created only after the handlers are in place, so that no answer from the service is missed.
    Service().CreateBanner(bannerAdUnitId, bannerPosition);
    if (showBannerOnIntialization) LoadBanner();
}

void AdController::LoadBanner() {
    Debug::Log("-------- Loading Banner ad --------");
    isBannerAdisbeingLoaded = true;
    Service().LoadAd(AdFormat::Banner, bannerAdUnitId);
}

void AdController::OnBannerLoaded() {
    ReportFormat(BannerAdTypes::BANNER);
    Debug::Log("-------- Banner ad loaded --------");
    isBannerAdisbeingLoaded = false;
    isBannerAdShowing = true;
    bannerRetryAttempt = 0;
    // Goes through ShowBannerAd, so the permission is checked again in case adverts were turned
    // off during the load. The flag is cleared below, so a later load does not bring up the banner
    // by itself.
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
    Service().ShowBanner(AdFormat::Banner, bannerAdUnitId);
}

void AdController::HideBanner() {
    // Clearing the flag keeps ToggleBannerVisibility from bringing the banner back when a
    // full-screen advert closes.
    isBannerAdShowing = false;
    Debug::Log("-------- Hiding Banner ad --------");
    Service().HideBanner(bannerAdUnitId);
}

// ---------------------------------------------------------------- medium rectangle

void AdController::InitializeMRecAds() {
    // Only the unit id is checked here, since creating the rectangle loads nothing; permission is
    // checked in ShowBannerAd when it is to be shown.
    if (mrecAdUnitId.empty()) return;
    Debug::Log("-------- Initializing MRec Banner Ad  --------");
    platform::AdFormatEvents& events = Service().events(AdFormat::MRec);
    events.loaded.Subscribe([this](const AdInfo&) { OnMRecLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnMRecLoadFailed(e); }, this);
    events.clicked.Subscribe([](const AdInfo&) { Debug::Log("-------- MRec ad clicked --------"); }, this);
    events.revenuePaid.Subscribe(
        [this](const AdInfo& info) {
            Debug::Log("-------- MRec ad revenue paid --------");
            TrackRevenue("MRec", info);
        },
        this);
    isMRECBannerAdShowing = false;
    Service().CreateBanner(mrecAdUnitId, NativeBannerPos);
}

// Showing the medium rectangle is also its load, so a failed one is not retried on its own:
// a retry would show it. The next show loads it again.
void AdController::ShowMRec() {
    if (mrecAdUnitId.empty()) return;
    // Stays false until OnMRecLoaded confirms the advert, and a failed load leaves it false.
    isMRECBannerAdShowing = false;
    isMRECBannerAdisbeingLoaded = true;
    Debug::LogWarning("$$Tag: Showing MRec ");
    Service().ShowBanner(AdFormat::MRec, mrecAdUnitId);
}

void AdController::HideMRec() {
    isMRECBannerAdShowing = false;
    Service().HideBanner(mrecAdUnitId);
}

void AdController::OnMRecLoaded() {
    ReportFormat(BannerAdTypes::NATIVE);
    Debug::Log("-------- MRec ad loaded --------");
    isMRECBannerAdisbeingLoaded = false;
    isMRECBannerAdShowing = true;
    mRecRetryAttempt = 0;
}

void AdController::OnMRecLoadFailed(const AdError& error) {
    Debug::Log("-------- MRec ad failed to load with error code: " + error.code + " --------");
    isMRECBannerAdisbeingLoaded = false;
    isMRECBannerAdShowing = false;
    // Counts failures in a row, since a successful load sets it back to 0; no timer is started
    // from it.
    ++mRecRetryAttempt;
}

// ---------------------------------------------------------------- interstitial

void AdController::InitializeInterstitialAds() {
    if (!IsInterstitialReadyToLoad()) return;
    Debug::Log("-------- Initializing interstitial Ad --------");
    // Starting the clock here makes the first interstitial wait adDelay after set-up, as if one
    // had just closed.
    currentTime_Interstitial = Now();
    platform::AdFormatEvents& events = Service().events(AdFormat::Interstitial);
    events.loaded.Subscribe([this](const AdInfo&) { OnInterstitialLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnInterstitialLoadFailed(e); }, this);
    events.displayFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnInterstitialDisplayFailed(e); }, this);
    events.hidden.Subscribe([this](const AdInfo&) { OnInterstitialHidden(); }, this);
    events.revenuePaid.Subscribe(
        [this](const AdInfo& info) {
            Debug::Log("-------- Interstitial revenue paid --------");
            // Marks the advert as seen as soon as revenue is reported, so a resume arriving before
            // the hidden event does not open an app-open advert on top.
            Constants().IsAdWasShowing = true;
            TrackRevenue("Interstitial", info);
        },
        this);
    // Comes after the subscriptions, so even an immediate answer reaches the handlers.
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    // The check sits here because the retry timer, LoadAd and the closing handlers all arrive
    // through this method. If adverts are turned off while a retry waits, the retry simply does
    // nothing.
    if (!IsInterstitialReadyToLoad()) return;
    // Set after the gate, which reads this flag, and before the request, so a handler answering at
    // once can clear it.
    isInterstitialAdisbeingLoaded = true;
    Service().LoadAd(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdController::ShowInterstitial(const std::string& placement) {
    // A request that cannot be met is dropped, not queued: it starts a load if one is allowed, and
    // the player sees nothing when that load finishes.
    if (!IsInterstitialAdAvailable()) {
        Debug::Log("-------- Interstitial Ad is not ready yet --------");
        LoadInterstitial();
        return;
    }
    ReportFormat(AdType::INTERSTITIAL);
    // Banner and sound go off before the advert opens. OnInterstitialHidden and
    // OnInterstitialDisplayFailed both turn them back on, so a new way for the advert to end would
    // have to do the same.
    ToggleBannerVisibility(false);
    UpdateGameSound(false);
    Constants().resumeFromAds = true;
    Service().ShowAd(AdFormat::Interstitial, interstitialAdUnitId, placement);
}

void AdController::OnInterstitialLoaded() {
    Debug::Log("-------- Interstitial loaded --------");
    isInterstitialAdisbeingLoaded = false;
    interstitialRetryAttempt = 0;
}

void AdController::OnInterstitialLoadFailed(const AdError& error) {
    // The timer is set while the loading flag is still true, which works because the shortest
    // delay is 2 seconds and the flag is cleared at the end of this handler.
    RetryLater("LoadInterstitial", interstitialRetryAttempt, &AdController::LoadInterstitial);
    Debug::Log("-------- Interstitial failed to load with error code: " + error.code + " --------");
    isInterstitialAdisbeingLoaded = false;
}

void AdController::OnInterstitialDisplayFailed(const AdError& error) {
    Constants().resumeFromAds = false;
    Debug::Log("-------- Interstitial failed to display with error code: " + error.code + " --------");
    // Nothing was seen, so the banner and sound return but the adDelay clock is not restarted,
    // unlike after a normal close.
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    LoadInterstitial();
}

void AdController::OnInterstitialHidden() {
    Constants().resumeFromAds = false;
    Constants().IsAdWasShowing = true;
    Debug::Log("-------- Interstitial dismissed --------");
    // The pause counts from the closing, not the opening, so a long advert does not use it up.
    currentTime_Interstitial = Now();
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    LoadInterstitial();
    // Raised last, when the sound is on again and the next load has been requested.
    audioAdShow.Invoke();
}

// ---------------------------------------------------------------- rewarded video

void AdController::InitializeRewardedAds() {
    if (!IsRewardedAdReadyToLoad()) return;
    Debug::Log("-------- Initializing Rewarded Ad --------");
    // As with the interstitial, the first video has to wait out its delay after set-up.
    currentTime_Rewarded = Now();
    platform::AdFormatEvents& events = Service().events(AdFormat::Rewarded);
    events.loaded.Subscribe([this](const AdInfo&) { OnRewardedLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnRewardedLoadFailed(e); }, this);
    events.displayFailed.Subscribe([this](const AdInfo&, const AdError& e) { OnRewardedDisplayFailed(e); }, this);
    events.displayed.Subscribe([this](const AdInfo&) { OnRewardedDisplayed(); }, this);
    events.clicked.Subscribe([](const AdInfo&) { Debug::Log("-------- Rewarded ad clicked --------"); }, this);
    events.rewardReceived.Subscribe([this](const AdInfo&) { OnRewardReceived(); }, this);
    events.hidden.Subscribe([this](const AdInfo&) { OnRewardedHidden(); }, this);
    events.revenuePaid.Subscribe(
        [this](const AdInfo& info) {
            Debug::Log("-------- Rewarded ad revenue paid --------");
            Constants().IsAdWasShowing = true;
            TrackRevenue("Rewarded", info);
        },
        this);
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    if (!IsRewardedAdReadyToLoad()) return;
    isRewardedAdisbeingLoaded = true;
    // A load whose answer never comes must not block every later one.
    CancelInvoke(kResetRewardedLoading);
    // Only reopens the gate; it does not load by itself. Cancelling first gives each load its full
    // 60 seconds: a timer from a load at 0 would otherwise clear the flag at 60 for a load begun
    // at 50.
    Invoke(kResetRewardedLoading, 60.0f, [this] { isRewardedAdisbeingLoaded = false; });
    Service().LoadAd(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdController::ShowRewardedAd(const std::string& placement, RewardCallback onRewardOutcome) {
    if (!IsRewardedAdAvailable()) {
        Debug::Log("-------- Rewarded Ad is not ready yet --------");
        NoRewardedVideo();
        // The refused caller is answered directly and pendingReward_ is left alone, so a video
        // already on screen keeps its own callback.
        if (onRewardOutcome) onRewardOutcome(RewardOutcome::NoVideo);
        LoadRewardedAd();
        return;
    }
    // Cleared before each show, so a reward from an earlier video cannot count for this one.
    Constants().sawRewarded = false;
    // Held until EndRewardRequest, which the close and display-failure handlers reach; until then
    // the caller has no answer.
    pendingReward_ = std::move(onRewardOutcome);
    ReportFormat(AdType::REWARDED);
    ToggleBannerVisibility(false);
    UpdateGameSound(false);
    Constants().resumeFromAds = true;
    Service().ShowAd(AdFormat::Rewarded, rewardedAdUnitId, placement);
}

void AdController::NoRewardedVideo() {
    Debug::Log("-------- No Rewarded Ad Available --------");
    // The player gets this alert both when no video is ready and when one fails to open. Callers
    // report the outcome to the callback themselves.
    platform::NativeAlert::Current().ShowAlert("Try Later", "Ad is Not Available right now.", "OK", {});
    noRewardedVideoMethod().Invoke();
}

// The callback is taken before it runs, so it hears exactly one outcome.
void AdController::EndRewardRequest(RewardOutcome outcome) {
    // The member is emptied before the call, so a callback that asks for another video can store
    // its new callback without having it wiped afterwards.
    RewardCallback callback = std::move(pendingReward_);
    // Moving out does not promise an empty source, so the member is cleared explicitly.
    pendingReward_ = nullptr;
    if (callback) callback(outcome);
}

void AdController::OnRewardedLoaded() {
    Debug::Log("-------- Rewarded ad loaded --------");
    isRewardedAdisbeingLoaded = false;
    CancelInvoke(kResetRewardedLoading);
    rewardedRetryAttempt = 0;
}

void AdController::OnRewardedLoadFailed(const AdError& error) {
    Debug::Log("-------- Rewarded ad failed to load with error code: " + error.code + " --------");
    isRewardedAdisbeingLoaded = false;
    // The answer has come, so the 60-second timer is no longer needed; the retry sets a fresh one
    // when it loads.
    CancelInvoke(kResetRewardedLoading);
    RetryLater("LoadRewardedAd", rewardedRetryAttempt, &AdController::LoadRewardedAd);
}

void AdController::OnRewardedDisplayFailed(const AdError& error) {
    Constants().resumeFromAds = false;
    Debug::Log("-------- Rewarded ad failed to display with error code: " + error.code + " --------");
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    NoRewardedVideo();
    // Ends the request without looking at sawRewarded, so a video that failed to open grants
    // nothing, and its caller can tell this from a skip.
    EndRewardRequest(RewardOutcome::DisplayFailed);
    LoadRewardedAd();
}

void AdController::OnRewardedDisplayed() {
    Debug::Log("-------- Rewarded ad displayed --------");
    Constants().IsAdWasShowing = true;
}

void AdController::OnRewardReceived() {
    Debug::Log("-------- Rewarded ad received reward --------");
    // Only notes that the reward was earned; DecideReward reads it when the video closes.
    Constants().sawRewarded = true;
}

void AdController::OnRewardedHidden() {
    Constants().resumeFromAds = false;
    Debug::Log("-------- Rewarded ad dismissed --------");
    currentTime_Rewarded = Now();
    ToggleBannerVisibility(true);
    UpdateGameSound(true);
    // Set again because a resume during the video may already have used up the flag set in
    // OnRewardedDisplayed.
    Constants().IsAdWasShowing = true;
    // Settled before the next load is requested, after sound and banner are back, so reward
    // handlers run with the game in its normal state.
    DecideReward();
    LoadRewardedAd();
}

// The reward is granted only once the video has closed, never while it plays.
void AdController::DecideReward() {
    const bool earned = Constants().sawRewarded;
    // The earned flag is copied and cleared before any handler runs, so one video pays out at most
    // once. Listeners of the shared event hear the result first, then the callback of this
    // request.
    Constants().sawRewarded = false;
    if (!earned) {
        Debug::Log("-------- Reward Skipped --------");
        cancelRewardedAdMethod().Invoke();
        EndRewardRequest(RewardOutcome::Skipped);
        return;
    }
    // Optionally spares the player an interstitial right after a reward: with adDelay at 1 second,
    // a reward decided at 200.0 holds interstitials back until 201.0.
    if (shouldResetIntersititialTimeOnReward) currentTime_Interstitial = Now();
    Debug::Log("-------- Gave Reward --------");
    gaveRewardMethod().Invoke();
    EndRewardRequest(RewardOutcome::Rewarded);
}

// ---------------------------------------------------------------- app-open advert

void AdController::InitializeAppOpenAds() {
    if (!IsAppOpenAdReadyToLoad()) return;
    Debug::Log("-------- Initializing App Open Ad --------");
    currentTime_AppOpenAd = Now();
    platform::AdFormatEvents& events = Service().events(AdFormat::AppOpen);
    events.hidden.Subscribe([this](const AdInfo&) { OnAppOpenHidden(); }, this);
    events.loaded.Subscribe([this](const AdInfo&) { OnAppOpenLoaded(); }, this);
    events.loadFailed.Subscribe([this](const AdInfo&, const AdError&) { OnAppOpenLoadFailed(); }, this);
    events.displayFailed.Subscribe([this](const AdInfo&, const AdError&) { OnAppOpenDisplayFailed(); }, this);
    events.revenuePaid.Subscribe(
        [this](const AdInfo& info) {
            Debug::Log("=============> App Open Ads Renevue Paid <===============");
            TrackRevenue("AppOpen", info);
        },
        this);
    // Requested last, since OnAppOpenLoaded may show the advert at once and needs the other
    // handlers in place.
    reloadAppOpen();
}

void AdController::reloadAppOpen() {
    if (!IsAppOpenAdReadyToLoad()) return;
    isAppOpenAdisbeingLoaded = true;
    Service().LoadAd(AdFormat::AppOpen, appOpenAdUnitId);
}

void AdController::ShowMediationAppOpen() {
    // Uses up one skip. After an interstitial closes the flag is true, so the resume that follows
    // only clears it, and the next resume may show an app-open advert.
    if (Constants().IsAdWasShowing) {
        Constants().IsAdWasShowing = false;
        return;
    }
    if (!Allowed()) return;
    // Without a loaded advert this call only starts a load; the advert is then kept for a later
    // resume, except in the splash case handled in OnAppOpenLoaded.
    if (!Service().IsAdReady(appOpenAdUnitId)) {
        Debug::Log("Load App Open Ad");
        reloadAppOpen();
        return;
    }
    ReportFormat(AdType::OPEN_AD_MED);
    // Set before the show, so the resume caused by closing this very advert is skipped and does
    // not open another.
    Constants().IsAdWasShowing = true;
    Service().ShowAd(AdFormat::AppOpen, appOpenAdUnitId, "");
}

// Unlike the other formats the app-open counter used never to reset, so after a few failed
// loads every later failure waited the full minute; it resets on success like the others.
void AdController::OnAppOpenLoaded() {
    isAppOpenAdisbeingLoaded = false;
    appOpenRetryAttempt = 0;
    // On a later start the first advert to load is shown at once, but only while the scene with
    // build index 0 is active. Clearing the flag afterwards limits this to one attempt per run.
    if (engine::SceneManager::GetActiveScene().buildIndex == 0 && showMediationOpenAdOnSplashSecondTime) {
        ShowMediationAppOpen();
        showMediationOpenAdOnSplashSecondTime = false;
    }
    Debug::Log("=============> Loaded App Open Ads <===============");
}

void AdController::OnAppOpenLoadFailed() {
    // The retry goes through reloadAppOpen, whose gate refuses while this flag is true, so it has
    // to be cleared for the retry to load anything.
    isAppOpenAdisbeingLoaded = false;
    Debug::Log("=============> Load Failed App Open Ads <===============");
    RetryLater("reloadAppOpen", appOpenRetryAttempt, &AdController::reloadAppOpen);
}

void AdController::OnAppOpenDisplayFailed() {
    Debug::Log("=============> Display Failed App Open Ads <===============");
    // No advert covered the game, so the skip set in ShowMediationAppOpen is taken back and the
    // next resume may try again.
    Constants().IsAdWasShowing = false;
}

void AdController::OnAppOpenHidden() {
    // If adverts were turned off while this one was open, neither the clock nor a new load is
    // started.
    if (!IsAppOpenAdReadyToLoad()) return;
    Debug::Log("=============> Closed App Open Ads <===============");
    currentTime_AppOpenAd = Now();
    reloadAppOpen();
}

ENGINE_COMPONENT(AdController);

}  // namespace services
