/*
 * Checks how RemoteConfig turns fetched strings into switches and an advert interval, and that a
 * failed fetch changes nothing. The fixture loads a scene with one component; a test then sets the
 * service's values or outcome, calls FetchCloud and steps frames, because fetch and activation
 * complete on later frames. Results are read from RemoteConfig::instance and from the world's log,
 * which the table tests clear before each case.
 */
#include "services/remote_config.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/testing/world.h"
#include "platform/analytics_service/remote_config_service.h"

namespace services {
namespace {

constexpr const char* kRemoteScene = R"({"name": "Remote", "objects": [
    {"name": "Remote", "components": [{"type": "RemoteConfig"}]}]})";

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() {
        // Reset before the scene loads, so RemoteConfig starts against default settings.
        service().settings = {};
        EXPECT_TRUE(world.LoadSceneJson(kRemoteScene));
    }
    platform::RemoteConfigService& service() { return platform::RemoteConfigService::Current(); }
    RemoteConfig& remote() { return *RemoteConfig::instance; }
    // Fetch and activation take a frame each, as ValuesAreReadAfterActivation shows, so three
    // frames cover both.
    void Fetch() {
        remote().FetchCloud();
        world.StepFrames(3);
    }
    engine::testing::World world;
};

TEST_F(RemoteConfigTest, SwitchesFromTheFetchedValues) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        bool play;
        float timer;
        float interval;
        const char* line;
    };
    // The timer field keeps the number as fetched, while AdBreakInterval() turns 0 and below into
    // kNoBreak: 45 gives 45, but -5 stays -5 in the field and means no breaks.
    const Case cases[] = {
        {"no keys", {}, false, 60, 60, "RemoteRC_gameplay_TimerAd Key Doen't exists"},
        {"on, 45 s",
         {{"inter_ad_play_Btn", "true"}, {"gameplay_TimerAd", "45"}},
         true,
         45,
         45,
         "RemoteRC_inter_ad_play_Btn True"},
        {"0 means no break",
         {{"gameplay_TimerAd", "0"}},
         false,
         0,
         RemoteConfig::kNoBreak,
         "RemoteRC_gameplay_TimerAd 0"},
        {"negative means off",
         {{"gameplay_TimerAd", "-5"}},
         false,
         -5,
         RemoteConfig::kNoBreak,
         "no gameplay advert breaks"},
        {"bad values read as missing",
         {{"inter_ad_play_Btn", "yes please"}, {"gameplay_TimerAd", "soon"}},
         false,
         60,
         60,
         "is no whole number"},
        {"a key that only contains the name",
         {{"inter_ad_play_Btn_v2", "true"}},
         false,
         60,
         60,
         "RemoteRC_inter_ad_play_Btn Key Doen't exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the fields put back to false and 0, a timer of 60 for a missing or unreadable key
        // must have been written by this read and cannot be left over from the case before.
        remote().inter_ad_play_Btn = false;
        remote().gameplay_TimerAd = 0.0f;
        service().settings.values = c.values;
        world.log().Clear();
        Fetch();
        EXPECT_EQ(remote().inter_ad_play_Btn, c.play);
        EXPECT_EQ(remote().gameplay_TimerAd, c.timer);
        EXPECT_EQ(remote().AdBreakInterval(), c.interval);
        EXPECT_TRUE(world.log().Contains(c.line)) << world.log().Dump();
    }
}

// The values are read once activation completes, never from the set active before.
TEST_F(RemoteConfigTest, ValuesAreReadAfterActivation) {
    service().settings.values = {{"audio_ad", "true"}};
    remote().FetchCloud();
    world.StepFrames(1);
    EXPECT_TRUE(world.log().Contains("Fetch completed successfully!"));
    // The fetch is done but not yet activated, so the new value must not show.
    EXPECT_FALSE(remote().audio_ad);
    world.StepFrames(1);
    EXPECT_TRUE(remote().audio_ad);
    EXPECT_EQ(service().lastCacheAge(), 0.0);
}

TEST_F(RemoteConfigTest, FailedFetchesKeepTheValues) {
    struct Case {
        const char* task;
        const char* status;
        const char* reason;
        std::vector<const char*> lines;
    };
    // The first line reports the task and the second the fetch status, so a Completed task with
    // status Failure logs a success line and then the throttling.
    const Case cases[] = {
        {"Canceled", "Failure", "Error", {"Fetch canceled.", "Fetch failed for unknown reason"}},
        {"Faulted", "Failure", "Error", {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"Completed", "Failure", "Throttled", {"Fetch completed successfully!", "Fetch throttled until 3600"}},
        {"Completed", "Pending", "Error", {"Latest Fetch call still pending."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " " + c.status + " " + c.reason);
        service().settings.task = c.task;
        service().settings.status = c.status;
        service().settings.failureReason = c.reason;
        service().settings.values = {{"inter_ad_play_Btn", "true"}};
        world.log().Clear();
        Fetch();
        for (const char* line : c.lines) EXPECT_TRUE(world.log().Contains(line)) << line << world.log().Dump();
        // The service holds "true" here, so a false switch shows that no values were read. The
        // timer says the same: a read without its key would have made it 60.
        EXPECT_FALSE(remote().inter_ad_play_Btn);
        EXPECT_EQ(remote().gameplay_TimerAd, 0.0f);
    }
}

TEST_F(RemoteConfigTest, ASecondCopyLeavesTheFirstInCharge) {
    RemoteConfig* first = &remote();
    engine::GameObject* extra = world.engine().CreateGameObject("Extra");
    extra->AddComponent<RemoteConfig>();
    world.StepFrames(1);
    EXPECT_EQ(RemoteConfig::instance.get(), first);
    // Only the copied component is gone; its game object can still be asked.
    EXPECT_EQ(extra->GetComponent<RemoteConfig>(), nullptr);
}

}  // namespace
}  // namespace services
