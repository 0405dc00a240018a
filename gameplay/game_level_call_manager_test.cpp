/*
 * Drives the phone through a simulated mission scene by stepping the clock to just before and just
 * after each deadline. What the calls did is read back from three places: the panels on screen,
 * the world's log, and the trace of analytics and attribution lines. A test enters the scene
 * first, so times are counted from that entry. Answers and rejections go through taps on the
 * dialog's buttons, while some guards are tried by calling the manager directly.
 */
#include "gameplay/game_level_call_manager.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gameplay/mission_test_world.h"
#include "gameplay/task_handeler.h"
#include "platform/ui_animation/ui_animator.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;

class CallTest : public testing::MissionTest {
protected:
    void SetUp() override { Enter(); }
    bool Ringing() { return Shown("MissionCanvas/CallDialog"); }
    // Counts rings from the log rather than the dialog, so a ring that has already closed still
    // counts.
    int Rings() { return world.log().Count("Start Quest"); }
};

// The quest loads at 25 s, rings at 28 s and rings out at 28 + 10 = 38 s; each deadline is
// bracketed by 0.1 s on both sides.
TEST_F(CallTest, TheFirstRingComesAt28sAndRingsOutAfter10s) {
    StepTo(24.9f);
    EXPECT_FALSE(Logged("LoadQuest"));
    StepTo(25.1f);
    EXPECT_TRUE(Logged("LoadQuest"));
    StepTo(27.9f);
    EXPECT_FALSE(Ringing());
    StepTo(28.1f);
    ASSERT_TRUE(Ringing());
    EXPECT_EQ(world.Find("MissionCanvas/CallDialog/QuestText")->GetComponent<engine::Text>()->text, "\" Robbery \"");

    StepTo(37.9f);
    EXPECT_TRUE(Ringing());
    EXPECT_FALSE(trace.Has("analytics Enemies_3_Level_1_call_ignored"));
    StepTo(38.1f);
    EXPECT_FALSE(Ringing());
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_call_ignored"));
    EXPECT_TRUE(trace.Has("attribution ci0a00"));
    EXPECT_TRUE(Logged("PerformedMission: 0"));

    // An unanswered offer comes back 25 s after the first ring: 28 + 25 = 53 s.
    StepTo(52.9f);
    EXPECT_FALSE(Ringing());
    StepTo(53.1f);
    EXPECT_TRUE(Ringing());
    EXPECT_EQ(Rings(), 2);
}

// The 60 s ring of a reject comes on top of the 25 s renewals.
TEST_F(CallTest, ARejectedCallRingsAtTheRenewalAndAgainAfterSixtySeconds) {
    // Rejecting at 30 s puts the extra ring at 30 + 60 = 90 s, the wait being twice the 30 s of
    // `QuestCalledAfter`.
    StepTo(30.0f);
    ASSERT_TRUE(world.Tap("MissionCanvas/CallDialog/RejectButton"));
    world.StepFrames(1);
    EXPECT_FALSE(Ringing());
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_call_btn_rejected"));
    EXPECT_TRUE(trace.Has("attribution cr0a00"));
    EXPECT_FALSE(trace.Has("analytics Enemies_3_Level_1_call_ignored"));

    StepTo(53.1f);
    EXPECT_EQ(Rings(), 2);
    StepTo(89.9f);
    EXPECT_EQ(Rings(), 3);  // the renewal at 75 s
    StepTo(90.1f);
    EXPECT_EQ(Rings(), 4);
    EXPECT_TRUE(Ringing());
}

TEST_F(CallTest, AcceptingStartsTheMissionAndItsBannerInOrder) {
    Accept();
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_call_accepted"));
    EXPECT_TRUE(trace.Has("attribution ca0a00"));
    EXPECT_TRUE(Logged("Enemies: 3"));
    EXPECT_TRUE(Shown("MissionCanvas/MissionStartedLabel"));
    EXPECT_TRUE(Shown("Missions/Quest0"));
    EXPECT_TRUE(Shown("MissionCanvas/MissionBanner"));
    auto* buttons = world.Find("Canvas/PlayerGamePanel/ActionButtons")->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(buttons->alpha, 0.0f);
    TaskHandeler* tasks = calls().CurrentTasks();
    ASSERT_NE(tasks, nullptr);

    // The banner is over and the tasks begin about 3.5 s after accepting; the label goes and the
    // action buttons return about half a second later.
    const float accepted = kFirstRing + 0.5f;
    StepTo(accepted + 2.1f);
    EXPECT_TRUE(world.Find("MissionCanvas/MissionBanner")->GetComponent<platform::UIAnimator>()->isPlaying());
    StepTo(accepted + 3.4f);
    // The task list already exists here but stays disabled until the banner has ended.
    EXPECT_FALSE(tasks->enabled);
    StepTo(accepted + 3.6f);
    EXPECT_TRUE(tasks->enabled);
    EXPECT_FALSE(Shown("MissionCanvas/MissionBanner"));
    EXPECT_EQ(world.Find("MissionCanvas/MissionTask/MissionTaskText")->GetComponent<engine::Text>()->text,
              "Destroy the first van");
    EXPECT_TRUE(Shown("Missions/Quest0/Task0/Target1"));
    EXPECT_TRUE(Shown("MissionCanvas/MissionStartedLabel"));
    EXPECT_EQ(buttons->alpha, 0.0f);
    StepTo(accepted + 4.1f);
    EXPECT_FALSE(Shown("MissionCanvas/MissionStartedLabel"));
    EXPECT_EQ(buttons->alpha, 1.0f);
}

// No ring falls due in a mission and the accept button does nothing there: a ring could
// otherwise be accepted mid-mission.
TEST_F(CallTest, NoRingReachesARunningMission) {
    StepTo(30.0f);
    ASSERT_TRUE(world.Tap("MissionCanvas/CallDialog/RejectButton"));
    // Accepts the second ring, which came at 53 s, so the ring owed to the reject would fall at 90
    // s, inside the mission.
    StepTo(53.5f);
    ASSERT_TRUE(world.Tap("MissionCanvas/CallDialog/AnswerButton"));
    world.StepFrames(1);
    ASSERT_TRUE(calls().QuestStarted);
    StepTo(55.0f);
    // Asks for one more ring at about 56 s, also mid-mission; the count must stay at the two rings
    // heard before.
    calls().StartQuestAfter(1.0f);
    StepTo(110.0f);  // the accept timer ends the mission at 113.5 s
    EXPECT_EQ(Rings(), 2);
    EXPECT_FALSE(Ringing());
    calls().YesButtonPressed();
    EXPECT_EQ(trace.Count("analytics Enemies_3_Level_1_call_accepted"), 1);
}

// From 10 missions won the events carry no attribution token.
TEST_F(CallTest, TheEventNameCountsTheMissionsWonAndTheTokenStopsAtTen) {
    // The level in the name is the missions won plus one, while the token ends in the number won:
    // 9 won gives Level_10 and 09.
    for (const auto& [won, name, token] : std::vector<std::tuple<int, std::string, std::string>>{
             {0, "Enemies_3_Level_1_call_accepted", "attribution ca0a00"},
             {9, "Enemies_3_Level_10_call_accepted", "attribution ca0a09"},
             {10, "Enemies_3_Level_11_call_accepted", ""}}) {
        SCOPED_TRACE(won);
        PlayerPrefs::SetInt("total_mission_number", won);
        // Clears the previous case's lines, which would otherwise be counted as this case's
        // tokens.
        trace.lines.clear();
        hub().OnAcceptMission();
        EXPECT_TRUE(trace.Has("analytics " + name));
        int tokens = 0;
        for (const std::string& line : trace.lines) tokens += line.starts_with("attribution ") ? 1 : 0;
        EXPECT_EQ(tokens, token.empty() ? 0 : 1);
        if (!token.empty()) {
            EXPECT_TRUE(trace.Has(token));
        }
        EXPECT_EQ(hub().total_mission_number, won);
    }
}

TEST_F(CallTest, AStoredProgressOutsideTheQuestListOffersTheFirstQuest) {
    // Stored before the load at 25 s, which is when the log reports the bad number.
    PlayerPrefs::SetInt("PerformedMission", 7);
    StepTo(25.1f);
    EXPECT_TRUE(Logged("PerformedMission 7 names no quest of Missions; quest 0 is offered"));
    EXPECT_EQ(calls().index, 0);
}

TEST_F(CallTest, TheSpeedJumpButtonActsOncePerDialog) {
    StepTo(kFirstRing + 0.5f);
    ASSERT_TRUE(world.Tap("MissionCanvas/CallDialog/SpeedJumpButton"));
    // The button still takes a second tap, but only the first is acted on.
    ASSERT_TRUE(world.Tap("MissionCanvas/CallDialog/SpeedJumpButton"));
    world.StepFrames(1);
    EXPECT_EQ(world.log().Count("Here-----Jump"), 1);
}

}  // namespace
}  // namespace gameplay
