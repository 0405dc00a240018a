/*
 * Converts the device settings to JSON text and back, using a separate JSON form in which platform
 * and operating systems are names. Writing copies the settings into that form and dumps it.
 * Reading parses the text, loads the form, turns names back into enumerators and hands over the
 * result only once everything has succeeded. The raw document is kept alongside the loaded form,
 * because only it shows which keys were really given.
 */
#include "services/device_settings.h"

#include <optional>

#include "engine/core/fields_json.h"

namespace services {

namespace {

// Uses the enumerator's value as an index, so the registered names must stand in declaration
// order, starting from zero.
template <class E> std::string NameOf(E value) {
    return std::string(engine::EnumNames<E>::names[static_cast<std::size_t>(value)]);
}

// Matches exactly, case included: "Android_10" is found at index 9 and becomes
// AndroidOS::Android_10, while "android_10" gives nullopt.
template <class E> std::optional<E> Named(const std::string& name) {
    const auto& names = engine::EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<E>(i);
    return std::nullopt;
}

// The battery threshold is written twice with the same value, inside the hardware record and
// beside it. When the text is edited by hand, the outer one decides on reading.
template <class Device> DeviceJson ToJsonEntry(const Device& device) {
    return DeviceJson{NameOf(device.os), device.deviceHardware, device.deviceHardware.threshold_BatteryLevel};
}

// The entry's own battery threshold wins only when the JSON gives one.
template <class Device, class Os>
bool FromJsonEntries(const engine::json& list, const std::vector<DeviceJson>& entries, std::vector<Device>& out,
                     std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<Os> os = Named<Os>(entries[i].os);
        if (!os) {
            error = "unknown operating system '" + entries[i].os + "'";
            return false;
        }
        Device device{*os, entries[i].deviceHardware};
        // A loaded entry cannot tell a missing threshold from the default 20, so the raw list is
        // asked. With 35 in the hardware record and no outer key, 35 stays; with an outer 15, the
        // result is 15. The index fits because entries were loaded from this same list in order.
        if (list.is_array() && list[i].contains("threshold_BatteryLevel"))
            device.deviceHardware.threshold_BatteryLevel = entries[i].threshold_BatteryLevel;
        out.push_back(device);
    }
    return true;
}

}  // namespace

std::string OsDescriptionName(AndroidOS os) {
    // Indexed by the enumerator without a range check, so a new AndroidOS value needs its text at
    // the same position.
    static const char* const names[] = {"",
                                        "Android OS 5.0",
                                        "Android OS 5.1",
                                        "Android OS 6.0",
                                        "Android OS 7.0",
                                        "Android OS 7.1",
                                        "Android OS 8.0",
                                        "Android OS 8.1",
                                        "Android OS 9.0",
                                        "Android OS 10",
                                        "Android OS 11",
                                        "Android OS 12"};
    return names[static_cast<std::size_t>(os)];
}

std::string OsDescriptionName(IOSOS os) {
    static const char* const names[] = {"", "iOS 11", "iOS 12", "iOS 13", "iOS 14", "iOS 15", "iOS 16"};
    return names[static_cast<std::size_t>(os)];
}

std::string DeviceSettingsToJson(const DeviceSettings& settings) {
    DeviceSettingsJson out;
    out.platform = NameOf(settings.platform);
    for (const AndroidDevice& device : settings.androidSettings) out.androidSettings.push_back(ToJsonEntry(device));
    for (const IOSDevice& device : settings.iosSettings) out.iosSettings.push_back(ToJsonEntry(device));
    out.allDevicesSettings = settings.allDevicesSettings;
    out.lowEndDeviceSettings = settings.lowEndDeviceSettings;
    out.limitadsettings = settings.limitadsettings;
    out.lowMemorySettings = settings.lowMemorySettings;
    return engine::Json::ToJson(out).dump();
}

bool DeviceSettingsFromJson(const std::string& text, DeviceSettings& settings, std::string& error) {
    // The final false turns off parse exceptions; malformed text comes back as a discarded value,
    // which the next check catches together with valid JSON such as "[1, 2]".
    const engine::json document = engine::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    DeviceSettingsJson read;
    try {
        engine::Json::FromJsonOverwrite(document, read);
    } catch (const engine::LoadError& e) {
        error = e.what();
        return false;
    }
    const std::optional<DeviceType> platform = Named<DeviceType>(read.platform);
    if (!platform) {
        error = "unknown platform '" + read.platform + "'";
        return false;
    }
    // Everything is gathered in a local copy, as the lists may be half filled when an entry fails;
    // the caller's settings change only in the final assignment.
    DeviceSettings parsed;
    parsed.platform = *platform;
    const engine::json none;
    // An absent list is passed as null. The Android list is read first, and if it fails the iOS
    // list is skipped, so `error` keeps the first reason.
    if (!FromJsonEntries<AndroidDevice, AndroidOS>(document.value("androidSettings", none), read.androidSettings,
                                                   parsed.androidSettings, error) ||
        !FromJsonEntries<IOSDevice, IOSOS>(document.value("iosSettings", none), read.iosSettings, parsed.iosSettings,
                                           error))
        return false;
    parsed.allDevicesSettings = read.allDevicesSettings;
    parsed.lowEndDeviceSettings = read.lowEndDeviceSettings;
    parsed.limitadsettings = read.limitadsettings;
    parsed.lowMemorySettings = read.lowMemorySettings;
    settings = parsed;
    return true;
}

}  // namespace services
