/*
 * Uses the mission test world to check what happens around the hero at a distance. Enemies are
 * taken from the real pool and given the watcher by hand, so a single frame step is enough for
 * them to judge their range. The other tests cover the zone that brings gangsters in and the
 * follower that trails the hero, both driven by moving the hero or touching a trigger.
 */
#include "gameplay/auto_hide_in_enemy.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/physics/sphere_collider.h"
#include "engine/store/player_prefs.h"
#include "gameplay/enemy_death.h"
#include "gameplay/enemy_enableto_fight.h"
#include "gameplay/follow_player.h"
#include "gameplay/mission_test_world.h"
#include "gameplay/pool_manager_enemy.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;

// Gangsters of the city's pool around the hero, watching how far he is.
class RangeTest : public testing::MissionTest {
protected:
    void SetUp() override { Enter(); }
    engine::GameObject* Hero() { return hub().Player_Object.get(); }
    // A gangster from the pool exactly `distance` away from the hero.
    AutoHideInEnemy* Watcher(float distance) {
        engine::GameObject* marker = world.engine().CreateGameObject("Here");
        // Offset along x alone, so the distance is the argument itself and 99.9 and 100.0 fall on
        // either side of the limit.
        marker->transform()->SetPosition(Hero()->transform()->position() + engine::Vector3{distance, 0.0f, 0.0f});
        engine::GameObject* enemy =
            PoolManagerEnemy::Instance()->GetEnemyFromPool(marker->transform(), EnemyType::Type1Gangster, nullptr);
        EXPECT_NE(enemy, nullptr);
        auto* watch = enemy->AddComponent<AutoHideInEnemy>();
        // Set after the component is added; until then its Update does nothing for want of a
        // target.
        watch->target = Hero();
        return watch;
    }
};

TEST_F(RangeTest, AnEnemyAtTheLimitFailsTheMissionForRangeThatFrame) {
    // The event names the mission being played, one above the number won: 3 gives Level_4 and 12
    // gives Level_13.
    for (const auto& [won, event, token] : std::vector<std::tuple<int, std::string, std::string>>{
             {3, "analytics Enemies_2_Level_4_fail_range", "attribution fr0a03"},
             {12, "analytics Enemies_2_Level_13_fail_range", ""}}) {
        SCOPED_TRACE(won);
        PlayerPrefs::SetInt("PerformedMission", 3);
        PlayerPrefs::SetInt("total_mission_number", won);
        Enter();
        // Drops what entering the scene traced, so the checks below see only this mission.
        trace.lines.clear();
        Accept();
        // Both are placed before the step, so the same frame shows the near one staying and the
        // one at the limit going.
        AutoHideInEnemy* near = Watcher(99.9f);
        AutoHideInEnemy* at = Watcher(100.0f);
        world.StepFrames(1);
        EXPECT_TRUE(near->gameObject()->activeSelf());
        EXPECT_FALSE(at->gameObject()->activeSelf());
        EXPECT_EQ(at->transform()->parent(), PoolManagerEnemy::Instance()->transform());
        EXPECT_FALSE(calls().QuestStarted);
        EXPECT_TRUE(Shown("MissionCanvas/MissionFailScreen"));
        // The fail screen stays for 2 s and the event waits for its end: 1.9 s is too early, and
        // the further 0.2 s passes it.
        world.StepSeconds(1.9f);
        EXPECT_FALSE(trace.Has(event));
        world.StepSeconds(0.2f);
        EXPECT_FALSE(Shown("MissionCanvas/MissionFailScreen"));
        EXPECT_TRUE(trace.Has(event));
        EXPECT_EQ(token.empty(), !trace.Has(token));
    }
}

// The first enemy out of range fails the mission; the rest, and any outside a mission, only go.
TEST_F(RangeTest, FiveOutOfRangeFailOnceAndWithoutAMissionTheyOnlyGoBack) {
    Accept();
    std::vector<AutoHideInEnemy*> far;
    // All four are out of range in the same frame, yet only the first to update finds a mission to
    // fail.
    for (int i = 0; i < 4; ++i) far.push_back(Watcher(150.0f));
    world.StepFrames(1);
    EXPECT_EQ(trace.Count("mission over"), 1);
    EXPECT_EQ(world.log().Count("missionFailed"), 1);

    // The fifth arrives when the mission is already over, so it is switched off and both counts
    // stay at one.
    AutoHideInEnemy* later = Watcher(150.0f);
    world.StepFrames(1);
    EXPECT_FALSE(later->gameObject()->activeSelf());
    EXPECT_EQ(world.log().Count("missionFailed"), 1);
    EXPECT_EQ(trace.Count("mission over"), 1);
}

TEST_F(RangeTest, TheGangsterZoneBringsItsKindOnceAndTakesItsGroupBack) {
    // Kind 1 takes one gangster from the ready list and kind 7 takes none from it, but the hive is
    // switched off and the zone marked as entered for both.
    for (const auto& [kind, brought] : std::vector<std::pair<int, bool>>{{1, true}, {7, false}}) {
        SCOPED_TRACE(kind);
        Enter();
        world.StepFrames(1);
        engine::GameObject* zone = world.engine().CreateGameObject("Zone");
        engine::GameObject* hive = world.engine().CreateGameObject("Hive");
        zone->transform()->SetPosition({0.0f, 0.0f, -4.0f});
        auto* trigger = zone->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        auto* fight = zone->AddComponent<EnemyEnabletoFight>();
        fight->HiveObject = hive;
        fight->ped_number = kind;
        PoolManagerEnemy::List& ready = *PoolManagerEnemy::Instance()->ReadyList(EnemyType::Type1Gangster);
        // The list is held by reference, so its size follows the pool. The sizes are unsigned, so
        // a list that grew would wrap to a huge difference and fail as well.
        const std::size_t before = ready.size();
        Touch("Zone");
        EXPECT_FALSE(hive->activeSelf());
        EXPECT_TRUE(fight->oneTimeEnter);
        EXPECT_EQ(before - ready.size(), brought ? 1u : 0u);
        // Takes the hero from the zone at z -4 to z 4 for a few frames, so that the next touch is
        // a new contact and not the first one going on.
        Hero()->transform()->SetPosition({0.0f, 0.0f, 4.0f});
        world.StepFrames(3);
        Touch("Zone");
        EXPECT_EQ(before - ready.size(), brought ? 1u : 0u) << "a second contact does nothing";
    }
}

TEST_F(RangeTest, TheFollowerStandsWhereTheHeroWasASecondAgo) {
    world.StepFrames(1);
    engine::GameObject* shadow = world.engine().CreateGameObject("Shadow");
    shadow->AddComponent<FollowPlayer>();
    std::vector<engine::Vector3> path;
    for (int frame = 0; frame < 150; ++frame) {
        Hero()->transform()->SetPosition({0.1f * static_cast<float>(frame), 0.0f, 0.0f});
        path.push_back(Hero()->transform()->position());
        world.StepFrames(1);
    }
    // 60 frames make one second, so the follower should be at path[89], x = 8.9. The hero moves
    // 0.1 a frame, and 0.11 therefore allows one frame either way.
    EXPECT_NEAR(shadow->transform()->position().x, path[149 - 60].x, 0.11f);
}

}  // namespace
}  // namespace gameplay
