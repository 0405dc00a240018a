#pragma once
#include <array>
#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/engine_module.h"
#include "platform/ad_mediation/mediation_settings.h"

namespace platform {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

// The service's name of a format ("BANNER", "MREC", "INTER", "REWARDED", "APPOPEN").
const char* AdFormatLabel(AdFormat format);

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Banner;
    std::string placement;
    std::string networkName;
    double revenue = 0.0;  // USD
};

struct AdError {
    std::string code;  // "NoFill", "DisplayFailed", "NotReady", "NotInitialized"
};

// The callbacks of one advert format.
struct AdFormatEvents {
    engine::Event<const AdInfo&> loaded;
    engine::Event<const AdInfo&, const AdError&> loadFailed;
    engine::Event<const AdInfo&> displayed;
    engine::Event<const AdInfo&, const AdError&> displayFailed;
    engine::Event<const AdInfo&> clicked;
    engine::Event<const AdInfo&> revenuePaid;
    engine::Event<const AdInfo&> rewardReceived;
    engine::Event<const AdInfo&> hidden;
};

// In-process stand-in for the advert-mediation service. It answers as `settings` say, and
// every answer arrives as a callback at the start of a later frame, never inside the request,
// on the service clock (platform/service_clock).
//
// The program reads the settings from the data folder's "services.json", section
// "adMediation" (fields of MediationSettings; a missing file or section keeps the defaults):
//   {"adMediation": {"answerSeconds": 0.5, "showSeconds": 4, "rewarded": {"rewardPaid": false}}}
// Tests change `settings` directly. Each show and impression is a trace line ("ads ...").
class MediationService : public engine::EngineModule {
public:
    MediationService();
    static MediationService& Current();

    MediationSettings settings;

    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    const std::string& sdkKey() const { return sdkKey_; }
    void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
    void SetDoNotSell(bool doNotSell) { doNotSell_ = doNotSell; }
    bool hasUserConsent() const { return hasUserConsent_; }
    bool doNotSell() const { return doNotSell_; }

    // Answers `initialized` when the settings let the service start.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    engine::Event<> initialized;

    AdFormatEvents& events(AdFormat format) { return events_[static_cast<std::size_t>(format)]; }

    void LoadAd(AdFormat format, const std::string& unit);
    bool IsAdReady(const std::string& unit) const { return ready_.contains(unit); }
    // Full-screen formats: displayed and paid (or display failed), then after `showSeconds`
    // the reward of a rewarded video watched to the end, then hidden.
    void ShowAd(AdFormat format, const std::string& unit, const std::string& placement);

    // Banner formats: made once at a position; visible at once when shown, and every show
    // refreshes the advert with a load, which pays on success.
    void CreateBanner(const std::string& unit, BannerPosition position);
    void ShowBanner(AdFormat format, const std::string& unit);
    void HideBanner(const std::string& unit);
    bool IsBannerVisible(const std::string& unit) const { return visible_.contains(unit); }
    // A player's tap on a visible banner or on a full-screen advert on screen.
    void Click(AdFormat format, const std::string& unit);

private:
    void Later(std::function<void()> deliver, float extraSeconds = 0.0f);
    const AdFormatSettings& FormatSettings(AdFormat format) const;
    AdInfo Info(AdFormat format, const std::string& unit, const std::string& placement = "") const;
    void Display(const AdInfo& info);
    void Close(const AdInfo& info);

    std::string sdkKey_;
    bool hasUserConsent_ = false;
    bool doNotSell_ = false;
    bool initialized_ = false;
    std::array<AdFormatEvents, 5> events_;
    std::set<std::string> ready_;
    std::set<std::string> visible_;
};

}  // namespace platform
