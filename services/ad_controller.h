#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace platform {
struct AdInfo;
struct AdError;
}  // namespace platform

namespace services {

// Drives the advert-mediation service for the whole run: starts it, sets up one unit per
// format, gates and paces what may load and show, retries failed loads with back-off and
// turns the end of a rewarded video into a reward event.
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

    static inline engine::Ref<AdController> instance;
    // The live controller; logs when there is none.
    static AdController* Instance();

    static engine::Event<>& gaveRewardMethod();
    static engine::Event<>& cancelRewardedAdMethod();
    static engine::Event<>& noRewardedVideoMethod();
    static engine::Event<bool>& updateGameSoundMethod();

    bool showBannerOnIntialization = false;
    bool shouldResetIntersititialTimeOnReward = false;
    bool dontDestroyOnLoad = true;

    bool isSdkInitialized = false;
    int bannerRetryAttempt = 0;
    int mRecRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    double currentTime_Interstitial = 0.0;  // real time, seconds
    double currentTime_Rewarded = 0.0;
    bool isBannerAdShowing = false;
    bool isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    bool isMRECBannerAdisbeingLoaded = false;
    bool isInterstitialAdisbeingLoaded = false;
    bool isRewardedAdisbeingLoaded = false;

    template <class F> void Fields(F& f) {
        f("showBannerOnIntialization", showBannerOnIntialization);
        f("shouldResetIntersititialTimeOnReward", shouldResetIntersititialTimeOnReward);
        f("dontDestroyOnLoad", dontDestroyOnLoad);
    }
    template <class M> static void Methods(M& m) { m("StartAdController", &AdController::StartAdController); }

    void Awake() override;
    void OnDestroy() override;

    // Starts the mediation service; scene data calls it.
    void StartAdController();

    // Types above REWARDED_INTERSTITIAL are ignored.
    void ShowAd(AdType type, const std::string& adPlacement);
    void ShowBannerAd(BannerAdTypes type, bool IsFirstCall);
    void HideBannerAd(BannerAdTypes type);
    void ShowMediationAppOpen();
    void ToggleBannerVisibility(bool show);

    bool IsInterstitialReadyToLoad() const;
    bool IsInterstitialAdAvailable() const;
    bool IsRewardedAdReadyToLoad() const;
    bool IsRewardedAdAvailable() const;
    bool IsBannerAdReadyToLoad() const;

    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedAd();

private:
    void OnSdkInitialized();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void ShowBanner();
    void HideBanner();
    void ShowMRec();
    void HideMRec();
    void ShowInterstitial(const std::string& placement);
    void ShowRewardedAd(const std::string& placement);
    void NoRewardedVideo();
    void DecideReward();
    void UpdateGameSound(bool status);
    void RetryLater(const std::string& call, int& attempts, void (AdController::*load)());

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
};

}  // namespace services
