/*
 * Copies groups of advert switches from the device settings into the shared AdConstants, where the
 * group copied last decides. ApplyDeviceSettings reads the JSON into the working copy and passes
 * it through CheckDevice, CheckHardware and SetAdsControl, which lay narrower groups over the
 * all-devices one. ApplyDeviceModelSettings and ApplyLowMemorySettings write over that result, so
 * they belong after it. FillMirrors then copies the outcome back into the inspection fields.
 */
#include "services/device_settings_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "platform/device_info/device_info.h"
#include "services/ad_constants.h"

namespace services {

using engine::Debug;

namespace {

// Works byte by byte; the unsigned char parameter matters because tolower is undefined for a
// negative char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Replaces the whole set of switches and the delay, so nothing of an earlier group shows through.
// The isLowEndDevice and limitAds flags are left alone.
void CopyInto(const AdsControl& control) {
    AdConstants& constants = AdConstants::Current();
    constants.showBannerAd = control.banner;
    constants.showAdaptiveBannerAd = control.adaptiveBanner;
    constants.showNativeBannerAd = control.native;
    constants.showStaticAd = control.staticAd;
    constants.showInterstitialAd = control.interstitialAd;
    constants.showRewardedAd = control.RewardedAd;
    constants.showRewardedInterstitialAd = control.RewardedInterstitialAd;
    constants.showMediationAppOpen = control.MediationAppOpenAd;
    constants.adDelay = static_cast<float>(control.AdDelay);
}

std::string Banner(const std::string& text) { return "========== " + text + " ============="; }

}  // namespace

AdsSettings* DeviceSettingsManager::AdsSettingsCopy() {
    if (_adsSettings) return _adsSettings.get();
    if (!_adsSettingsPrefab) return nullptr;
    // The JSON is later read into this copy, so the template object is not the one written to.
    engine::GameObject* copy = engine::Instantiate(*_adsSettingsPrefab, transform());
    _adsSettings = copy->GetComponent<AdsSettings>();
    return _adsSettings.get();
}

void DeviceSettingsManager::ApplyDeviceSettings() {
    AdsSettings* copy = AdsSettingsCopy();
    if (!copy) {
        Debug::LogError("DeviceSettingsManager: no advert settings template; the advert switches stay as they are");
        return;
    }
    // With no fetched text the copy's own settings are written out as JSON, so both cases take the
    // same reading path below. The field then stays filled, and a second call reads that same
    // text.
    if (deviceSettingsJson.empty()) deviceSettingsJson = DeviceSettingsToJson(copy->deviceSettings);
    std::string error;
    // A refused text does not end the run: CheckDevice still goes on with what the copy holds.
    if (!DeviceSettingsFromJson(deviceSettingsJson, copy->deviceSettings, error))
        Debug::LogWarning("Device settings JSON not used (" + error + "); the built-in settings apply");
    CheckDevice(copy->deviceSettings);
}

// The all-devices settings are the base; the rules a device meets then apply over them, so a
// low-end or limited device keeps its settings.
void DeviceSettingsManager::CheckDevice(const DeviceSettings& settings) {
    Debug::Log("applying all settings");
    CopyInto(settings.allDevicesSettings);
    Debug::Log("applied all settings");
    const std::string description = platform::DeviceInfo::Current().operatingSystem;
    // Becomes true once a threshold of a matching entry is met; a matching name alone is not
    // enough.
    bool applied = false;
    for (const AndroidDevice& device : settings.androidSettings) {
        const std::string name = OsDescriptionName(device.os);
        // The name has to occur in the system's description, as "Android OS 12" does in "Android
        // OS 12 / API-31". An empty name is found in every string, so it is skipped first.
        if (name.empty() || description.find(name) == std::string::npos) continue;
        Debug::Log(Banner(name + " Detected"));
        currentAndroidDevice = device;
        // The call stands left of the || so that it runs for each matching entry; the other way
        // round, one success would skip the later checks.
        applied = CheckHardware(name, device.deviceHardware, settings) || applied;
    }
    // The Any entries are a fallback for when no threshold was met, even if the system was listed.
    // With 2500 MB, an Android 12 entry at 2048 does not apply, but an Any entry at 3000 then
    // does.
    if (!applied) {
        for (const AndroidDevice& device : settings.androidSettings) {
            if (device.os != AndroidOS::Any) continue;
            currentAndroidDevice = device;
            CheckHardware("Any", device.deviceHardware, settings);
        }
    }
    FillMirrors();
    Debug::Log("<================ Current Ads Settings ================>");
}

// A battery level the device cannot tell (below 0) is no low battery.
bool DeviceSettingsManager::CheckHardware(const std::string& name, const DeviceHardwareSettings& hardware,
                                          const DeviceSettings& settings) {
    const platform::DeviceInfo& device = platform::DeviceInfo::Current();
    bool applied = false;
    // Thresholds are inclusive: 2048 MB meets a threshold of 2048. The three checks are
    // independent and can all apply, each writing over the one before.
    if (device.systemMemorySize <= hardware.threshold_SystemMemory) {
        Debug::Log(Banner(name + " Has low Ram than threshold"));
        SetAdsControl(hardware.onLowMemorySettings, settings);
        applied = true;
    }
    if (device.graphicsMemorySize <= hardware.threshold_GraphicsMemory) {
        Debug::Log(Banner(name + " Has low Graphics than threshold"));
        SetAdsControl(hardware.onlowGraphicsMemorySettings, settings);
        applied = true;
    }
    // The level is a fraction and the threshold a percentage: 20 becomes 0.20, so 0.15 is low and
    // 0.25 is not.
    if (device.batteryLevel >= 0.0f &&
        device.batteryLevel <= static_cast<float>(hardware.threshold_BatteryLevel) / 100.0f) {
        Debug::Log(Banner(name + " Has low Battery than threshold"));
        SetAdsControl(hardware.onLowBatterySettings, settings);
        applied = true;
    }
    return applied;
}

// Flags are only raised here, and being shared they carry over from one rule to the next. If low
// memory sets the low-end flag and low battery then sets the limit flag, the second call copies
// both groups. The limited group comes last, so its delay of, say, 60 replaces the low-end 30.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& rule, const DeviceSettings& settings) {
    AdConstants& constants = AdConstants::Current();
    if (rule.lowEndDevice) constants.isLowEndDevice = true;
    if (rule.limitAds) constants.limitAds = true;
    if (constants.isLowEndDevice) {
        Debug::Log(Banner("Applying Low End Settings"));
        CopyInto(settings.lowEndDeviceSettings);
    }
    if (constants.limitAds) {
        Debug::Log(Banner("Applying limit Ads Settings"));
        CopyInto(settings.limitadsettings);
    }
}

// Puts the low-memory group in place of all current switches without touching the low-end and
// limit flags. Without a template it changes nothing.
void DeviceSettingsManager::ApplyLowMemorySettings() {
    AdsSettings* copy = AdsSettingsCopy();
    if (!copy) return;
    Debug::Log(Banner("Applying Low Memory Ads Settings"));
    LowMemoryAdsSettings = true;
    CopyInto(copy->deviceSettings.lowMemorySettings);
    FillMirrors();
}

void DeviceSettingsManager::ApplyDeviceModelSettings(const std::string& json) {
    // With exceptions off, a parse error gives a discarded value, which is no object and so ends
    // in the same warning as a JSON array.
    const engine::json document = engine::json::parse(json, nullptr, false);
    LowEndDevices read;
    try {
        if (!document.is_object()) throw engine::LoadError("not a JSON object");
        engine::Json::FromJsonOverwrite(document, read);
    } catch (const engine::LoadError& e) {
        Debug::LogWarning(std::string("Low-end device list not used: ") + e.what());
        return;
    }
    // Assigned only after the whole read succeeded, so a list that fails halfway leaves the
    // earlier one in place.
    lowendDevices = read;
    const std::string model = platform::DeviceInfo::Current().deviceModel;
    Debug::Log(Banner("Current Device: " + model + json));
    const std::string lowered = Lower(model);
    for (const std::string& listed : lowendDevices.Devices) {
        // Matches part of the name in any letter case: "OPPO CPH1853" is found in "oppo cph1853
        // (2019)". An empty listed name would match every model.
        if (listed.empty() || lowered.find(Lower(listed)) == std::string::npos) continue;
        Debug::Log(Banner(model + " Falls in low End Devices"));
        // This rule raises the low-end flag only; if the limit flag is already up, SetAdsControl
        // still copies the limited group last.
        if (AdsSettings* copy = AdsSettingsCopy()) SetAdsControl({true, false}, copy->deviceSettings);
        FillMirrors();
        // One match is enough, as a further one would only apply the same rule again.
        return;
    }
}

// Copies one way only: changing a mirror does not change the adverts. It has to run after the last
// CopyInto of a change.
void DeviceSettingsManager::FillMirrors() {
    const AdConstants& constants = AdConstants::Current();
    lowEndDeviceSettings = constants.isLowEndDevice;
    LimitAdsDeviceSettings = constants.limitAds;
    ShowBanner = constants.showBannerAd;
    ShowNativeBanner = constants.showNativeBannerAd;
    ShowStatic = constants.showStaticAd;
    ShowInterstitial = constants.showInterstitialAd;
    ShowRewarded = constants.showRewardedAd;
    ShowRewardedInterstitial = constants.showRewardedInterstitialAd;
    showAppOpenAd = constants.showMediationAppOpen;
}

ENGINE_COMPONENT(DeviceSettingsManager);

}  // namespace services
