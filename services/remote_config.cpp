/*
 * Copies four settings from the activated remote configuration into the fields of one live
 * component. FetchCloud starts a fetch whose callback runs FetchKeysFromCloud, while RefreshValues
 * repeats only the reading, so it sees just what has been activated by then. A missing or unfit
 * value overwrites the field with its default, and an earlier good value is not kept.
 */
#include "services/remote_config.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "platform/analytics_service/remote_config_service.h"
#include "services/remote_fetch_log.h"

namespace services {

using engine::Debug;
using platform::RemoteConfigService;

namespace {

constexpr float kMissingInterval = 60.0f;

// Null means the key is absent, which the readers log differently from a value that is there but
// does not fit.
const platform::ConfigValue* Find(const char* key) {
    const auto& values = RemoteConfigService::Current().AllValues();
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void LogMissing(const char* key) { Debug::Log(fmt::format("RemoteRC_{} Key Doen't exists", key)); }

}  // namespace

void RemoteConfig::Awake() {
    if (engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWins)) return;
    Debug::LogWarning("RemoteConfig: one is live already; this copy removes itself");
    engine::Destroy(this);
}

void RemoteConfig::OnDestroy() {
    // A rejected copy is destroyed as well; the comparison stops it from clearing the live one's
    // entry.
    if (instance.get() == this) instance = nullptr;
}

void RemoteConfig::FetchCloud() {
    engine::Ref<RemoteConfig> self = this;
    FetchThenActivate(this, [self] { self->FetchKeysFromCloud(); });
}

void RemoteConfig::FetchKeysFromCloud() {
    // One exception ends the whole pass: keys read before it keep their new values, and later
    // fields stay as they were.
    try {
        ReadFlag("inter_ad_play_Btn", inter_ad_play_Btn);
        ReadInterval();
        ReadFlag("inter_ad_character_next", inter_ad_character_next);
        ReadFlag("audio_ad", audio_ad);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void RemoteConfig::ReadFlag(const char* key, bool& field) {
    const platform::ConfigValue* value = Find(key);
    if (!value) {
        LogMissing(key);
        field = false;
        return;
    }
    const std::optional<bool> flag = value->BooleanValue();
    if (!flag) {
        Debug::LogWarning(fmt::format("RemoteRC_{} '{}' is no flag; off", key, value->StringValue()));
        field = false;
        return;
    }
    field = *flag;
    Debug::Log(fmt::format("RemoteRC_{} {}", key, field ? "True" : "False"));
}

// A negative interval would put a break on every frame: it reads as no break.
void RemoteConfig::ReadInterval() {
    constexpr const char* key = "gameplay_TimerAd";
    const platform::ConfigValue* value = Find(key);
    if (!value) {
        LogMissing(key);
        gameplay_TimerAd = kMissingInterval;
        return;
    }
    std::optional<long long> seconds = value->LongValue();
    if (!seconds) {
        // A value that reads only as a real number is cut toward zero, 45.7 to 45. The bound is
        // tested before the cast because converting a double outside the range of long long is
        // undefined; NaN fails the test too.
        if (const std::optional<double> real = value->DoubleValue(); real && std::abs(*real) < 1e9)
            seconds = static_cast<long long>(*real);
    }
    // Bounds whole numbers as well: 2000000000 is turned down and the interval becomes 60.
    if (!seconds || *seconds > 1000000000LL || *seconds < -1000000000LL) {
        Debug::LogWarning(
            fmt::format("RemoteRC_{} '{}' is no whole number; {}", key, value->StringValue(), kMissingInterval));
        gameplay_TimerAd = kMissingInterval;
        return;
    }
    Debug::Log(fmt::format("RemoteRC_{} {}", key, *seconds));
    if (*seconds < 0) Debug::LogWarning(fmt::format("RemoteRC_{} is negative: no gameplay advert breaks", key));
    // A negative number is stored unchanged and AdBreakInterval interprets it: -5 stays in the
    // field but is returned as kNoBreak.
    gameplay_TimerAd = static_cast<float>(*seconds);
}

engine::Routine RemoteConfig::RefreshValues() {
    for (;;) {
        Debug::Log("Assigning Values");
        // The wait comes before the read, so the first repeat happens ten seconds after the start,
        // also while the game is paused.
        co_await engine::WaitForSecondsRealtime{10.0f};
        FetchKeysFromCloud();
    }
}

ENGINE_COMPONENT(RemoteConfig);

}  // namespace services
