#pragma once
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace services {

// The device advert settings: per platform and operating system, the hardware thresholds
// under which a device counts as low end or gets limited adverts, and the advert switches
// for each case. The editor template and the remote JSON use these field names as keys.

enum class DeviceType { Android, Ios };
enum class AndroidOS {
    Any,
    Android_5_0,
    Android_5_1,
    Android_6_0,
    Android_7_0,
    Android_7_1,
    Android_8_0,
    Android_8_1,
    Android_9_0,
    Android_10,
    Android_11,
    Android_12
};
enum class IOSOS { Any, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16 };

// The operating-system text an entry matches inside the device's description; `Any` is empty.
std::string OsDescriptionName(AndroidOS os);
std::string OsDescriptionName(IOSOS os);

struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;

    template <class F> void Fields(F& f) {
        f("lowEndDevice", lowEndDevice);
        f("limitAds", limitAds);
    }
};

struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;  // MB
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;  // MB
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 20;  // percent
    DeviceLowMemorySettings onLowBatterySettings;

    template <class F> void Fields(F& f) {
        f("threshold_SystemMemory", threshold_SystemMemory);
        f("onLowMemorySettings", onLowMemorySettings);
        f("threshold_GraphicsMemory", threshold_GraphicsMemory);
        f("onlowGraphicsMemorySettings", onlowGraphicsMemorySettings);
        f("threshold_BatteryLevel", threshold_BatteryLevel);
        f("onLowBatterySettings", onLowBatterySettings);
    }
};

struct AdsControl {
    int AdDelay = 1;  // seconds
    int firstAppOpenAdSession = 2;
    bool showAppOpenAfterEveryAd = false;
    bool banner = true;
    bool adaptiveBanner = true;
    bool native = true;
    bool staticAd = true;
    bool interstitialAd = true;
    bool RewardedAd = true;
    bool RewardedInterstitialAd = true;
    bool MediationAppOpenAd = true;
    bool AltAppOpenAd = true;

    template <class F> void Fields(F& f) {
        f("AdDelay", AdDelay);
        f("firstAppOpenAdSession", firstAppOpenAdSession);
        f("showAppOpenAfterEveryAd", showAppOpenAfterEveryAd);
        f("banner", banner);
        f("adaptiveBanner", adaptiveBanner);
        f("native", native);
        f("staticAd", staticAd);
        f("interstitialAd", interstitialAd);
        f("RewardedAd", RewardedAd);
        f("RewardedInterstitialAd", RewardedInterstitialAd);
        f("MediationAppOpenAd", MediationAppOpenAd);
        f("AltAppOpenAd", AltAppOpenAd);
    }
};

struct AndroidDevice {
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;

    template <class F> void Fields(F& f) {
        f("os", os);
        f("deviceHardware", deviceHardware);
    }
};

struct IOSDevice {
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;

    template <class F> void Fields(F& f) {
        f("os", os);
        f("deviceHardware", deviceHardware);
    }
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    template <class F> void Fields(F& f) {
        f("platform", platform);
        f("androidSettings", androidSettings);
        f("iosSettings", iosSettings);
        f("allDevicesSettings", allDevicesSettings);
        f("lowEndDeviceSettings", lowEndDeviceSettings);
        f("limitadsettings", limitadsettings);
        f("lowMemorySettings", lowMemorySettings);
    }
};

// The JSON form of one device entry: the operating system by name. `threshold_BatteryLevel`
// here, when given, replaces the hardware record's own.
struct DeviceJson {
    std::string os;
    DeviceHardwareSettings deviceHardware;
    int threshold_BatteryLevel = 20;

    template <class F> void Fields(F& f) {
        f("os", os);
        f("deviceHardware", deviceHardware);
        f("threshold_BatteryLevel", threshold_BatteryLevel);
    }
};

// The JSON form of DeviceSettings: platform and operating systems by name.
struct DeviceSettingsJson {
    std::string platform;
    std::vector<DeviceJson> androidSettings;
    std::vector<DeviceJson> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    template <class F> void Fields(F& f) {
        f("platform", platform);
        f("androidSettings", androidSettings);
        f("iosSettings", iosSettings);
        f("allDevicesSettings", allDevicesSettings);
        f("lowEndDeviceSettings", lowEndDeviceSettings);
        f("limitadsettings", limitadsettings);
        f("lowMemorySettings", lowMemorySettings);
    }
};

struct LowEndDevicesRoot {
    std::vector<std::string> Devices;

    template <class F> void Fields(F& f) { f("Devices", Devices); }
};

struct LowEndDevices {
    std::vector<std::string> Devices{"OPPO CPH1853", "Vivo 2007"};

    template <class F> void Fields(F& f) { f("Devices", Devices); }
};

// The settings in their JSON form, with every enumeration written by name.
std::string DeviceSettingsToJson(const DeviceSettings& settings);
// Reads the JSON form back; false, with `settings` untouched and the reason in `error`, when
// the text is not JSON, a field has the wrong kind, or a name is not one of the enumeration.
bool DeviceSettingsFromJson(const std::string& text, DeviceSettings& settings, std::string& error);

}  // namespace services

ENGINE_ENUM_NAMES(services::DeviceType, "Android", "Ios");
ENGINE_ENUM_NAMES(services::AndroidOS, "Any", "Android_5_0", "Android_5_1", "Android_6_0", "Android_7_0", "Android_7_1",
                  "Android_8_0", "Android_8_1", "Android_9_0", "Android_10", "Android_11", "Android_12");
ENGINE_ENUM_NAMES(services::IOSOS, "Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15", "IOS_16");
