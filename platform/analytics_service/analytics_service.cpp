/*
 * Plays the analytics service: the dependency check is answered later on the service clock, while
 * events are recorded at once. Cloud events and engine events meet in Record, which writes the
 * trace line and appends to `sent`, so both channels share one list in call order.
 */
#include "platform/analytics_service/analytics_service.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/service_clock/service_clock.h"
#include "platform/service_clock/service_settings.h"

namespace platform {

AnalyticsService::AnalyticsService() {
    ServiceClock::Current();
    ReadServiceSettings("analytics", settings);
}

AnalyticsService& AnalyticsService::Current() { return engine::Engine::Current().Module<AnalyticsService>(); }

void AnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus, const std::string&)> done) {
    ServiceClock::Current().Later(
        [this, done = std::move(done)] {
            // The scripted throw arrives as an error text, not an exception, and takes precedence
            // over dependenciesAvailable.
            if (settings.dependencyCheckThrows)
                return done(DependencyStatus::UnavailableMissing, "dependency check failed");
            done(settings.dependenciesAvailable ? DependencyStatus::Available : DependencyStatus::UnavailableMissing,
                 "");
        },
        settings.answerFrames, settings.answerSeconds);
}

void AnalyticsService::LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
    // Thrown before Record, so a refused event leaves neither a trace line nor an entry in `sent`.
    if (!appReady_) throw std::runtime_error("analytics: the default app is not ready");
    Record({"cloud", name, std::move(parameters)});
}

void AnalyticsService::EngineCustomEvent(const std::string& name,
                                         const std::map<std::string, std::string>& parameters) {
    // Copied from a map, so these parameters come out sorted by key.
    Record({"engine", name, {parameters.begin(), parameters.end()}});
}

void AnalyticsService::Record(SentEvent event) {
    std::string line = "analytics service " + event.channel + " " + event.name;
    for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
    engine::Trace::Emit(line);
    // Moved last, because the trace line above still reads the event.
    sent.push_back(std::move(event));
}

}  // namespace platform
