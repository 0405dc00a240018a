/*
 * Plays missions in a simulated city and checks the visible objects, the trace, the log and the
 * stored progress. SetUp enters the scene; the timed tests then accept the first call and step the
 * clock to just before and just after a delay, which pins its length to about 0.1 s. The order of
 * steps matters: a call has to be answered before its mission can start, and the start marker has
 * to be touched before the targets count.
 */
#include "gameplay/mission_manager.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/vec.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "gameplay/game_level_call_handler.h"
#include "gameplay/mission_test_world.h"
#include "gameplay/task_handeler.h"
#include "platform/weapon_switch/weapon_controller.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;

constexpr const char* kQuest = "Missions/Quest0";

class MissionRunTest : public testing::MissionTest {
protected:
    void SetUp() override { Enter(); }
    // The mission is the first child of quest 0 and carries both the manager and the task list;
    // the helpers below dereference them without a null check.
    engine::GameObject* Mission() { return calls().QGM->QuestAt(0)->GetChild(0)->gameObject(); }
    MissionManager& manager() { return *Mission()->GetComponent<MissionManager>(); }
    TaskHandeler& tasks() { return *Mission()->GetComponent<TaskHandeler>(); }
    float Now() { return engine::Time::time; }
    // Counts the ends of missions, so that a test can show a second end request had no effect.
    int Ends() { return trace.Count("mission over"); }
    // Accepts and walks to the start, once the task list shows.
    void StartOnFoot() {
        Accept();
        world.StepSeconds(4.0f);
        Touch("Missions/Quest0/GotoLocation");
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(trace.Has("mission starts"));
    }
    // Sets UsedAICar by hand in place of walking up to the vehicle, then calls the given enter
    // function. The 2.5 s let the boarding finish, after which the hub's PlayerObject must be the
    // vehicle itself.
    engine::GameObject* Board(const std::string& path, void (GameplayScript_Handler::*enter)()) {
        engine::GameObject* vehicle = world.Find(path);
        hub().UsedAICar = vehicle;
        (hub().*enter)();
        world.StepSeconds(2.5f);
        EXPECT_EQ(hub().PlayerObject.get(), vehicle);
        return vehicle;
    }
    // Counts exits by the start of the trace line, whatever follows it.
    int Left() {
        int left = 0;
        for (const std::string& line : trace.lines) left += line.starts_with("hero leaves ") ? 1 : 0;
        return left;
    }
};

// Follows one mission from the start marker to the next ring. The waits are written as a target
// time minus Now(), so the frames spent in Touch do not shift the later checks.
TEST_F(MissionRunTest, ThreeTargetsWinTheMissionAndTheNextQuestRingsAfterTheEnd) {
    StartOnFoot();
    const float started = Now();
    EXPECT_FALSE(Shown("Missions/Quest0/GotoLocation"));
    EXPECT_FALSE(Shown("Missions/Quest0/AcceptTimer"));
    EXPECT_TRUE(Shown("Missions/Quest0/Waves"));
    // Written by the wave system on enabling, from the size of its full enemy list.
    EXPECT_EQ(hub().EnemyCountText->text, "3");
    EXPECT_EQ(hub().MissionDes_Text->text, "打败全部敌人");
    // On foot the play event is due at 3.0 s, so it is absent at 2.9 and present at 3.1. The
    // enemies follow 2 s later, hence still hidden here and out at 5.1.
    world.StepSeconds(started + 2.9f - Now());
    EXPECT_FALSE(trace.Has("analytics Enemies_3_Level_1_play"));
    world.StepSeconds(started + 3.1f - Now());
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_play"));
    EXPECT_TRUE(trace.Has("attribution pl0a00"));
    EXPECT_FALSE(Shown("Missions/Quest0/Enemies/Robber1"));
    world.StepSeconds(started + 5.1f - Now());
    EXPECT_TRUE(Shown("Missions/Quest0/Enemies/Robber1"));

    // The first target raises mission_target from 0 to 1, which is below 3, so the task list moves
    // on instead of clearing the level.
    Touch("Missions/Quest0/Task0/Target1");
    EXPECT_EQ(tasks().taskNo, 1);
    EXPECT_EQ(hub().mission_target, 1);
    EXPECT_FALSE(Shown("Missions/Quest0/Task0"));
    EXPECT_NE(world.Find("TargetWreck(Clone)"), nullptr);
    world.StepSeconds(4.2f);
    EXPECT_TRUE(Shown("Missions/Quest0/Task1/Target2"));
    EXPECT_EQ(hub().MissionDes_Text->text, "Destroy the second van");
    Touch("Missions/Quest0/Task1/Target2");
    EXPECT_EQ(tasks().taskNo, 2);
    world.StepSeconds(4.2f);
    // Two of three targets are down, so the level must not be complete yet.
    EXPECT_FALSE(trace.Has("analytics Enemies_3_Level_1_complete"));

    Touch("Missions/Quest0/Task2/Target3");
    const float won = Now();
    // The event is named with the count before this win: 0 + 1 gives Level_1, although the stored
    // total is 1 afterwards.
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_complete"));
    EXPECT_TRUE(trace.Has("attribution co0a00"));
    EXPECT_TRUE(Logged("Value Added: 1"));
    EXPECT_EQ(PlayerPrefs::GetInt("total_mission_number", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PerformedMission", 0), 1);
    EXPECT_EQ(hub().mission_target, 0);
    EXPECT_TRUE(Shown("MissionCanvas/MissionCompleteScreen"));
    // The win is stored at once but the quest stays up for 4 s, so it still runs at 3.9 and is
    // gone at 4.1.
    world.StepSeconds(won + 3.9f - Now());
    EXPECT_TRUE(calls().QuestStarted);
    world.StepSeconds(won + 4.1f - Now());
    EXPECT_FALSE(calls().QuestStarted);
    EXPECT_FALSE(Shown(kQuest));
    EXPECT_FALSE(Shown("MissionCanvas/MissionCompleteScreen"));
    EXPECT_EQ(tasks().taskNo, 0);
    EXPECT_EQ(Ends(), 1);
    // Taken before the wait, so that only the ring of the next quest is counted.
    const int rings = world.log().Count("Start Quest");
    world.StepSeconds(won + 7.2f - Now());
    EXPECT_EQ(world.log().Count("Start Quest"), rings + 1);
    EXPECT_EQ(calls().index, 1);
    EXPECT_EQ(world.Find("MissionCanvas/CallDialog/QuestText")->GetComponent<engine::Text>()->text, "\" Gang war \"");
}

// After the last quest the first comes again, however the win came.
TEST_F(MissionRunTest, AWinAfterTheLastQuestStartsTheProgressAgain) {
    // With 3 stored, one more win goes back to 0 instead of on to 4.
    PlayerPrefs::SetInt("PerformedMission", 3);
    hub().StoreMissionWin();
    EXPECT_EQ(PlayerPrefs::GetInt("PerformedMission", -1), 0);
    EXPECT_TRUE(Logged("Value Resets: 0"));
}

TEST_F(MissionRunTest, AMissionStartedFromACarTakesTheHeroOutOnceAndPoolsTheCar) {
    Board("PlayerCar", &GameplayScript_Handler::CarEnteringFunction);
    Accept();
    world.StepSeconds(4.0f);
    // Called directly, since the hero sits in the car and does not walk into the marker.
    manager().StartMission();
    const float started = Now();
    world.StepSeconds(3.0f);
    EXPECT_EQ(Left(), 1);
    EXPECT_EQ(hub().PlayerObject.get(), hub().Player_Object.get());
    // From a vehicle the play event is due at 5.0 s instead of 3.0, so the checks sit at 4.9 and
    // 5.1.
    world.StepSeconds(started + 4.9f - Now());
    EXPECT_FALSE(trace.Has("analytics Enemies_3_Level_1_play"));
    world.StepSeconds(started + 5.1f - Now());
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_play"));
    // The pooled car is found under the pool's transform and is switched off.
    engine::Transform* car = hub().playerCarPool->Find("PlayerCar");
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->gameObject()->activeSelf());
}

TEST_F(MissionRunTest, TheAcceptTimerFailsAMissionNotStartedInSixtySeconds) {
    Accept();
    const float accepted = Now();
    world.StepSeconds(accepted + 59.9f - Now());
    EXPECT_TRUE(calls().QuestStarted);
    world.StepSeconds(accepted + 60.1f - Now());
    EXPECT_FALSE(calls().QuestStarted);
    EXPECT_TRUE(Logged("Timer Finished Function Called!"));
    EXPECT_TRUE(Shown("MissionCanvas/MissionFailScreen"));
    // The fail screen is up but the event is still to come; it is present once the screen has
    // closed.
    EXPECT_FALSE(trace.Has("analytics Enemies_3_Level_1_call_accept_time_fail"));
    world.StepSeconds(4.0f);
    EXPECT_FALSE(Shown("MissionCanvas/MissionFailScreen"));
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_call_accept_time_fail"));
    EXPECT_TRUE(trace.Has("attribution ft0a00"));
    // A failed mission leaves the progress where it was, so the same quest can come again.
    EXPECT_EQ(PlayerPrefs::GetInt("PerformedMission", 0), 0);
    EXPECT_EQ(Ends(), 1);
}

// A death fails the mission once; the token stops at 10 missions won.
TEST_F(MissionRunTest, ADeathFailsTheMissionOnceWithOrWithoutItsToken) {
    // With 0 won the level is 1 and a token follows; with 12 won the level is 13, beyond the last
    // count that has a token.
    for (const auto& [won, event, token] : std::vector<std::tuple<int, std::string, std::string>>{
             {0, "analytics Enemies_3_Level_1_fail_death", "attribution fd0a00"},
             {12, "analytics Enemies_3_Level_13_fail_death", ""}}) {
        SCOPED_TRACE(won);
        // Loads the scene anew for each case, and clearing the trace keeps lines of the first case
        // from satisfying the second.
        Enter();
        trace.lines.clear();
        PlayerPrefs::SetInt("total_mission_number", won);
        StartOnFoot();
        // Set to a half-done count, so that the 0 checked below proves the failure resets it.
        hub().mission_target = 2;
        auto* state = hub().Player_Object->GetComponent<QORToolkit::QOR_StateManager>();
        state->currentHealth(0.0f);
        hub().CheckPlayerHealth("Player", state);
        EXPECT_TRUE(trace.Has(event));
        EXPECT_EQ(token.empty(), !trace.Has(token));
        // A death during a mission is reported as a mission failure and not also as an open-world
        // death.
        EXPECT_FALSE(trace.Has("analytics open_world_death_by_killer"));
        EXPECT_FALSE(calls().QuestStarted);
        EXPECT_EQ(hub().mission_target, 0);
        calls().CompletePressed();  // a late end, as a win's delayed one would be
        EXPECT_EQ(Ends(), 1);
    }
}

TEST_F(MissionRunTest, AWaterDeathFailsTheMissionAtTheRevive) {
    StartOnFoot();
    hub().PlayerInWater();
    // The revive comes 6 s after the hero enters the water: the mission still runs at 5.9 s and
    // has failed at 6.1.
    world.StepSeconds(5.9f);
    EXPECT_TRUE(calls().QuestStarted);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(trace.Has("analytics Enemies_3_Level_1_fail_water"));
    EXPECT_TRUE(trace.Has("attribution fw0a00"));
    EXPECT_FALSE(trace.Has("analytics open_world_death_by_water"));
    EXPECT_FALSE(calls().QuestStarted);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(MissionRunTest, AHelicopterFliesTheTaskWeaponDuringAMissionAndTheFirstAfter) {
    Accept();
    engine::GameObject* heli = Board("HeliSpawn/Helicopter", &GameplayScript_Handler::CarEnteringHeliFunction);
    auto* weapons = heli->GetComponentInChildren<platform::WeaponController>(true);
    EXPECT_EQ(weapons->currentWeapon, platform::WeaponController::kTaskWeapon);
    EXPECT_TRUE(Logged("Changing back tags of weaponController"));
    // After the exit the weapon returns from the task weapon to index 0, within the 1.6 s stepped
    // here.
    hub().CarExitingHeliFunction();
    world.StepSeconds(1.6f);
    EXPECT_EQ(weapons->currentWeapon, 0);
}

// The mission is accepted but not started, so the exit counted here comes from the summon and not
// from StartMission.
TEST_F(MissionRunTest, ASummonFromAHelicopterTakesTheHeroOutOnceAndComesThreeSecondsLater) {
    Accept();
    Board("HeliSpawn/Helicopter", &GameplayScript_Handler::CarEnteringHeliFunction);
    engine::Transform* marker = world.Find("SpawnPoints/SpawnPoint1")->transform();
    manager().InstantiateHeli(marker);
    EXPECT_EQ(hub().UsedAICar.get(), nullptr);
    world.StepSeconds(2.9f);
    EXPECT_EQ(Left(), 1);
    // SummonNow logs this line first, so its count tells how many summons got that far: none at
    // 2.9 s, one at 3.1.
    EXPECT_FALSE(Logged("CorrectCode3"));
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.log().Count("CorrectCode3"), 1);
    ASSERT_TRUE(manager().DD);  // the city's pooled helicopter, at the marker
    EXPECT_EQ(manager().DD->name, "PooledHelicopter1");
    EXPECT_LT(engine::Vec::Distance(manager().DD->transform()->position(), marker->position()), 0.5f);

    // Any vehicle in `DD` blocks a further summon. The 3.5 s outlast the 3 s exit delay, so a late
    // summon would show up in the count too.
    manager().DD = world.Find("PlayerCar");
    manager().InstantiateSportsCar(marker);
    world.StepSeconds(3.5f);
    EXPECT_EQ(world.log().Count("CorrectCode3"), 1);
}

TEST_F(MissionRunTest, TheTaskListTakesTheHeroOutOnlyFromAVehicle) {
    Accept();
    world.StepSeconds(4.0f);
    tasks().HeliSpawnOntask();
    world.StepSeconds(3.5f);
    EXPECT_FALSE(tasks().oj);
    EXPECT_EQ(tasks().taskNo, 0);
    EXPECT_EQ(Left(), 0);

    // Task 2 is the last of three, so asking for another keeps the number and only logs.
    tasks().taskNo = 2;
    tasks().StartNewTask(0.0f);
    EXPECT_EQ(tasks().taskNo, 2);
    EXPECT_TRUE(Logged("Mission has no task after 2"));
}

}  // namespace
}  // namespace gameplay
