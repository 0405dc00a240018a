#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "services/ads_settings.h"
#include "services/device_settings.h"

namespace engine {
class GameObject;
}

namespace services {

// Turns the device advert settings into the advert switches and delay of AdConstants, by
// platform, operating system, memory, graphics memory and battery. It runs once, as the
// advert controller starts, on the remote JSON when one was fetched and otherwise on the
// template's settings.
class DeviceSettingsManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _adsSettingsPrefab;  // template carrying an AdsSettings
    engine::Ref<AdsSettings> _adsSettings;               // the working copy
    std::string deviceSettingsJson;                      // empty: use the template
    AndroidDevice currentAndroidDevice;
    IOSDevice currentIosDevice;
    LowEndDevices lowendDevices;

    // Read-only mirrors of the resulting switches, for inspection.
    bool showProperity = true;
    bool lowEndDeviceSettings = false;
    bool LimitAdsDeviceSettings = false;
    bool LowMemoryAdsSettings = false;
    bool ShowBanner = true;
    bool ShowNativeBanner = true;
    bool ShowStatic = true;
    bool ShowInterstitial = true;
    bool ShowRewarded = true;
    bool ShowRewardedInterstitial = true;
    bool showAppOpenAd = true;

    template <class F> void Fields(F& f) {
        f("_adsSettingsPrefab", _adsSettingsPrefab);
        f("deviceSettingsJson", deviceSettingsJson);
    }
    template <class M> static void Methods(M& m) {
        m("ApplyDeviceSettings", &DeviceSettingsManager::ApplyDeviceSettings);
        m("ApplyDeviceModelSettings", &DeviceSettingsManager::ApplyDeviceModelSettings);
        m("ApplyLowMemorySettings", &DeviceSettingsManager::ApplyLowMemorySettings);
    }

    // The working copy of the template, made on first need; null without a template.
    AdsSettings* AdsSettingsCopy();

    void ApplyDeviceSettings();
    void ApplyDeviceModelSettings(const std::string& json);
    void ApplyLowMemorySettings();

private:
    void CheckDevice(const DeviceSettings& settings);
    bool CheckHardware(const std::string& name, const DeviceHardwareSettings& hardware, const DeviceSettings& settings);
    void SetAdsControl(const DeviceLowMemorySettings& rule, const DeviceSettings& settings);
    void FillMirrors();
};

}  // namespace services
