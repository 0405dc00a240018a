/*
 * Plays remote configuration in two steps: FetchAsync copies the scripted values into fetched_,
 * and ActivateAsync later copies that set into active_, the one callers read. Both answer through
 * the service clock and read the script when the answer is due. ConfigValue turns the stored text
 * into a bool, integer or double, or into nothing when the text does not fit.
 */
#include "platform/analytics_service/remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/service_clock/service_clock.h"
#include "platform/service_clock/service_settings.h"

namespace platform {

namespace {

// Taking unsigned char matters: std::tolower is undefined for negative values, which a plain char
// may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Any other name counts as Success. Validate refuses such names in a settings file, but code that
// sets `settings` directly gets no such check.
LastFetchStatus StatusNamed(const std::string& name) {
    if (name == "Failure") return LastFetchStatus::Failure;
    if (name == "Pending") return LastFetchStatus::Pending;
    return LastFetchStatus::Success;
}

}  // namespace

std::optional<bool> ConfigValue::BooleanValue() const {
    const std::string lower = Lower(text);
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    return std::nullopt;
}

std::optional<long long> ConfigValue::LongValue() const {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error catches empty, non-numeric and overflowing text, the end
    // pointer catches leftovers. "45.5" parses as 45 and stops at the point, so it gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ConfigValue::DoubleValue() const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up here too; exponents are accepted, so "1e3" reads as 1000.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

RemoteConfigService::RemoteConfigService() {
    ServiceClock::Current();
    ReadServiceSettings("remoteConfig", settings);
}

RemoteConfigService& RemoteConfigService::Current() { return engine::Engine::Current().Module<RemoteConfigService>(); }

void RemoteConfigService::FetchAsync(double cacheAgeSeconds, std::function<void(const FetchTask&)> done) {
    // Kept only for lastCacheAge(); it does not change how the fetch ends.
    lastCacheAge_ = cacheAgeSeconds;
    ServiceClock::Current().Later(
        [this, done = std::move(done)] {
            const double now = ServiceClock::Current().Now();
            info_.lastFetchStatus = StatusNamed(settings.status);
            // Cleared on each fetch, so the reason for an earlier failure does not linger.
            info_.lastFetchFailureReason = FetchFailureReason::Unknown;
            if (info_.lastFetchStatus == LastFetchStatus::Failure) {
                const bool throttled = settings.failureReason == "Throttled";
                info_.lastFetchFailureReason = throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
                // An absolute clock time: a fetch answered at second 10 with 3600 set gives 3610.
                if (throttled) info_.throttledEndTime = now + settings.throttleSeconds;
            }
            if (info_.lastFetchStatus == LastFetchStatus::Success) {
                // Replaced, not merged, so keys gone from the script disappear. A failed or
                // pending fetch keeps the previous set and fetchTime.
                fetched_.clear();
                for (const auto& [key, value] : settings.values) fetched_[key] = ConfigValue{value};
                info_.fetchTime = now;
            }
            engine::Trace::Emit("remote config fetch " + settings.status);
            // The task result is scripted apart from the status: a "Faulted" task with status
            // "Success" has still brought in its values.
            done(FetchTask{settings.task == "Canceled", settings.task == "Faulted"});
        },
        settings.answerFrames, settings.answerSeconds);
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    ServiceClock::Current().Later(
        [this, done = std::move(done)] {
            // Compared before the copy; activating again with no new values reports false.
            const bool changed = active_ != fetched_;
            active_ = fetched_;
            done(changed);
        },
        settings.answerFrames, 0.0);
}

}  // namespace platform
