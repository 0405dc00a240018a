#pragma once
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/engine_module.h"
#include "platform/audio_ads/audio_ad_settings.h"

namespace platform {

enum class IconCorner { TopLeft, TopRight, BottomLeft, BottomRight };

// Why an audio advert closed, paused or resumed, or why a show failed.
enum class AudioAdReason { Completed, Removed, Skipped, NotAvailable, AppPaused, AppResumed };
const char* AudioAdReasonName(AudioAdReason reason);

struct AudioAdImpression {
    std::string sessionId;
    std::string placementType;
    std::string placementId;
    std::string country;
    double payableAmount = 0.0;
    std::string transactionId;
    std::string customTag;
};

// The callbacks of one audio advert placement.
struct AudioAdPlacementEvents {
    engine::Event<bool> availabilityChanged;
    engine::Event<> shown;
    engine::Event<AudioAdReason, const std::string&> showFailed;
    engine::Event<AudioAdReason> closed;
    engine::Event<> clicked;
    engine::Event<AudioAdReason> paused;
    engine::Event<AudioAdReason> resumed;
    engine::Event<> muted;
    engine::Event<float> reward;
    engine::Event<> rewardedPopupAppeared;
    engine::Event<AudioAdReason> rewardedPopupClosed;
    engine::Event<const AudioAdImpression&> impression;
};

// In-process stand-in for the audio-advert service: one icon advert per placement, shown on
// screen while its audio plays. Start-up and adverts answer on a later frame on the service
// clock; shows and removals are trace lines ("audio ad ...").
//
// The program reads `settings` from "services.json", section "audioAds".
class AudioAdService : public engine::EngineModule {
public:
    struct Icon {
        IconCorner corner = IconCorner::TopLeft;
        int offsetX = 0;
        int offsetY = 0;
        int size = 0;
        bool available = false;
        bool playing = false;
        AudioAdPlacementEvents events;
    };

    AudioAdService();
    static AudioAdService& Current();

    AudioAdSettings settings;

    void SetConsent(bool consent) { consent_ = consent; }
    void SetDoNotSell(bool doNotSell) { doNotSell_ = doNotSell; }
    bool consent() const { return consent_; }
    bool doNotSell() const { return doNotSell_; }

    engine::Event<> initializationFinished;
    engine::Event<const std::string&> initializationFailed;
    void Initialize(const std::string& appKey);
    bool isInitialized() const { return initialized_; }
    const std::string& appKey() const { return appKey_; }

    void OnApplicationPause(bool paused);
    bool applicationPaused() const { return paused_; }

    // Creates the icon placement; its availability follows on a later frame.
    void CreateAudioIconAd(const std::string& placement);
    void SetIconPosition(const std::string& placement, IconCorner corner, int offsetX, int offsetY);
    void SetIconSize(const std::string& placement, int size);
    AudioAdPlacementEvents* Events(const std::string& placement);
    const Icon* Find(const std::string& placement) const;

    bool IsAdAvailable(const std::string& placement) const;
    void ShowAd(const std::string& placement);
    void RemoveAd(const std::string& placement);
    bool IsAdPlaying(const std::string& placement) const;
    bool IsPlacementExist(const std::string& placement) const { return icons_.contains(placement); }
    bool IsAnyAdPlaying() const;

    void SetPublisherUserId(const std::string& id) { userId_ = id; }
    const std::string& publisherUserId() const { return userId_; }

private:
    void Later(std::function<void()> deliver, double extraSeconds = 0.0);
    void Close(const std::string& placement, AudioAdReason reason);

    bool consent_ = false;
    bool doNotSell_ = false;
    bool initialized_ = false;
    bool paused_ = false;
    int shows_ = 0;
    std::string appKey_;
    std::string userId_;
    std::map<std::string, Icon> icons_;
};

}  // namespace platform
