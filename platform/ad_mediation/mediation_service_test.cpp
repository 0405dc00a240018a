/*
 * Drives the mediation service frame by frame in a test world: each test sets the script,
 * subscribes to events, makes a request and steps time until the answer is due. The fixture tests
 * start from default settings, whereas the settings tests write a services.json into a temporary
 * folder and build their own world on it. Those then check that a section is either taken over or
 * refused as a whole, with the reason in the log.
 */
#include "platform/ad_mediation/mediation_service.h"
#include "platform/analytics_service/analytics_service.h"
#include "platform/analytics_service/remote_config_service.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"

namespace platform {
namespace {

// The world is a member, so it exists before the constructor body asks the engine for the service.
class MediationServiceTest : public ::testing::Test {
protected:
    MediationServiceTest() { Service().settings = {}; }  // not the bundled data's script
    MediationService& Service() { return MediationService::Current(); }
    // One frame is enough only while answerFrames is 1 and answerSeconds is 0. A failed ASSERT
    // leaves just this helper, and the calling test carries on.
    void Ready() {
        Service().Initialize();
        world.StepFrames(1);
        ASSERT_TRUE(Service().IsInitialized());
    }
    engine::testing::World world;
};

TEST_F(MediationServiceTest, AnswersComeOnALaterFrameAfterTheSetDelay) {
    // With three frames set, two steps must bring nothing and the third the answer.
    Service().settings.answerFrames = 3;
    int answered = 0;
    Service().initialized.Subscribe([&] { ++answered; });
    Service().Initialize();
    EXPECT_EQ(answered, 0);
    world.StepFrames(2);
    EXPECT_EQ(answered, 0);
    world.StepFrames(1);
    EXPECT_EQ(answered, 1);

    Service().settings.answerFrames = 1;
    // Now the seconds decide: at 0.45 s the one-frame wait is long over but 0.5 s is not, and the
    // next step reaches 0.55 s.
    Service().settings.answerSeconds = 0.5f;
    std::vector<std::string> loads;
    Service().events(AdFormat::Rewarded).loaded.Subscribe([&](const AdInfo& info) {
        loads.push_back(info.adUnitIdentifier);
    });
    Service().LoadAd(AdFormat::Rewarded, "unit");
    world.StepSeconds(0.45f);
    EXPECT_TRUE(loads.empty());
    world.StepSeconds(0.1f);
    EXPECT_EQ(loads, std::vector<std::string>{"unit"});
    EXPECT_TRUE(Service().IsAdReady("unit"));
}

TEST_F(MediationServiceTest, RewardedVideoIsShownWatchedAndClosed) {
    Ready();
    std::vector<std::string> seen;
    // The service owns the events, so this reference holds for the whole test.
    AdFormatEvents& events = Service().events(AdFormat::Rewarded);
    events.displayed.Subscribe([&](const AdInfo& info) { seen.push_back("displayed " + info.placement); });
    events.rewardReceived.Subscribe([&](const AdInfo&) { seen.push_back("reward"); });
    events.hidden.Subscribe([&](const AdInfo&) { seen.push_back("hidden"); });
    events.displayFailed.Subscribe([&](const AdInfo&, const AdError& e) { seen.push_back("failed " + e.code); });
    Service().LoadAd(AdFormat::Rewarded, "unit");
    world.StepFrames(1);
    Service().ShowAd(AdFormat::Rewarded, "unit", "Rewarded");
    // The show spends the load at once, though its first callback comes on a later frame; hence
    // `seen` is still empty below.
    EXPECT_FALSE(Service().IsAdReady("unit"));
    EXPECT_TRUE(seen.empty());
    // The show time counts from display, not from the request, so the extra 0.1 s covers the frame
    // before the display and the one that closes it.
    world.StepSeconds(Service().settings.showSeconds + 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed Rewarded", "reward", "hidden"}));

    seen.clear();
    // The first show used up the only load, so this one fails without a new LoadAd.
    Service().ShowAd(AdFormat::Rewarded, "unit", "Rewarded");  // nothing loaded
    world.StepFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"failed NotReady"});
}

TEST_F(MediationServiceTest, ScriptedFailures) {
    // No fill is scripted from the start, yet the first load reports "NotInitialized", because
    // that check comes before the one for fill.
    Service().settings.interstitial.fill = false;
    std::vector<std::string> errors;
    Service().events(AdFormat::Interstitial).loadFailed.Subscribe([&](const AdInfo&, const AdError& e) {
        errors.push_back(e.code);
    });
    Service().LoadAd(AdFormat::Interstitial, "unit");  // before the service is ready
    // The answer has to arrive before Ready() runs, since the service looks at its state only when
    // answering.
    world.StepFrames(1);
    Ready();
    Service().LoadAd(AdFormat::Interstitial, "unit");
    world.StepFrames(1);
    EXPECT_EQ(errors, (std::vector<std::string>{"NotInitialized", "NoFill"}));
}

TEST_F(MediationServiceTest, ServiceThatNeverStarts) {
    Service().settings.initialises = false;
    int answered = 0;
    Service().initialized.Subscribe([&] { ++answered; });
    Service().Initialize();
    // Five frames are well past the single frame a starting service needs by default, so silence
    // here is not mere delay.
    world.StepFrames(5);
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(Service().IsInitialized());
}

TEST(MediationServiceSettings, ReadFromTheDataFolder) {
    engine::testing::TempDir data;
    data.Write("services.json", R"({"adMediation": {"showSeconds": 2.5, "rewarded": {"rewardPaid": false}}})");
    engine::testing::World world(data.path());
    const MediationSettings& settings = MediationService::Current().settings;
    EXPECT_FLOAT_EQ(settings.showSeconds, 2.5f);
    EXPECT_FALSE(settings.rewarded.rewardPaid);
    // The file does not mention interstitials, so their defaults stand beside the fields it sets.
    EXPECT_TRUE(settings.interstitial.fill);
}

TEST(MediationServiceSettings, BadSettingsAreLoggedAndDefaultsKept) {
    engine::testing::TempDir data;
    // The misspelt "rewardPayed" is deliberate. The valid showSeconds next to it must be dropped
    // as well, which shows that one bad field refuses the whole section.
    data.Write("services.json", R"({"adMediation": {"showSeconds": 2.5, "rewarded": {"rewardPayed": false}}})");
    engine::testing::World world(data.path());
    // Asking for the service constructs it and so reads the file; the log can be checked only
    // after that.
    EXPECT_FLOAT_EQ(MediationService::Current().settings.showSeconds, MediationSettings{}.showSeconds);
    EXPECT_TRUE(world.log().Contains("rewardPayed"));
}

// Times out of bounds and status names no one reads are refused at load, naming the field.
TEST(ServiceSettings, OutOfBoundsTimesAndUnknownNamesAreRefused) {
    // Each row pairs a services.json text with a piece of the expected log line. Some rows give
    // only the field name and leave the wording of the bounds open.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"adMediation": {"showSeconds": 1e30}})", "field 'adMediation.showSeconds': must be from 0 to 600"},
        {R"({"adMediation": {"answerSeconds": -1}})", "field 'adMediation.answerSeconds': must be from 0 to 600"},
        {R"({"adMediation": {"answerFrames": 0}})", "field 'adMediation.answerFrames': must be from 1 to 36000"},
        {R"({"analytics": {"answerSeconds": 1e9}})", "field 'analytics.answerSeconds'"},
        {R"({"remoteConfig": {"status": "Succes"}})",
         "field 'remoteConfig.status': \"Succes\" is none of \"Success\", \"Failure\", \"Pending\""},
        {R"({"remoteConfig": {"task": "Done"}})", "field 'remoteConfig.task'"},
        {R"({"remoteConfig": {"throttleSeconds": -5}})", "field 'remoteConfig.throttleSeconds'"},
    };
    for (const auto& [settings, line] : cases) {
        engine::testing::TempDir data;
        data.Write("services.json", settings);
        engine::testing::World world(data.path());
        // Each service reads its own section when constructed, so all three are called up before
        // the log is examined.
        MediationService::Current();
        RemoteConfigService::Current();
        AnalyticsService::Current();
        EXPECT_TRUE(world.log().Contains(line)) << settings << "\n" << world.log().Dump();
        // Exactly one error: the two services whose sections are absent from the row must start
        // without complaint.
        EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 1) << settings << "\n" << world.log().Dump();
        EXPECT_FLOAT_EQ(MediationService::Current().settings.showSeconds, MediationSettings{}.showSeconds);
        // For the "Succes" row this shows that the refused text did not replace the default.
        EXPECT_EQ(RemoteConfigService::Current().settings.status, "Success");
    }
}

}  // namespace
}  // namespace platform
