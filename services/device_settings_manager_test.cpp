/*
 * Runs the manager in a test world against a made-up device and reads the outcome from the shared
 * AdConstants. Apply is the common path: it sets the device, loads a scene with the manager and a
 * template, and returns the delay. As each settings group has its own delay, that one number tells
 * which group was copied last.
 */
#include "services/device_settings_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "platform/device_info/device_info.h"
#include "services/ad_constants.h"

namespace services {
namespace {

// Delays tell the applied settings apart: all devices 1, low end 30, limited 60.
constexpr const char* kAndroid12 = R"({"platform": "Android",
  "androidSettings": [
    {"os": "Android_12", "deviceHardware": {
        "threshold_SystemMemory": 2048, "onLowMemorySettings": {"lowEndDevice": true},
        "threshold_GraphicsMemory": 512, "onlowGraphicsMemorySettings": {"lowEndDevice": true},
        "onLowBatterySettings": {"limitAds": true}}, "threshold_BatteryLevel": 20},
    {"os": "Any", "deviceHardware": {
        "threshold_SystemMemory": 3000, "onLowMemorySettings": {"lowEndDevice": true},
        "threshold_GraphicsMemory": 0, "threshold_BatteryLevel": 0}}],
  "allDevicesSettings": {"AdDelay": 1},
  "lowEndDeviceSettings": {"AdDelay": 30, "native": false},
  "limitadsettings": {"AdDelay": 60, "MediationAppOpenAd": false}})";

// The defaults meet no rule of kAndroid12: 4096 MB is above 2048 and 3000, 1024 is above 512 and
// 0.8 is above 0.20. A case therefore names only the values it is about.
struct Device {
    const char* os = "Android OS 12 / API-31";
    int memory = 4096;
    int graphics = 1024;
    float battery = 0.8f;
};

// Applies `json` (empty: the template's) on `device`; returns the resulting delay.
float Apply(engine::testing::World& world, const Device& device, const std::string& json) {
    // The device values are set before the manager runs, since it reads them during
    // ApplyDeviceSettings. The model name is not touched, so a test can set it beforehand.
    platform::DeviceInfo& info = platform::DeviceInfo::Current();
    info.operatingSystem = device.os;
    info.systemMemorySize = device.memory;
    info.graphicsMemorySize = device.graphics;
    info.batteryLevel = device.battery;
    // The scene gives the manager a template; without one ApplyDeviceSettings would stop before it
    // reached any rule.
    EXPECT_TRUE(world.LoadSceneJson(R"({"name": "Ads", "objects": [{"name": "AdsManager", "components": [
        {"type": "DeviceSettingsManager", "_adsSettingsPrefab": {"template": "AdsSettings"}}]}]})"));
    DeviceSettingsManager* manager = world.Find("AdsManager")->GetComponent<DeviceSettingsManager>();
    // Stands in for a fetched text and must be set before the call below, which reads it.
    manager->deviceSettingsJson = json;
    manager->ApplyDeviceSettings();
    return AdConstants::Current().adDelay;
}

// Checks the delay and a log line together, because several paths end at 30 and only the line
// shows which one was taken.
TEST(DeviceSettingsManager, RulesByDevice) {
    struct Case {
        const char* name;
        Device device;
        std::string json;
        float delay;
        const char* line;
    };
    // The expected delays follow from the thresholds. A battery of 0.15 is at most 20 / 100, so
    // the limited group gives 60. On system 11 the Android_12 entry does not match, and 2900 MB is
    // under the 3000 of Any, which gives 30. In the last four cases the text is refused, and 2000
    // MB is low for the template, which gives 30 as well.
    const Case cases[] = {
        {"no rule met: all devices", {}, kAndroid12, 1, "applied all settings"},
        {"memory at threshold: low end kept",
         {.memory = 2048},
         kAndroid12,
         30,
         "========== Android OS 12 Has low Ram than threshold ============="},
        {"graphics at threshold", {.graphics = 512}, kAndroid12, 30, "Has low Graphics than threshold"},
        {"battery 15 under 20", {.battery = 0.15f}, kAndroid12, 60, "Has low Battery than threshold"},
        {"battery 25 over 20", {.battery = 0.25f}, kAndroid12, 1, "applied all settings"},
        {"unknown battery", {.battery = -1.0f}, kAndroid12, 1, "applied all settings"},
        {"other OS: only Any",
         {.os = "Android OS 11 / API-30", .memory = 2900},
         kAndroid12,
         30,
         "========== Any Has low Ram than threshold ============="},
        // The bundled template's Any entry counts 2048 MB and less as low end.
        {"malformed JSON: template",
         {.os = "Android OS 11", .memory = 2000},
         "{not json",
         30,
         "Device settings JSON not used"},
        {"unknown OS name: template",
         {.os = "Android OS 11", .memory = 2000},
         R"({"platform": "Android", "androidSettings": [{"os": "Android_99"}]})",
         30,
         "unknown operating system"},
        {"unknown platform: template",
         {.os = "Android OS 11", .memory = 2000},
         R"({"platform": "Windows"})",
         30,
         "unknown platform"},
        {"wrong kind: template",
         {.os = "Android OS 11", .memory = 2000},
         R"({"platform": 5})",
         30,
         "Device settings JSON not used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that the search below sees only the lines of this case.
        engine::testing::World world;
        EXPECT_EQ(Apply(world, c.device, c.json), c.delay);
        EXPECT_TRUE(world.log().Contains(c.line)) << world.log().Dump();
    }
}

// Here the battery threshold stands inside deviceHardware, while kAndroid12 gives it beside that
// object. A level of 0.25 is under 30 / 100, so the limited group applies. The memory thresholds
// of 0 keep the other two rules out of the way.
TEST(DeviceSettingsManager, HardwareBatteryThresholdIsKeptWhenTheEntryGivesNone) {
    engine::testing::World world;
    const std::string json = R"({"platform": "Android", "androidSettings": [{"os": "Android_12",
        "deviceHardware": {"threshold_SystemMemory": 0, "threshold_GraphicsMemory": 0, "threshold_BatteryLevel": 30,
                           "onLowBatterySettings": {"limitAds": true}}}],
        "limitadsettings": {"AdDelay": 60}})";
    EXPECT_EQ(Apply(world, {.battery = 0.25f}, json), 60);
    EXPECT_TRUE(AdConstants::Current().limitAds);
}

// Compares the texts of two rounds, so a value that is written one way and read another shows up
// as a difference.
TEST(DeviceSettingsManager, SettingsAreWrittenWithNamesAndReadBackTheSame) {
    engine::testing::World world;
    DeviceSettings settings;
    std::string error;
    ASSERT_TRUE(DeviceSettingsFromJson(kAndroid12, settings, error)) << error;
    const std::string written = DeviceSettingsToJson(settings);
    // The system and the platform must be written as names, not as enum numbers.
    EXPECT_NE(written.find(R"("os":"Android_12")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("platform":"Android")"), std::string::npos);
    DeviceSettings again;
    ASSERT_TRUE(DeviceSettingsFromJson(written, again, error)) << error;
    EXPECT_EQ(DeviceSettingsToJson(again), written);
    // The 20 was given beside deviceHardware; after reading, writing and reading again it must
    // still be found inside it.
    EXPECT_EQ(again.androidSettings.at(0).deviceHardware.threshold_BatteryLevel, 20);
}

// The model is in small letters with a suffix and the listed name in capitals, so the match needs
// both the lowering and the search for a part.
TEST(DeviceSettingsManager, LowEndModelsByName) {
    engine::testing::World world;
    platform::DeviceInfo::Current().deviceModel = "oppo cph1853 (2019)";
    Apply(world, {}, kAndroid12);
    DeviceSettingsManager* manager = world.Find("AdsManager")->GetComponent<DeviceSettingsManager>();
    // The unreadable list comes first: the low-end flag is never lowered by the manager, so after
    // the good list this check could no longer tell anything.
    manager->ApplyDeviceModelSettings("not json");
    EXPECT_FALSE(AdConstants::Current().isLowEndDevice);
    manager->ApplyDeviceModelSettings(R"({"Devices": ["OPPO CPH1853"]})");
    EXPECT_TRUE(AdConstants::Current().isLowEndDevice);
    EXPECT_TRUE(world.log().Contains("Falls in low End Devices"));
}

}  // namespace
}  // namespace services
