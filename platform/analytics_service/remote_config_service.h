#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/engine_module.h"
#include "platform/analytics_service/analytics_settings.h"

namespace platform {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

// How a fetch task ended.
struct FetchTask {
    bool isCanceled = false;
    bool isFaulted = false;
};

// What the service knows of its last fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    double throttledEndTime = 0.0;  // service-clock seconds
    double fetchTime = 0.0;
};

// One value as the service holds it: text, read as the kind the caller asks for. A read
// that does not fit the text answers nothing.
struct ConfigValue {
    std::string text;
    std::optional<bool> BooleanValue() const;
    std::optional<long long> LongValue() const;
    std::optional<double> DoubleValue() const;
    const std::string& StringValue() const { return text; }
    bool operator==(const ConfigValue&) const = default;
};

// In-process stand-in for the remote-configuration service. A fetch brings the scripted
// values into a fetched set; they become the active values only when activation, asked for
// separately, completes. Answers come on a later frame on the service clock.
//
// The program reads `settings` from "services.json", section "remoteConfig".
class RemoteConfigService : public engine::EngineModule {
public:
    RemoteConfigService();
    static RemoteConfigService& Current();

    RemoteConfigSettings settings;

    void FetchAsync(double cacheAgeSeconds, std::function<void(const FetchTask&)> done);
    void ActivateAsync(std::function<void(bool changed)> done);

    const std::map<std::string, ConfigValue>& AllValues() const { return active_; }
    const ConfigInfo& Info() const { return info_; }
    double lastCacheAge() const { return lastCacheAge_; }

private:
    std::map<std::string, ConfigValue> fetched_;
    std::map<std::string, ConfigValue> active_;
    ConfigInfo info_;
    double lastCacheAge_ = -1.0;
};

}  // namespace platform
