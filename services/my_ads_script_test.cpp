/*
 * Drives the advert facade in a simulated world and reads its effects from the log, a trace
 * capture, the stored preferences or the objects in the scene. Most cases load the same one-object
 * scene, fetch the facade through Instance() and call it directly. None of the scenes lists an
 * advert controller, so hiding banners is followed through the log lines alone. The timed cases
 * step frames or seconds to look at a coroutine before and after its wait.
 */
#include "services/my_ads_script.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/trace.h"
#include "platform/device_info/device_info.h"
#include "services/ad_constants.h"

namespace services {
namespace {

using engine::testing::TraceCapture;

// Sets "Enable" because several cases look for log lines, which the default mode would suppress.
constexpr const char* kAdsScene = R"({"name": "First", "objects": [
    {"name": "AdsManager", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]}]})";

// The default debug mode switches every log line off for the run; "Enable" keeps them.
TEST(MyAdsScript, DebugModeSwitchesTheEngineLog) {
    for (const char* mode : {"Disable", "Enable"}) {
        SCOPED_TRACE(mode);
        engine::testing::World world;
        const std::string scene = std::string(R"({"name": "First", "objects": [{"name": "AdsManager",
            "components": [{"type": "MyAdsScript", "debugMode": ")") +
                                  mode + R"("}]}]})";
        ASSERT_TRUE(world.LoadSceneJson(scene));
        // Drops whatever the load itself wrote, so that only lines from the calls below are
        // judged.
        world.log().Clear();
        MyAdsScript::Instance()->CustomEvent("play_btn_clk");
        // An error is logged beside the plain line because "Disable" has to silence errors too.
        engine::Debug::LogError("a fault");
        world.StepFrames(2);
        // Works in both directions: the log must be empty for "Disable" and must hold something
        // for "Enable".
        EXPECT_EQ(world.log().lines().empty(), std::string(mode) == "Disable") << world.log().Dump();
    }
    engine::testing::World fresh;  // the next run starts with its log on
    engine::Debug::Log("hello");
    EXPECT_TRUE(fresh.log().Contains("hello"));
}

TEST(MyAdsScript, FoundOnFirstUseAndKeptAcrossLoads) {
    engine::testing::World world;
    // With no scene loaded there is neither a claimed facade nor one to find, and Instance()
    // answers null instead of creating one.
    EXPECT_EQ(MyAdsScript::Instance(), nullptr);
    ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
    MyAdsScript* found = MyAdsScript::Instance();
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Second", "objects": []})"));
    world.StepFrames(1);
    // "Second" has no objects, so the same pointer shows that the facade outlived the load.
    EXPECT_EQ(MyAdsScript::Instance(), found);
}

// Nothing asks for the facade in its first scene; the next one still finds it.
TEST(MyAdsScript, ClaimsItselfAtCreation) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
    world.StepFrames(1);
    // Instance() has not been called up to here. As "Second" is empty, a facade found after this
    // load can only be one that claimed itself in Awake and was kept.
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Second", "objects": []})"));
    world.StepFrames(1);
    EXPECT_NE(MyAdsScript::Instance(), nullptr);
    EXPECT_NE(MyAdsScript::_instance.get(), nullptr);
}

TEST(MyAdsScript, EventsGoToTheLogAndTheTrace) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
    // The capture starts after the scene load, which keeps lines traced while loading out of the
    // exact comparison below.
    TraceCapture trace;
    MyAdsScript::Instance()->CustomEvent("play_btn_clk");
    MyAdsScript::Instance()->AttributionCustomEvent("k3m9qa");
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: play_btn_clk"));
    // Comparing the whole list also fixes the order, and shows that each call adds one trace line.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"analytics play_btn_clk", "attribution k3m9qa"}));
}

TEST(MyAdsScript, ClassifiesDeviceMemoryAtSceneStart) {
    struct Case {
        int megabytes;
        bool lowDevice;
        bool twoGbRam;
        const char* line;
    };
    // The cases sit on the two limits: 2048 is the last size that sets `twoGbRam`, 2049 clears it
    // but still counts as a low device, and 2500 is the first to clear both flags.
    for (const Case& c : {Case{2048, true, true, "Device is low end"}, Case{2049, true, false, "Device is high end"},
                          Case{2500, false, false, "Device has 3GB or more than 3GB of RAM."}}) {
        SCOPED_TRACE(c.megabytes);
        engine::testing::World world;
        // Must be set before the scene runs, since Start reads the size once and a later change
        // would go unnoticed.
        platform::DeviceInfo::Current().systemMemorySize = c.megabytes;
        ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
        world.StepFrames(1);
        EXPECT_EQ(MyAdsScript::Instance()->lowDevice, c.lowDevice);
        EXPECT_EQ(MyAdsScript::Instance()->twoGbRam, c.twoGbRam);
        EXPECT_TRUE(world.log().Contains(c.line));
        EXPECT_TRUE(world.log().Contains("RAM: " + std::to_string(c.megabytes)));
    }
}

TEST(MyAdsScript, AudioAdRequestIsConsumedOnce) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
    MyAdsScript& ads = *MyAdsScript::Instance();
    ads.showAudioAd = true;
    ads.ShowAudioAd();
    // The first call cleared `showAudioAd`, so this one returns before its log line and the count
    // stays at one.
    ads.ShowAudioAd();
    EXPECT_EQ(world.log().Count("Show audioad Icon ad"), 1);
}

// A remove-adverts purchase is the one no-adverts flag that every advert gate reads.
TEST(MyAdsScript, RemoveAdsStopsTheAdvertGates) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
    MyAdsScript& ads = *MyAdsScript::Instance();
    // Sees the gate open first, so that the refusals further down can be put down to RemoveAds.
    EXPECT_TRUE(ads.ShouldProceedForAds());
    ads.RemoveAds();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KZNoAds_inapp"), 1);
    // The purchase is kept under a single key; a second one appearing here would mean two flags
    // that could disagree.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ADS_KEY"));
    EXPECT_TRUE(ads.IsNoAdsIAPPurchased());
    EXPECT_FALSE(ads.ShouldProceedForAds());
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    // The hide methods log even without a controller, which is how this case sees that both were
    // called.
    EXPECT_TRUE(world.log().Contains("======================= Hide Mediation Banner ======================="));
    EXPECT_TRUE(world.log().Contains("======================= Hide Mediation MREC ======================="));
}

TEST(MyAdsScript, InterstitialReadinessDipsForOneFrame) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
    MyAdsScript& ads = *MyAdsScript::Instance();
    ads.StartCoroutine(ads.ads_delayCounter());
    // No frame has been stepped yet: starting the coroutine already runs it as far as its wait.
    EXPECT_FALSE(ads.Ads_Ready());
    world.StepFrames(1);
    EXPECT_TRUE(ads.Ads_Ready());
}

TEST(MyAdsScript, NoConnectionDialogueStaysFiveRealSeconds) {
    // The dialogue template is read from project files, so this case writes a small project of its
    // own. `data` is declared before `world` and therefore destroyed after it, so the directory
    // lasts as long as the world does.
    engine::testing::TempDir data;
    data.Write("project.json", R"({"scenes": ["First"]})");
    data.Write("templates/NoInternet.json", R"({"name": "NoInternet"})");
    data.Write("scenes/First.json", R"({"name": "First", "objects": [
        {"name": "AdsManager", "components": [{"type": "MyAdsScript", "debugMode": "Enable", "inernetNotAvailable": {"template": "NoInternet"}}]}]})");
    engine::testing::World world(data.path());
    ASSERT_TRUE(world.LoadScene("First"));
    // With game time stopped, a wait on scaled time would never end and the last check would fail.
    engine::Time::timeScale = 0.0f;
    MyAdsScript::Instance()->ShowInternetNotAvailable();
    EXPECT_NE(world.Find("NoInternet(Clone)"), nullptr);
    // 4.9 s lies within the five seconds; 0.2 s more makes 5.1 s, when the copy must be gone.
    world.StepSeconds(4.9f);
    EXPECT_NE(world.Find("NoInternet(Clone)"), nullptr);
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.Find("NoInternet(Clone)"), nullptr);
}

}  // namespace
}  // namespace services
