#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_module.h"
#include "platform/analytics_service/analytics_settings.h"

namespace platform {

// The consent a user gave, by kind, as handed to the analytics service.
struct AnalyticsConsent {
    bool adUserData = false;
    bool analyticsStorage = false;
    bool adPersonalization = false;
    bool adStorage = false;
};

enum class DependencyStatus { Available, UnavailableMissing };

// One event as it reached a channel: the cloud service or the engine's own analytics.
struct SentEvent {
    std::string channel;  // "cloud" or "engine"
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;  // in the order given
};

// In-process stand-in for the analytics and crash-reporting service, and for the engine's
// own analytics channel. Answers come on a later frame on the service clock; every event is
// kept (tests read `sent`) and is a trace line ("analytics service NAME ...").
//
// The program reads `settings` from "services.json", section "analytics".
class AnalyticsService : public engine::EngineModule {
public:
    AnalyticsService();
    static AnalyticsService& Current();

    AnalyticsSettings settings;

    void SetConsent(const AnalyticsConsent& consent) { consent_ = consent; }
    const AnalyticsConsent& consent() const { return consent_; }

    // Answers with the status, or with an error text when the check itself failed.
    void CheckAndFixDependencies(std::function<void(DependencyStatus, const std::string& error)> done);
    void SetCrashlyticsCollectionEnabled(bool enabled) { crashCollection_ = enabled; }
    bool crashCollectionEnabled() const { return crashCollection_; }
    // The default app; events count only once it was taken.
    void TakeDefaultApp() { appReady_ = true; }

    // Throws std::runtime_error before the default app is taken, as the real service would.
    void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters = {});
    // The engine's analytics: a custom event with a parameter dictionary.
    void EngineCustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

    std::vector<SentEvent> sent;

private:
    void Record(SentEvent event);

    AnalyticsConsent consent_;
    bool crashCollection_ = false;
    bool appReady_ = false;
};

}  // namespace platform
