/*
 * Plays the enemy pool inside a small street scene, together with kills, experience, waves and the
 * swap of a hurt pedestrian. The fixture loads the scene before each test; Out takes an enemy from
 * the pool, and Kill drops its health to zero and lets enough time pass for the death to finish.
 * The checks read the pool's lists, the stored counters, the log and the trace, so they follow an
 * enemy from hand-out through death to reuse.
 */
#include "gameplay/pool_manager_enemy.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "gameplay/enemy_death.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/instantiate_enemy_at_ai.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/xp_manager_character.h"
#include "services/my_ads_script.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;

// As the bundled templates do, the state manager leaves the dead body to the death's dissolve.
std::string Character(const std::string& name, const std::string& kind) {
    // The character starts inactive because the pool offers inactive children only. Its state
    // reference is a path below Pool, so Character("Ped", "Pedestrian") points at Pool/Ped and
    // works only for a direct child of that object.
    return R"({"name": ")" + name + R"(", "active": false, "components": [
        {"type": "QOR_StateManager", "maxHealth": 100, "healthQOR": 100, "disableDelay": 10},
        {"type": "EnemyDeath", "Enemy_Type": ")" + kind + R"(", "isWaveEnemy": true, "state": {"ref": "Pool/)" + name + R"("}}]})";
}

// A street with the hub, a hero with experience, a hurt-able pedestrian and a small pool.
const std::string kStreet = R"({"objects": [
    {"name": "Ads", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]},
    {"name": "Experience", "components": [{"type": "XpManager", "XPGroupList": [
        {"GraphName": "XP", "XPValueList": [100, 250, 500]}, {"GraphName": "Life", "XPValueList": [100, 120, 140]}]}]},
    {"name": "Hero", "tag": "Player", "transform": {"position": [0, 0, -20]}, "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "CapsuleCollider", "center": [0, 0.9, 0]},
        {"type": "XPManagerCharacter", "XPComponent": {"ref": "Experience"}}]},
    {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "Player_Object": {"ref": "Hero"}}]},
    {"name": "Waves", "components": [{"type": "MyWaveSystem", "Waves": [{"Enemies": [{"ref": "Hub"}, {"ref": "Hub"}]}]}]},
    {"name": "Walker", "components": [
        {"type": "QOR_StateManager", "maxHealth": 100, "healthQOR": 100}, {"type": "PedestrianController"},
        {"type": "PedestrianAI"},
        {"type": "InstantiateEnemyAtAI", "qor_state": {"ref": "Walker"}, "tsAI": {"ref": "Walker"}, "ped_number": 3}]},
    {"name": "Pool", "components": [{"type": "PoolManagerEnemy"}], "children": [
        )" + Character("Ped", "Pedestrian") + "," + Character("Ped3", "Pedestrian3") + "," +
                            Character("Thug1", "Type1Gangster") + "," + Character("ThugA", "Type2Gangster") + "," +
                            Character("ThugB", "Type2Gangster") + "," + Character("ThugC", "Type2Gangster") + "," +
                            Character("Driver", "NPCDriver") + "," + Character("Target", "Type1Gangster") + R"(]}]})";

// Holds one world per test; the helpers look objects up afresh at each call, so they stay correct
// after a scene is loaded again.
class EnemyPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kStreet)) << world.log().Dump();
        world.StepFrames(1);
    }
    PoolManagerEnemy& pool() { return *PoolManagerEnemy::Instance(); }
    engine::Transform* At() { return world.Find("Hub")->transform(); }
    // Gives null both when the pool has nobody to hand out and when the enemy carries no
    // EnemyDeath.
    EnemyDeath* Out(EnemyType type, MyWaveSystem* waves = nullptr) {
        engine::GameObject* enemy = pool().GetEnemyFromPool(At(), type, waves);
        return enemy ? enemy->GetComponent<EnemyDeath>() : nullptr;
    }
    void Kill(EnemyDeath* enemy) {
        enemy->state->currentHealth(0.0f);
        // The wait is well short of the state manager's disableDelay of 10, so a body found
        // inactive afterwards was put away by the death itself.
        world.StepSeconds(2.3f);
    }
    XPManagerCharacter& xp() { return *world.Find("Hero")->GetComponent<XPManagerCharacter>(); }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

TEST_F(EnemyPoolTest, EachHandOutIsADifferentInactiveChildAndDriversHaveNone) {
    ASSERT_EQ(pool().Type2Gangster.size(), 3u);
    EnemyDeath* a = Out(EnemyType::Type2Gangster);
    EnemyDeath* b = Out(EnemyType::Type2Gangster);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The scene has ThugA, ThugB and ThugC of this kind; two hand-outs leave one waiting.
    EXPECT_EQ(pool().Type2Gangster.size(), 1u);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // These two nulls have different causes: drivers have no ready list, while Type3Gangster has
    // one that no character in this scene fills.
    EXPECT_EQ(Out(EnemyType::NPCDriver), nullptr);
    EXPECT_EQ(Out(EnemyType::Type3Gangster), nullptr);

    // A return re-offers only the returned one; enabling again lists no child twice.
    a->gameObject()->SetActive(false);
    // The enemy was deactivated just before, since the pool lists a returned enemy as ready only
    // if it is inactive. The list goes from one to two.
    pool().ReturnToPool(a->transform());
    EXPECT_EQ(pool().Type2Gangster.size(), 2u);
    EXPECT_TRUE(world.log().Contains("ThugAReturned To Pool"));
    // Switching the component off and on runs OnEnable a second time over the same children.
    pool().enabled = false;
    pool().enabled = true;
    EXPECT_EQ(pool().Type2Gangster.size(), 2u);
    // Eight is the number of characters under Pool, the driver included. The one still out in the
    // world keeps its entry, and the returned one did not gain a second.
    EXPECT_EQ(pool().Enemies.size(), 8u);
}

// Street characters always count, gangsters outside a mission; drivers never.
TEST_F(EnemyPoolTest, AKillCountsByItsKindAndAddsItsExperience) {
    // Each row gives a kind, the prefix of its kill counter and the experience gained. An empty
    // key marks the driver, whose death must change neither the total nor the experience.
    for (const auto& [type, key, gained] : std::vector<std::tuple<EnemyType, std::string, int>>{
             {EnemyType::Pedestrian, "Enemy_0_kills_", 10},
             {EnemyType::Pedestrian3, "Enemy_3_kills_", 10},
             {EnemyType::Type1Gangster, "Enemy_5_kills_", 15},
             {EnemyType::NPCDriver, "", 0}}) {
        SCOPED_TRACE(key);
        const int kills = PlayerPrefs::GetInt("total_ped_kills", 0);
        const int before = xp().CurrentXP;
        // The pool hands out no driver, so this one is fetched directly from among the pool's
        // children.
        EnemyDeath* enemy = type == EnemyType::NPCDriver
                                ? world.Find("Pool")->transform()->Find("Driver")->gameObject()->GetComponent<EnemyDeath>()
                                : Out(type);
        ASSERT_NE(enemy, nullptr);
        // An enemy from the pool is already active; this matters for the driver, which is still
        // waiting as an inactive child.
        enemy->gameObject()->SetActive(true);
        Kill(enemy);
        EXPECT_EQ(xp().CurrentXP, before + gained);
        EXPECT_EQ(PlayerPrefs::GetInt("total_ped_kills", 0), kills + (key.empty() ? 0 : 1));
        if (!key.empty()) {
            EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 1);
            EXPECT_TRUE(trace.Has("analytics " + key + "1"));
            EXPECT_FALSE(enemy->gameObject()->activeSelf());
        }
    }
    // Three of the four kills counted, so one more makes a total of four. Emptying the trace first
    // lets the comparison show that this call reports the total and nothing else.
    trace.lines.clear();
    GameplayScript_Handler::instance->AddInKillsPedestrians(9);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"analytics Total_Enemies_Kill_4"});
}

// A target enemy neither changes its wave nor goes back to the pool; a reused one dies again.
TEST_F(EnemyPoolTest, ATargetEnemyKeepsItsWaveAndAReusedEnemyDiesAgain) {
    auto* waves = world.Find("Waves")->GetComponent<MyWaveSystem>();
    // The wave lists the Hub twice as its enemies, which serves merely to give it a count of two.
    ASSERT_EQ(waves->EnemyInCurretnWave, 2);
    // Thug1 and Target are the two characters of this kind, so these calls empty the ready list.
    EnemyDeath* target = Out(EnemyType::Type1Gangster, waves);
    EnemyDeath* thug = Out(EnemyType::Type1Gangster, waves);
    ASSERT_TRUE(target && thug);
    target->TEnemy = true;
    Kill(target);
    EXPECT_EQ(waves->EnemyInCurretnWave, 2);
    EXPECT_TRUE(target->gameObject()->activeSelf());

    Kill(thug);
    EXPECT_EQ(waves->EnemyInCurretnWave, 1);
    ASSERT_FALSE(thug->gameObject()->activeSelf());
    EnemyDeath* again = Out(EnemyType::Type1Gangster, waves);
    // The target stayed out, so the enemy handed out now can only be the one that was killed and
    // returned.
    ASSERT_EQ(again, thug);
    EXPECT_FALSE(again->Died);
    EXPECT_EQ(again->state->currentHealth(), 100.0f);
    Kill(again);
    // The count went from two to one with the first kill and reaches zero here, which ends the
    // single wave.
    EXPECT_EQ(waves->EnemyInCurretnWave, 0);
    EXPECT_EQ(waves->CurrentWave, 1);
    EXPECT_TRUE(world.log().Contains("All Waves Cleared"));
}

// Hurt between 20 and 100 with the hero on foot, the pedestrian is swapped for its enemy.
TEST_F(EnemyPoolTest, AHurtPedestrianIsSwappedForItsEnemyOnlyWhenHurtEnough) {
    // Each row gives a health, whether the swap happens and whether the power log line appears: 15
    // does neither, 5 only logs, and 50 only swaps.
    for (const auto& [health, swapped, powerLog] :
         std::vector<std::tuple<float, bool, bool>>{{15.0f, false, false}, {5.0f, false, true}, {50.0f, true, false}}) {
        SCOPED_TRACE(health);
        // Loading the street again gives each row an unhurt walker and a full pool, whatever the
        // previous row did.
        SetUp();
        world.log().Clear();
        auto* walker = world.Find("Walker")->GetComponent<InstantiateEnemyAtAI>();
        walker->qor_state->currentHealth(health);
        world.StepFrames(1);
        EXPECT_EQ(world.Find("Walker") == nullptr, swapped);
        // The walker has ped_number 3, and Ped3 is the one character of that kind, so a swap
        // leaves its list empty.
        EXPECT_EQ(pool().Pedestrians3.empty(), swapped);
        EXPECT_EQ(world.log().Contains("PowerUsed-NPC"), powerLog);
    }
}

TEST(MyWaveSystem, AWaveSystemWithoutWavesIsRefusedAtLoad) {
    engine::testing::World world;
    // The component is given no Waves at all, and the load itself has to report the failure.
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [{"name": "W", "components": [{"type": "MyWaveSystem"}]}]})"));
    EXPECT_TRUE(world.log().Contains("a wave system needs at least one wave"));
}

}  // namespace
}  // namespace gameplay
