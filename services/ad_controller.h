#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "platform/ad_mediation/mediation_service.h"
#include "services/inapp_review_manager.h"

namespace services {

// How one rewarded-video request ended, told to the callback given with it. The callback
// is told exactly once and then dropped; a caller that may be gone by then guards itself
// (a Ref to its own component).
enum class RewardOutcome { Rewarded, Skipped, NoVideo, DisplayFailed };
using RewardCallback = std::function<void(RewardOutcome)>;

// Drives the advert-mediation service for the whole run: starts it, sets up one unit per
// format, gates and paces what may load and show, retries failed loads with back-off and
// turns the end of a rewarded video into a reward event.
//
// Pacing runs on the engine's unscaled clock, which only moves forward. Advert unit ids and
// the service key are editor settings whose defaults are the build's values; the consent the
// service is told comes from ConsentSettings.
class AdController : public engine::Behaviour {
public:
    enum class AdType {
        STATIC,
        INTERSTITIAL,
        REWARDED,
        REWARDED_INTERSTITIAL,
        NO_AD,
        OPEN_AD,
        OPEN_AD_MED,
        INTERSTITIAL_LIMITED
    };
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE, IDLE_NATIVE };
    using rewardedVideoWatched = engine::Event<>;

    static inline engine::Ref<AdController> instance;
    // The live controller; logs when there is none.
    static AdController* Instance();

    static rewardedVideoWatched& gaveRewardMethod();
    static engine::Event<>& cancelRewardedAdMethod();
    static engine::Event<>& noRewardedVideoMethod();
    static engine::Event<>& reviewDialogMethod();
    static engine::Event<>& mediationSdkInitializationAddition();
    static engine::Event<const std::map<std::string, std::string>&>& onCloudRemoteConfigSuccess();
    static engine::Event<bool>& updateGameSoundMethod();

    // Editor settings.
    bool isSmartBanner = false;
    bool isAdaptiveBanner = false;
    bool showBannerOnIntialization = false;
    bool shouldHaveBannerBg = false;
    platform::BannerPosition bannerPosition = platform::BannerPosition::BottomCenter;
    platform::BannerPosition NativeBannerPos = platform::BannerPosition::Centered;
    bool shouldResetIntersititialTimeOnReward = false;
    bool dontDestroyOnLoad = true;
    engine::SceneEvent<> audioAdShow;  // raised after an interstitial has closed
    std::string sdkKey = "k7Qm2xV9pL4sT8wZ1cR6nB3yH5jD0fG7aE2uK9iO4tW8qM1vX6zC3bN5rS0lP2hJ7gF9dY4eA1oU8iT3_k2-Rp";
    std::string bannerAdUnitId = "3f9c1a7e5b2d4c60";
    std::string mrecAdUnitId = "8a41d0c7e2b95f13";
    std::string interstitialAdUnitId = "c5e07b3a91d24f68";
    std::string rewardedAdUnitId = "6d2f8e14a0c7b359";
    std::string appOpenAdUnitId = "e9b3c6021f7a4d85";

    // Run-time state.
    bool showMediationOpenAdOnSplashSecondTime = false;
    bool isSdkInitialized = false;
    int bannerRetryAttempt = 0;
    int mRecRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appOpenRetryAttempt = 0;
    double currentTime_Interstitial = 0.0;  // unscaled seconds
    double currentTime_Rewarded = 0.0;
    double currentTime_AppOpenAd = 0.0;
    double currentTime_banner = 0.0;  // set by ResetBannerTime; nothing reads it
    std::vector<std::string> adaptersUsed;
    int staticAdCount = 0;
    bool isBannerAdShowing = false;
    bool isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    bool isMRECBannerAdisbeingLoaded = false;
    bool isInterstitialAdisbeingLoaded = false;
    bool isRewardedAdisbeingLoaded = false;
    bool isAppOpenAdisbeingLoaded = false;
    engine::Ref<InappReviewManager> iapInstance;

    template <class F> void Fields(F& f) {
        f("isSmartBanner", isSmartBanner);
        f("isAdaptiveBanner", isAdaptiveBanner);
        f("showBannerOnIntialization", showBannerOnIntialization);
        f("shouldHaveBannerBg", shouldHaveBannerBg);
        f("bannerPosition", bannerPosition);
        f("NativeBannerPos", NativeBannerPos);
        f("shouldResetIntersititialTimeOnReward", shouldResetIntersititialTimeOnReward);
        f("dontDestroyOnLoad", dontDestroyOnLoad);
        f("audioAdShow", audioAdShow);
        f("sdkKey", sdkKey);
        f("bannerAdUnitId", bannerAdUnitId);
        f("mrecAdUnitId", mrecAdUnitId);
        f("interstitialAdUnitId", interstitialAdUnitId);
        f("rewardedAdUnitId", rewardedAdUnitId);
        f("appOpenAdUnitId", appOpenAdUnitId);
    }
    template <class M> static void Methods(M& m) {
        m("StartAdController", &AdController::StartAdController);
        m("ShowMediationAppOpen", &AdController::ShowMediationAppOpen);
        m("PromptRateMenu", &AdController::PromptRateMenu);
        m("UpdateGame_Sounds_Banners", &AdController::UpdateGame_Sounds_Banners);
        m("ToggleBannerVisibility", &AdController::ToggleBannerVisibility);
        m("ToggleMRecVisibility", &AdController::ToggleMRecVisibility);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Starts the mediation service; scene data calls it.
    void StartAdController();

    // Types above REWARDED_INTERSTITIAL are ignored. A rewarded request may carry a callback
    // that hears how this one request ended; the static events fire either way.
    void ShowAd(AdType type, const std::string& adPlacement, RewardCallback onRewardOutcome = {});
    void LoadAd(AdType type);
    void ShowBannerAd(BannerAdTypes type, bool IsFirstCall);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
    void ShowMediationAppOpen();
    void PromptRateMenu(bool ratePopUp);
    void UpdateGame_Sounds_Banners(bool status);
    void ToggleBannerVisibility(bool show);
    void ToggleMRecVisibility(bool show);
    void OnCloudCompleteFetching(const std::map<std::string, std::string>& values);

    bool IsBannerAdReadyToLoad() const;
    bool IsBannerAdAvailable() const;
    bool IsMRecBannerAdReadToLoad() const;
    bool IsMRecBannerAdAvailable() const;
    bool IsInterstitialReadyToLoad() const;
    bool IsInterstitialAdAvailable() const;
    bool IsRewardedAdReadyToLoad() const;
    bool IsRewardedAdAvailable() const;
    bool IsAppOpenAdReadyToLoad() const;
    bool IsAppOpenAdAvailable() const;

    // Hooks of the static events nothing raises, and steps that have nothing to do here.
    void BannerAdLoadingSuccessful() {}
    void BannerLoadingFailed() {}
    void NativeBannerLoadSuccessful() {}
    void NativeBannerLoadingFailed() {}
    void RewardedAdLoaded() {}
    void RewardedAdLoadFailed() {}
    void RewardedAdShowing() {}
    void RewardedAdShowingFailed() {}
    void LoadAdapters() {}
    void OnValidate() {}
    void unregisterMRecEvents() {}
    // Waits one frame.
    engine::Routine showingIOSRate(bool ratePopUp);
    void ResetBannerTime();

    void LoadBanner();
    void LoadMRec() { ShowMRec(); }
    void LoadInterstitial();
    void LoadRewardedAd();
    void reloadAppOpen();

private:
    void OnSdkInitialized();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOpenAds();
    void ShowBanner();
    void HideBanner();
    void ShowMRec();
    void HideMRec();
    void ShowInterstitial(const std::string& placement);
    void ShowRewardedAd(const std::string& placement, RewardCallback onRewardOutcome);
    void NoRewardedVideo();
    void DecideReward();
    void EndRewardRequest(RewardOutcome outcome);
    void UpdateGameSound(bool status);
    void RetryLater(const std::string& call, int& attempts, void (AdController::*load)());
    void TrackRevenue(const std::string& adString, const platform::AdInfo& info);
    void ReportFormat(AdType type);
    void ReportFormat(BannerAdTypes type);

    void OnBannerLoaded();
    void OnBannerLoadFailed(const platform::AdError& error);
    void OnMRecLoaded();
    void OnMRecLoadFailed(const platform::AdError& error);
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const platform::AdError& error);
    void OnInterstitialDisplayFailed(const platform::AdError& error);
    void OnInterstitialHidden();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const platform::AdError& error);
    void OnRewardedDisplayFailed(const platform::AdError& error);
    void OnRewardedDisplayed();
    void OnRewardReceived();
    void OnRewardedHidden();
    void OnAppOpenLoaded();
    void OnAppOpenLoadFailed();
    void OnAppOpenDisplayFailed();
    void OnAppOpenHidden();

    RewardCallback pendingReward_;  // the callback of the rewarded video on screen
};

}  // namespace services
