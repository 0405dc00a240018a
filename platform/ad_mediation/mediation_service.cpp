/*
 * Answers advert requests from scripted settings, handing each callback to the service clock
 * through Later so that nothing is invoked inside the request. Two sets of unit names carry the
 * state between calls: a load fills ready_ and a show empties it, while visible_ holds what is on
 * screen, banner or full-screen. A full-screen advert passes through LoadAd, ShowAd, Display and
 * Close; a banner goes from ShowBanner into LoadAd, and its impression is paid there. A load fails
 * unless initialization has been answered by the time the load's own answer is due.
 */
#include "platform/ad_mediation/mediation_service.h"

#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/service_clock/service_clock.h"
#include "platform/service_clock/service_settings.h"

namespace platform {

namespace {

bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MRec; }

}  // namespace

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "BANNER";
}

MediationService::MediationService() {
    ServiceClock::Current();
    ReadServiceSettings("adMediation", settings);
}

MediationService& MediationService::Current() { return engine::Engine::Current().Module<MediationService>(); }

// The extra time is added to the answer delay, not put in its place: with answerSeconds 0.5 and
// showSeconds 4, an advert is due to close 4.5 seconds after it was displayed.
void MediationService::Later(std::function<void()> deliver, float extraSeconds) {
    ServiceClock::Current().Later(std::move(deliver), settings.answerFrames, settings.answerSeconds + extraSeconds);
}

const AdFormatSettings& MediationService::FormatSettings(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return settings.banner;
        case AdFormat::MRec:
            return settings.mrec;
        case AdFormat::Interstitial:
            return settings.interstitial;
        case AdFormat::Rewarded:
            return settings.rewarded;
        case AdFormat::AppOpen:
            return settings.appOpen;
    }
    return settings.banner;
}

AdInfo MediationService::Info(AdFormat format, const std::string& unit, const std::string& placement) const {
    return AdInfo{unit, format, placement, settings.networkName, FormatSettings(format).revenue};
}

void MediationService::Initialize() {
    Later([this] {
        // A service scripted not to start stays silent: there is no failure event, so a caller
        // waiting on `initialized` waits on.
        if (!settings.initialises) return;
        // Set before the event, so a listener that asks IsInitialized() already gets true.
        initialized_ = true;
        engine::Trace::Emit("ads service ready");
        initialized.Invoke();
    });
}

void MediationService::LoadAd(AdFormat format, const std::string& unit) {
    Later([this, format, unit] {
        const AdInfo info = Info(format, unit);
        // Checked when the answer is due, not at the request, so a load asked for early still
        // succeeds if the service has started meanwhile.
        if (!initialized_) return events(format).loadFailed.Invoke(info, AdError{"NotInitialized"});
        if (!FormatSettings(format).fill) return events(format).loadFailed.Invoke(info, AdError{"NoFill"});
        // Marked ready before `loaded` is raised, so a listener can call ShowAd at once. Loading a
        // unit twice still leaves one entry, good for one show.
        ready_.insert(unit);
        events(format).loaded.Invoke(info);
        // Banner formats never reach Display, so their impression is paid here. A banner hidden
        // before its load is answered pays nothing.
        if (!IsFullScreen(format) && visible_.contains(unit)) {
            engine::Trace::Emit(std::string("ads impression ") + AdFormatLabel(format));
            events(format).revenuePaid.Invoke(info);
        }
    });
}

void MediationService::ShowAd(AdFormat format, const std::string& unit, const std::string& placement) {
    if (!IsFullScreen(format)) return;
    const AdInfo info = Info(format, unit, placement);
    // The load is used up at the request: a second show in the same frame gets "NotReady", and a
    // show that ends in "DisplayFailed" has spent it too.
    const bool ready = ready_.erase(unit) > 0;
    Later([this, info, ready] {
        if (!ready) return events(info.format).displayFailed.Invoke(info, AdError{"NotReady"});
        if (FormatSettings(info.format).displayFails)
            return events(info.format).displayFailed.Invoke(info, AdError{"DisplayFailed"});
        Display(info);
    });
}

void MediationService::Display(const AdInfo& info) {
    engine::Trace::Emit(std::string("ads show ") + AdFormatLabel(info.format) + " " + info.placement);
    visible_.insert(info.adUnitIdentifier);
    events(info.format).displayed.Invoke(info);
    events(info.format).revenuePaid.Invoke(info);
    // `info` is captured by value because the reference belongs to the callback now running, which
    // is gone by closing time.
    Later([this, info] { Close(info); }, settings.showSeconds);
}

void MediationService::Close(const AdInfo& info) {
    // Taken off screen first, so reward and hidden listeners already see the unit as not visible.
    visible_.erase(info.adUnitIdentifier);
    const bool paid = info.format == AdFormat::Rewarded && FormatSettings(info.format).rewardPaid;
    if (paid) events(info.format).rewardReceived.Invoke(info);
    engine::Trace::Emit(std::string("ads close ") + AdFormatLabel(info.format) + (paid ? " rewarded" : ""));
    events(info.format).hidden.Invoke(info);
}

// Creating a unit again also hides it until the next ShowBanner.
void MediationService::CreateBanner(const std::string& unit, BannerPosition /*position*/) { visible_.erase(unit); }

void MediationService::ShowBanner(AdFormat format, const std::string& unit) {
    if (IsFullScreen(format)) return;
    // Must precede the load's answer, which pays only for a visible unit.
    visible_.insert(unit);
    LoadAd(format, unit);
}

void MediationService::HideBanner(const std::string& unit) { visible_.erase(unit); }

void MediationService::Click(AdFormat format, const std::string& unit) {
    // Visibility counts at the tap; a click already queued is delivered even if the advert goes
    // away before then.
    if (!visible_.contains(unit)) return;
    Later([this, format, unit] { events(format).clicked.Invoke(Info(format, unit)); });
}

}  // namespace platform
