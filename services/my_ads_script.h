#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "services/ad_controller.h"

namespace engine {
class GameObject;
}

namespace services {

// The one way in for adverts and analytics: every screen and gameplay script asks it. It
// forwards advert requests to the advert controller and the audio-advert manager, keeps the
// no-adverts flag and turns analytics events into log and trace lines. One lives in the
// first scene and is kept across scene loads from its creation.
class MyAdsScript : public engine::Behaviour {
public:
    enum class DebugMode { Enable, Disable };

    static inline engine::Ref<MyAdsScript> _instance;
    static inline const std::string noAdsString = "KZNoAds_inapp";

    // The facade claimed at creation, or else the first one on an active object of the
    // loaded scenes, which is then kept across loads; null when there is none.
    static MyAdsScript* Instance();

    bool showAudioAd = false;  // one-shot request for the audio icon advert
    // Whether the game's log stays on; the default switches every log line off.
    DebugMode debugMode = DebugMode::Disable;
    bool isInterstitialReady = true;
    engine::Ref<engine::GameObject> inernetNotAvailable;  // template of the no-connection dialogue
    bool lowDevice = false;                               // under 2500 MB of memory
    bool twoGbRam = false;                                // at most 2048 MB

    template <class F> void Fields(F& f) {
        f("debugMode", debugMode);
        f("inernetNotAvailable", inernetNotAvailable);
    }
    template <class M> static void Methods(M& m) {
        m("CustomEvent", &MyAdsScript::CustomEvent);
        m("AttributionCustomEvent", &MyAdsScript::AttributionCustomEvent);
        m("ShowInterstatialAd", &MyAdsScript::ShowInterstatialAd);
        m("ShowBannerAD", &MyAdsScript::ShowBannerAD);
        m("HideBannerAD", &MyAdsScript::HideBannerAD);
        m("ShowMRecAD", &MyAdsScript::ShowMRecAD);
        m("HideMrecAD", &MyAdsScript::HideMrecAD);
        m("ShowRewardedVideo", &MyAdsScript::ShowRewardedVideo);
        m("ShowIconAd", &MyAdsScript::ShowIconAd);
        m("RemoveIconAd", &MyAdsScript::RemoveIconAd);
        m("ShowAudioAd", &MyAdsScript::ShowAudioAd);
        m("DisableAds", &MyAdsScript::DisableAds);
        m("RemoveAds", &MyAdsScript::RemoveAds);
        m("ShowAppOpenAD", &MyAdsScript::ShowAppOpenAD);
        m("AppOpenDisplayed", &MyAdsScript::AppOpenDisplayed);
        m("AppOpenDismiss", &MyAdsScript::AppOpenDismiss);
        m("BannerOnAppopen", &MyAdsScript::BannerOnAppopen);
        m("MediationBannerOnAppopen", &MyAdsScript::MediationBannerOnAppopen);
        m("ShowInternetNotAvailable", &MyAdsScript::ShowInternetNotAvailable);
        m("InternetNotAvailable", &MyAdsScript::InternetNotAvailable);
        m("ApplicationPauseFun", &MyAdsScript::ApplicationPauseFun);
        m("ApplicationResumeFun", &MyAdsScript::ApplicationResumeFun);
        m("PromptRateMenu", &MyAdsScript::PromptRateMenu);
        m("ShowBannerAd", &MyAdsScript::ShowBannerAd);
        m("ShowRewardedIconAd", &MyAdsScript::ShowRewardedIconAd);
        m("ShowRewardedBannerAd", &MyAdsScript::ShowRewardedBannerAd);
    }

    void Awake() override;
    void Start() override;

    // Analytics: a readable event name, and a six-character attribution event token.
    void CustomEvent(const std::string& msg);
    void AttributionCustomEvent(const std::string& eventName);

    void ShowInterstatialAd();
    void ShowBannerAD();
    void HideBannerAD();
    void ShowMRecAD();
    void HideMrecAD();
    // The reward comes later through AdController::gaveRewardMethod, and to `onOutcome`,
    // when given, with how this one request ended.
    void ShowRewardedVideo();
    void ShowRewardedVideo(RewardCallback onOutcome);
    bool IsRewardedAdAvailable();
    bool IsInterstitialLoaded();

    // The audio icon advert, while the remote "audio_ad" switch is on.
    void ShowIconAd();
    void RemoveIconAd();
    void ApplicationPauseFun();
    void ApplicationResumeFun();
    // Consumes one request set by `showAudioAd`.
    void ShowAudioAd();

    void DisableAds();
    void RemoveAds();
    // The one no-adverts flag (AdConstants::shouldDisplayAds), so a remove-adverts purchase
    // stops every advert gate too.
    bool IsNoAdsIAPPurchased();
    bool ShouldProceedForAds();

    void ShowAppOpenAD();
    void AppOpenDisplayed();
    void AppOpenDismiss();
    void BannerOnAppopen();
    void MediationBannerOnAppopen();

    void ShowInternetNotAvailable();
    void InternetNotAvailable();

    bool Ads_Ready() const { return isInterstitialReady; }
    engine::Routine ads_delayCounter();

    void PromptRateMenu() {}
    void ShowBannerAd() {}
    void ShowRewardedIconAd() {}
    void ShowRewardedBannerAd() {}

private:
    void Claim();
    void ClassifyMemory(int megabytes);
    engine::Routine ShowDialogue(engine::Ref<engine::GameObject> dialogue);
};

}  // namespace services

ENGINE_ENUM_NAMES(services::MyAdsScript::DebugMode, "Enable", "Disable");
