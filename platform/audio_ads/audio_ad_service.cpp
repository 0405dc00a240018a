/*
 * Runs audio icon adverts as a small state machine per placement, kept in a map by placement name.
 * Start-up, availability and the shown callback are put on the service clock through Later, so
 * callers hear the result from events and not from the call itself. The order is Initialize, then
 * CreateAudioIconAd once start-up has answered, then ShowAd once the placement is available. Timed
 * and requested closes both end in Close.
 */
#include "platform/audio_ads/audio_ad_service.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/service_clock/service_clock.h"
#include "platform/service_clock/service_settings.h"

namespace platform {

const char* AudioAdReasonName(AudioAdReason reason) {
    switch (reason) {
        case AudioAdReason::Completed:
            return "Completed";
        case AudioAdReason::Removed:
            return "Removed";
        case AudioAdReason::Skipped:
            return "Skipped";
        case AudioAdReason::NotAvailable:
            return "NotAvailable";
        case AudioAdReason::AppPaused:
            return "AppPaused";
        case AudioAdReason::AppResumed:
            return "AppResumed";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Completed";
}

AudioAdService::AudioAdService() {
    ServiceClock::Current();
    ReadServiceSettings("audioAds", settings);
}

AudioAdService& AudioAdService::Current() { return engine::Engine::Current().Module<AudioAdService>(); }

// Waits the scripted answer delay, with extraSeconds added to its seconds part only; the frame
// count stays as set.
void AudioAdService::Later(std::function<void()> deliver, double extraSeconds) {
    ServiceClock::Current().Later(std::move(deliver), settings.answerFrames, settings.answerSeconds + extraSeconds);
}

void AudioAdService::Initialize(const std::string& appKey) {
    appKey_ = appKey;
    Later([this] {
        // On failure initialized_ stays false, so CreateAudioIconAd keeps ignoring calls.
        if (!settings.initialises) return initializationFailed.Invoke(settings.failureMessage);
        // Set before the event, so that a handler of initializationFinished can create placements
        // straight away.
        initialized_ = true;
        engine::Trace::Emit("audio ad service ready");
        initializationFinished.Invoke();
    });
}

void AudioAdService::OnApplicationPause(bool paused) { paused_ = paused; }

void AudioAdService::CreateAudioIconAd(const std::string& placement) {
    // A repeated call for the same placement keeps the existing icon, with its position, state and
    // subscribers.
    if (!initialized_ || icons_.contains(placement)) return;
    // Inserts a default icon now, so position, size and event handlers can be set before
    // availability arrives.
    icons_[placement];
    Later([this, placement] {
        Icon& icon = icons_[placement];
        icon.available = settings.fill;
        icon.events.availabilityChanged.Invoke(icon.available);
    });
}

void AudioAdService::SetIconPosition(const std::string& placement, IconCorner corner, int offsetX, int offsetY) {
    const auto found = icons_.find(placement);
    if (found == icons_.end()) return;
    found->second.corner = corner;
    found->second.offsetX = offsetX;
    found->second.offsetY = offsetY;
}

void AudioAdService::SetIconSize(const std::string& placement, int size) {
    if (const auto found = icons_.find(placement); found != icons_.end()) found->second.size = size;
}

// Null until the placement is created. Map nodes do not move, so later placements leave the
// pointer valid.
AudioAdPlacementEvents* AudioAdService::Events(const std::string& placement) {
    const auto found = icons_.find(placement);
    return found == icons_.end() ? nullptr : &found->second.events;
}

const AudioAdService::Icon* AudioAdService::Find(const std::string& placement) const {
    const auto found = icons_.find(placement);
    return found == icons_.end() ? nullptr : &found->second;
}

bool AudioAdService::IsAdAvailable(const std::string& placement) const {
    const Icon* icon = Find(placement);
    // A playing advert does not count as available, which makes a second ShowAd during play fail
    // with NotAvailable.
    return icon && icon->available && !icon->playing;
}

bool AudioAdService::IsAdPlaying(const std::string& placement) const {
    const Icon* icon = Find(placement);
    return icon && icon->playing;
}

bool AudioAdService::IsAnyAdPlaying() const {
    for (const auto& [name, icon] : icons_)
        if (icon.playing) return true;
    return false;
}

void AudioAdService::ShowAd(const std::string& placement) {
    const auto found = icons_.find(placement);
    if (found == icons_.end()) return;
    Icon& icon = found->second;
    if (!IsAdAvailable(placement)) {
        icon.events.showFailed.Invoke(AudioAdReason::NotAvailable, "no audio advert is ready");
        return;
    }
    // Set at once, not on the later frame, so another ShowAd in between is turned down.
    icon.playing = true;
    const int show = ++shows_;
    engine::Trace::Emit("audio ad show " + placement);
    Later([this, placement, show] {
        Icon& shownIcon = icons_[placement];
        // RemoveAd may have run before this answer; then neither shown nor impression is raised.
        if (!shownIcon.playing) return;
        shownIcon.events.shown.Invoke();
        shownIcon.events.impression.Invoke(AudioAdImpression{fmt::format("session-{}", show), "AudioIcon", placement,
                                                             settings.country, settings.payableAmount,
                                                             fmt::format("audio-{}", show), ""});
    });
    // The captured number ties this end to its show. If show 1 is removed, RemoveAd moves shows_
    // to 2, and the end still waiting for show 1 finds 2 and does nothing.
    Later([this, placement, show] { if (shows_ == show) Close(placement, AudioAdReason::Completed); },
          settings.playSeconds);
}

void AudioAdService::RemoveAd(const std::string& placement) {
    if (!IsAdPlaying(placement)) return;
    ++shows_;  // the pending end of this advert no longer applies
    Close(placement, AudioAdReason::Removed);
}

void AudioAdService::Close(const std::string& placement, AudioAdReason reason) {
    Icon& icon = icons_[placement];
    if (!icon.playing) return;
    // Cleared before the closed event, so a handler can call ShowAd for the same placement and
    // find it available.
    icon.playing = false;
    engine::Trace::Emit(fmt::format("audio ad close {} {}", placement, AudioAdReasonName(reason)));
    icon.events.closed.Invoke(reason);
}

}  // namespace platform
