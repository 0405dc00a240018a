#pragma once
#include "engine/engine_module.h"

namespace services {

// The advert switches, delays and flags shared by the advert code, one set per run.
class AdConstants : public engine::EngineModule {
public:
    static AdConstants& Current();

    bool showBannerAd = true;
    bool showNativeBannerAd = true;
    bool showInterstitialAd = true;
    bool showRewardedAd = true;
    float adDelay = 1.0f;         // seconds between interstitials and between app-open adverts
    float AdDelayReward = 2.0f;   // seconds between rewarded videos
    bool sawRewarded = false;     // the current rewarded video earned its reward
    bool resumeFromAds = false;   // a full-screen advert is on screen
    bool IsAdWasShowing = false;  // skip the next app-open request once

    // "ADS_KEY" (default 1) is 1: adverts other than rewarded videos may load and show.
    static bool shouldDisplayAds();
    static void CountGameSession();
};

}  // namespace services
