#pragma once
#include <string>

#include "engine/engine_module.h"

namespace services {

// The advert switches, delays and flags shared by the advert code, one set per run.
class AdConstants : public engine::EngineModule {
public:
    static AdConstants& Current();

    bool showBannerAd = true;
    bool showAdaptiveBannerAd = true;
    bool showNativeBannerAd = true;
    bool showStaticAd = true;
    bool showInterstitialAd = true;
    bool showRewardedAd = true;
    bool showRewardedInterstitialAd = true;
    bool showMediationAppOpen = true;
    bool showAltAppOpen = true;
    float adDelay = 1.0f;        // seconds between interstitials and between app-open adverts
    float AdDelayReward = 2.0f;  // seconds between rewarded videos
    int firstAppOpenSession = 2;
    bool isLowEndDevice = false;
    bool limitAds = false;
    bool sawRewarded = false;     // the current rewarded video earned its reward
    bool resumeFromAds = false;   // a full-screen advert is on screen
    bool IsAdWasShowing = false;  // skip the next app-open request once
    bool shouldShowRateMenu = false;
    bool isAltSDKInitilized = false;
    bool isUiOverNgui = false;

    // The one no-adverts flag: adverts other than rewarded videos may load and show while
    // "ADS_KEY" (default 1) is 1 and no remove-adverts purchase is stored ("KZNoAds_inapp").
    static bool shouldDisplayAds();
    // "ADS_KEY" = 0 for good; hides the banner.
    static void disableAds();
    static void EnableAds();
    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();
    static void CountGameSession();
    static int getGameSession();
    static bool CanShowFirstAppOpen();
    static bool isInternetReachable();
    static bool GetInternetStatus() { return isInternetReachable(); }
    // Headless there is no package manager: no other app is installed.
    static bool checkPackageAppIsPresent(const std::string& package);
    static void EnableCK() {}
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);
};

}  // namespace services
