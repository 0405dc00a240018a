/*
 * Plays a two-wave mission end to end in the loaded city and checks what each enemy death sets
 * off. The fixture stores the mission progress, enters the city, accepts the call and touches the
 * mission's location so that the spawners draw gangsters from the pool. The tests then set an
 * enemy's health to 0 and step game time, comparing the wave counters, the dissolve, the
 * experience, the saved progress and the coins at chosen moments. Those moments sit just before
 * and just after each expected change, so altering a delay in the game code breaks them.
 */
#include "gameplay/enemy_death.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "gameplay/mission_test_world.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/pool_manager_enemy.h"
#include "gameplay/xp_manager_character.h"
#include "shell/store_script_handler.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;

// The second quest of the city: two waves, of two gangsters and one, from the enemy pool.
class WaveTest : public testing::MissionTest {
protected:
    void SetUp() override {
        // The stored progress is a zero-based quest number, so 1 picks Missions/Quest1. It is
        // written before the city is entered so that the first offer already reads it.
        PlayerPrefs::SetInt("PerformedMission", 1);
        Enter();
    }
    void StartWaves() {
        Accept();
        // Accepting enables the quest's tasks after the start banner has played, so time has to
        // pass before the location is touched.
        world.StepSeconds(4.0f);
        Touch("Missions/Quest1/GotoLocation");
        // Just longer than EnemySpawner::kAfter, which is 1 s, so the first wave's enemies have
        // left the pool.
        world.StepSeconds(1.1f);
    }
    PoolManagerEnemy& pool() { return *PoolManagerEnemy::Instance(); }
    // The gangsters handed out and still standing, in the order they came.
    std::vector<EnemyDeath*> Standing() {
        std::vector<EnemyDeath*> out;
        // A dying enemy stays active while its body dissolves, so Died is tested as well as the
        // active flag. Empty pool entries are skipped.
        for (const auto& enemy : pool().Enemies)
            if (enemy && enemy->activeSelf() && !enemy->GetComponent<EnemyDeath>()->Died)
                out.push_back(enemy->GetComponent<EnemyDeath>());
        return out;
    }
    void Kill(EnemyDeath* enemy) {
        enemy->state->currentHealth(0.0f);
        // The death is noticed in the frame after the health changes; without this step the
        // counters would still show the old values.
        world.StepFrames(1);
    }
    std::string Label() { return hub().EnemyCountText->text; }
    XPManagerCharacter& xp() { return *hub().Player_Object->GetComponent<XPManagerCharacter>(); }
    MyWaveSystem& waves() { return *world.Find("Missions/Quest1/Waves")->GetComponent<MyWaveSystem>(); }
};

// The death counts in its wave at once; the kill and the experience when the body has gone.
TEST_F(WaveTest, AWaveEnemyCountsAtOnceAndIsKilledWhenItsBodyHasDissolved) {
    StartWaves();
    std::vector<EnemyDeath*> standing = Standing();
    ASSERT_EQ(standing.size(), 2u);
    // The label counts the enemies of both waves, 2 + 1 = 3, while EnemyInCurretnWave below counts
    // the current wave alone.
    EXPECT_EQ(Label(), "3");
    EnemyDeath* first = standing[0];
    EXPECT_EQ(first->WaveSystem.get(), &waves());
    Kill(first);
    EXPECT_EQ(Label(), "2");
    EXPECT_EQ(waves().EnemyInCurretnWave, 1);
    EXPECT_TRUE(Logged("Enemy Died"));
    EXPECT_TRUE(Logged("diamond DropItem"));
    EXPECT_FALSE(trace.Has("diamond collected Diamond1"));
    // Brackets the wait before the dissolve: at 0.45 s it has not begun, at 0.55 s it has. The
    // body is still there at 2.0 s and gone by 2.2 s.
    world.StepSeconds(0.45f);
    EXPECT_EQ(first->current, 0.0f);
    world.StepSeconds(0.1f);
    EXPECT_GT(first->current, 0.0f);
    world.StepSeconds(1.45f);
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "it lies where it fell";
    EXPECT_EQ(xp().CurrentXP, 0);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool().transform());
    EXPECT_EQ(xp().CurrentXP, GameplayScript_Handler::xpOnDeathEnemy2);
    EXPECT_EQ(PlayerPrefs::GetInt("total_ped_kills", 0), 0) << "a gangster in a mission is no counted kill";
}

// A reused enemy dies again and its wave clears; the last wave wins the mission once.
TEST_F(WaveTest, TwoWavesWithAReusedEnemyWinTheMissionOnce) {
    // With these two gone from the pool, the second wave has to take an enemy that already died
    // once.
    engine::Destroy(world.Find("EnemyPool")->transform()->Find("Gangster3")->gameObject());
    engine::Destroy(world.Find("EnemyPool")->transform()->Find("Gangster4")->gameObject());
    StartWaves();
    std::vector<EnemyDeath*> wave = Standing();
    ASSERT_EQ(wave.size(), 2u);
    Kill(wave[0]);
    // Longer than the 2.2 s a body may take to vanish, so the first enemy is back in the pool
    // before the second one dies.
    world.StepSeconds(2.5f);
    ASSERT_FALSE(wave[0]->gameObject()->activeSelf());
    Kill(wave[1]);
    EXPECT_TRUE(Logged("All Enemies Died in current wave"));
    EXPECT_EQ(waves().CurrentWave, 1);
    // Already the second wave's single enemy: the count moves on in the same frame as the last
    // death of the first wave.
    EXPECT_EQ(waves().EnemyInCurretnWave, 1);
    EXPECT_TRUE(Shown("Missions/Quest1/Waves/Wave2")) << "the first wave's clear shows the second";
    // Outlasts the second wave's 1 s spawner delay but not the dissolve of wave[1], so wave[0] is
    // the one available.
    world.StepSeconds(1.1f);
    std::vector<EnemyDeath*> last = Standing();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], wave[0]) << "the first one back in the pool comes again";
    EXPECT_FALSE(trace.Has("all waves cleared"));

    Kill(last[0]);
    const float won = engine::Time::time;
    EXPECT_EQ(Label(), "0");
    EXPECT_TRUE(trace.Has("all waves cleared"));
    EXPECT_EQ(trace.Count("analytics Enemies_3_Level_1_complete"), 1);
    EXPECT_TRUE(trace.Has("attribution co0a00"));
    EXPECT_EQ(PlayerPrefs::GetInt("total_mission_number", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PerformedMission", 0), 2);
    EXPECT_TRUE(Shown("MissionCanvas/MissionCompleteScreen"));
    // The mission ends about 4 s after the win: still running at 3.9 s, over at 4.1 s.
    world.StepSeconds(won + 3.9f - engine::Time::time);
    EXPECT_TRUE(calls().QuestStarted);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(calls().QuestStarted);
    EXPECT_FALSE(Shown("MissionCanvas/MissionCompleteScreen"));
    EXPECT_EQ(trace.Count("mission over"), 1);
}

// The diamond pays at the first touch, and walking off and back on before it returns to its pool
// adds nothing.
TEST_F(WaveTest, ADroppedDiamondPaysOnceAndGoesBackAfterTheTouch) {
    StartWaves();
    EnemyDeath* enemy = Standing()[0];
    auto* wallet = shell::StoreScriptHandler::storeScript.get();
    ASSERT_NE(wallet, nullptr);
    const int coins = wallet->getTotalEarnedCoins();
    // Taken before the kill, because the enemy is moved under the pool once its body is gone.
    const engine::Vector3 fell = enemy->transform()->position();
    Kill(enemy);
    engine::GameObject* diamond = world.Find("Diamond1");
    ASSERT_NE(diamond, nullptr);
    world.StepSeconds(2.5f);  // the body is gone
    hub().Player_Object->transform()->SetPosition(fell);
    world.StepSeconds(0.1f);
    EXPECT_EQ(wallet->getTotalEarnedCoins(), coins + GameplayScript_Handler::cashOnDiamond);
    // Stepping 3 units away and back makes a second touch while the diamond is still out.
    hub().Player_Object->transform()->SetPosition(fell + engine::Vector3{0.0f, 0.0f, -3.0f});
    world.StepSeconds(0.2f);
    hub().Player_Object->transform()->SetPosition(fell);
    world.StepSeconds(0.2f);
    EXPECT_EQ(wallet->getTotalEarnedCoins(), coins + GameplayScript_Handler::cashOnDiamond);
    // Brings the time since the first touch to 2.1 s, by which the diamond has gone back.
    world.StepSeconds(1.6f);
    EXPECT_FALSE(diamond->activeSelf());
    EXPECT_EQ(world.log().Count("Diamond1Returned To Pool"), 1);
    // By now 10.6 s have passed since the drop, and a second return would show in the log count.
    world.StepSeconds(6.0f);
    EXPECT_EQ(world.log().Count("Diamond1Returned To Pool"), 1) << "the untouched timer was cancelled";
}

}  // namespace
}  // namespace gameplay
