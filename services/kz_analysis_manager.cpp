/*
 * Sends advert and custom events to the analytics service and lays fetched remote values over a
 * list of named entries. Start begins the dependency check and lists the built-in entries; until
 * that check succeeds sendAnalytics is not raised here, and events are dropped while it is off.
 * FetchCloud fills the entries, hands all values to the AdController and then tells its listeners.
 * The Device_Settings entry passes its JSON to the DeviceSettingsManager on the same object, which
 * uses it when its settings are next applied.
 */
#include "services/kz_analysis_manager.h"

#include <cmath>
#include <exception>
#include <map>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/store/player_prefs.h"
#include "platform/analytics_service/analytics_service.h"
#include "platform/analytics_service/remote_config_service.h"
#include "services/ad_constants.h"
#include "services/consent_settings.h"
#include "services/device_settings_manager.h"
#include "services/remote_fetch_log.h"

namespace services {

using engine::Debug;
using platform::AnalyticsService;
using platform::RemoteConfigService;

namespace {

std::string Green(const std::string& text) { return AdConstants::Colorize(text, "green", true); }
std::string Red(const std::string& text) { return AdConstants::Colorize(text, "red", true); }

// IDLE_NATIVE has no event name, and AdAnalysis drops it before asking. The last return covers a
// value outside the enum.
const char* FormatName(AdController::BannerAdTypes type) {
    switch (type) {
        case AdController::BannerAdTypes::BANNER:
            return "ad_banner";
        case AdController::BannerAdTypes::ADAPTIVE:
            return "ad_adaptive_banner";
        case AdController::BannerAdTypes::NATIVE:
            return "ad_native";
        case AdController::BannerAdTypes::IDLE_NATIVE:
            return "";
    }
    return "";
}

// The names are looked up by the enum's number, so their order and count must follow AdType; a
// type added there needs its name here, or the lookup runs past the end.
const char* FormatName(AdController::AdType type) {
    static const char* const names[] = {
        "ad_static",    "ad_interstitial", "ad_rewarded",     "ad_rewarded_interstitial",
        "ad_no_reward", "ad_app_open",     "ad_app_open_med", "ad_limited_interstitial"};
    return names[static_cast<std::size_t>(type)];
}

// The stored advert values' keys are this prefix and the value's name.
constexpr const char* kAdValueKeyPrefix = "tROAS";

}  // namespace

// Logs a missing instance but still returns null, so the caller has to check.
KZAnalysisManager* KZAnalysisManager::instance() {
    if (!Instance)
        Debug::LogError(
            "KZAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return Instance.get();
}

void KZAnalysisManager::Awake() {
    engine::ClaimSingleton(Instance, this, engine::SingletonClaim::FirstWinsDestroyCopy);
}

void KZAnalysisManager::Start() {
    // The built-in entries are listed without waiting for the answer to the dependency check, so
    // they do not depend on its result.
    StartService();
    SetupPluginRemoteData();
}

// ---------------------------------------------------------------- service start

void KZAnalysisManager::StartService() {
    const ConsentSettings& consent = ConsentSettings::Current();
    AnalyticsService& service = AnalyticsService::Current();
    // Consent is handed over before the check starts, and so before any event of this class can be
    // sent.
    service.SetConsent({consent.adUserData, consent.analyticsStorage, consent.adPersonalization, consent.adStorage});
    Debug::Log("Checking Dependencies");
    engine::Ref<KZAnalysisManager> self = this;
    service.CheckAndFixDependencies([self](platform::DependencyStatus status, const std::string& error) {
        // The answer may come after this object is gone; the Ref tells, where a plain this would
        // dangle.
        if (!self) return;
        AnalyticsService& answered = AnalyticsService::Current();
        // Switched on whatever the answer is, also when the check failed.
        answered.SetCrashlyticsCollectionEnabled(true);
        // An error text counts before the status, so a status of Available with an error still
        // leaves sendAnalytics off.
        if (!error.empty()) {
            Debug::LogError("Analytics dependency check failed: " + error);
        } else if (status != platform::DependencyStatus::Available) {
            Debug::Log("=================> Cloud Initialization Failed =================>");
        } else {
            answered.TakeDefaultApp();
            // From here on the event methods no longer return at once.
            self->sendAnalytics = true;
            Debug::Log("=================> Cloud Initialized Successfully =================>");
        }
        // Invoked after success and failure alike: listeners learn that the check is over, and
        // sendAnalytics tells how it ended.
        self->OnCloudInitialized.Invoke();
    });
}

// ---------------------------------------------------------------- events

void KZAnalysisManager::AdAnalysis(AdController::BannerAdTypes adType) {
    if (adType == AdController::BannerAdTypes::IDLE_NATIVE) return;
    AdAnalysis(std::string(FormatName(adType)));
}

void KZAnalysisManager::AdAnalysis(AdController::AdType adType) { AdAnalysis(std::string(FormatName(adType))); }

// These events go out for type ENGINE only, paid impressions for CLOUD only. NONE leaves a log
// line, while another type is passed over silently.
void KZAnalysisManager::AdAnalysis(const std::string& adType) {
    if (!sendAnalytics) return;
    if (analyticsType == AnalyticsType::NONE) {
        Debug::Log("No analytics sent");
        return;
    }
    if (analyticsType != AnalyticsType::ENGINE) return;
    // The application version is the parameter's name and the advert format its value.
    AnalyticsService::Current().EngineCustomEvent("Ads_Analysis", {{engine::Application::version(), adType}});
}

void KZAnalysisManager::PaidAdAnalytics(const std::string& adString, const platform::AdInfo& info) {
    if (!sendAnalytics) return;
    if (analyticsType == AnalyticsType::NONE) {
        Debug::Log("No analytics sent");
        return;
    }
    if (analyticsType != AnalyticsType::CLOUD) return;
    // Sent as text in the shortest form that reads back the same, so 0.0125 stays "0.0125".
    const std::string value = fmt::format("{}", info.revenue);
    try {
        AnalyticsService::Current().LogEvent("ad_impression", {{"ad_platform", "Mediation"},
                                                               {"ad_source", info.networkName},
                                                               {"ad_unit_name", info.adUnitIdentifier},
                                                               {"ad_format", platform::AdFormatLabel(info.format)},
                                                               {"value", value},
                                                               {"currency", "USD"}});
    } catch (const std::exception& e) {
        Debug::LogError(std::string("ad_impression not sent: ") + e.what());
        return;
    }
    // adString appears only in this line; it is not part of the event.
    Debug::Log(fmt::format("ad_impression {} {} {} {}", adString, info.networkName, info.adUnitIdentifier, value));
}

// Depends on sendAnalytics alone, not on analyticsType. A failing send is logged and does not
// reach the caller.
void KZAnalysisManager::CustomEvent(const std::string& eventName) {
    if (!sendAnalytics) return;
    Debug::Log(eventName);
    try {
        AnalyticsService::Current().LogEvent(eventName);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

// The prefix keeps these values apart from other stored ones: "x" is kept under "tROASx".
// getAdValue must build the key in the same way.
void KZAnalysisManager::setAdValue(const std::string& str, const std::string& val) {
    engine::PlayerPrefs::SetString(kAdValueKeyPrefix + str, val);
}

// A value never stored reads as the text "0", so a caller can turn the result into a number
// without a special case.
std::string KZAnalysisManager::getAdValue(const std::string& str) {
    return engine::PlayerPrefs::GetString(kAdValueKeyPrefix + str, "0");
}

// ---------------------------------------------------------------- remote entries

void KZAnalysisManager::FetchCloud() {
    engine::Ref<KZAnalysisManager> self = this;
    // Both outcomes invoke OnRemoteConfigInitialized, so listeners go on with or without a fetch.
    // After a fetch the entries are filled first; otherwise they keep the values they had.
    FetchThenActivate(
        this,
        [self] {
            self->FillEntries();
            self->OnRemoteConfigInitialized.Invoke();
        },
        [self] {
            Debug::Log(Red("Cloud Local Json Activated"));
            self->OnRemoteConfigInitialized.Invoke();
        });
}

// An entry takes the value of the remote key of exactly its name.
void KZAnalysisManager::FillEntries() {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : RemoteConfigService::Current().AllValues()) {
        // Collects each key, also those without an entry, because the AdController is given the
        // full set.
        values[key] = value.StringValue();
        for (CloudRemoteData& entry : remote_Data) {
            // The name is compared first, so Fill runs only on its own entry. A value that does
            // not fit skips the listener too, which therefore sees accepted values only.
            if (entry.name != key || !Fill(entry, value.StringValue())) continue;
            if (entry.onFetched) engine::RunGuarded("a remote entry's listener", [&] { entry.onFetched(entry); });
        }
    }
    // After the loop, so the entries and their listeners are up to date when the controller gets
    // the values.
    if (AdController* ads = AdController::instance.get()) ads->OnCloudCompleteFetching(values);
    Debug::Log(Green("Custom Cloud Fetched"));
}

// A value that does not fit the entry's kind leaves the entry as it was.
bool KZAnalysisManager::Fill(CloudRemoteData& entry, const std::string& value) {
    const platform::ConfigValue remote{value};
    switch (entry.type) {
        case CloudRemoteData::DataType::NUMBER: {
            const std::optional<double> number = remote.DoubleValue();
            // Converting a double outside the int range is undefined, so it is refused beforehand:
            // 3000000000 leaves the entry as it was. A fraction is cut towards zero, 12.9 becoming
            // 12.
            if (!number || !std::isfinite(*number) || std::abs(*number) > 2147483647.0) break;
            entry.DefaultValue_Number = static_cast<int>(*number);
            return true;
        }
        case CloudRemoteData::DataType::STRING:
            entry.DefaultValue_String = value;
            return true;
        case CloudRemoteData::DataType::BOOLEAN: {
            const std::optional<bool> flag = remote.BooleanValue();
            if (!flag) break;
            entry.DefaultValue_Boolean = *flag;
            return true;
        }
        // Taken as it is, without parsing; a broken Device_Settings text is noticed only when the
        // device settings are applied.
        case CloudRemoteData::DataType::JSON:
            entry.DefaultValue_Json = value;
            return true;
    }
    // Reached by the cases that break out: a number that is missing or out of range, or a text
    // that is no boolean.
    Debug::LogWarning("Remote entry " + entry.name + ": value '" + value + "' does not fit; kept");
    return false;
}

// Needs a DeviceSettingsManager with a template on this same object. Without it neither entry is
// listed, as both take their defaults from the working copy.
void KZAnalysisManager::SetupPluginRemoteData() {
    DeviceSettingsManager* device = GetComponent<DeviceSettingsManager>();
    AdsSettings* settings = device ? device->AdsSettingsCopy() : nullptr;
    if (!settings) return;
    engine::Ref<DeviceSettingsManager> manager = device;
    // Starts from a blank entry, so a second start carries nothing over from the first.
    remote_adsSettings = CloudRemoteData{};
    remote_adsSettings.name = "Device_Settings";
    remote_adsSettings.type = CloudRemoteData::DataType::JSON;
    // Only stores the text. The fetch has to come before ApplyDeviceSettings for the adverts to
    // follow it. The Ref covers a manager destroyed in the meantime.
    remote_adsSettings.onFetched = [manager](const CloudRemoteData& entry) {
        if (manager) manager->deviceSettingsJson = entry.DefaultValue_Json;
        Debug::Log(Green("Android Ads Settings Fetched Sucessfully Data: " + entry.DefaultValue_Json));
    };
    // The listener must be set before this call, which puts a copy of the entry in the list. The
    // default is the template's settings as JSON, so the entry has a value before any fetch.
    AddBuiltEntry(remote_adsSettings, DeviceSettingsToJson(settings->deviceSettings), "Json Devices Formatting Failed",
                  "Defaul Device Json Settings {0}");
    remote_LowEndDevices = CloudRemoteData{};
    remote_LowEndDevices.name = "LowEndDevices";
    remote_LowEndDevices.type = CloudRemoteData::DataType::JSON;
    // Only logs; the fetched list is kept in the entry and not applied from here.
    remote_LowEndDevices.onFetched = [](const CloudRemoteData& entry) {
        Debug::Log(Green("Low End Devices Ads Settings Fetched Sucessfully Data: " + entry.DefaultValue_Json));
    };
    AddBuiltEntry(remote_LowEndDevices, engine::Json::ToJson(settings->lowEndDevices).dump(),
                  "Json Low End Formatting Failed", "Defaul Low End Json Settings {0}");
}

// A second start replaces the entry of the same name instead of listing it twice.
void KZAnalysisManager::AddBuiltEntry(CloudRemoteData& entry, const std::string& json, const std::string& failure,
                                      const std::string& listed) {
    // An empty text leaves the list as it was, including an entry from an earlier start.
    if (json.empty()) {
        Debug::LogError(failure);
        return;
    }
    entry.DefaultValue_Json = json;
    // Removed before adding, so exactly one entry of this name remains, at the end of the list.
    std::erase_if(remote_Data, [&](const CloudRemoteData& e) { return e.name == entry.name; });
    // The list holds its own copy: fetched values go into that one, while the member keeps the
    // default.
    remote_Data.push_back(entry);
    std::string line = listed;
    // The text in listed must contain {0}; without it find gives npos and replace throws
    // out_of_range.
    line.replace(line.find("{0}"), 3, json);
    Debug::Log(line);
}

ENGINE_COMPONENT(KZAnalysisManager);

}  // namespace services
