/*
 * Checks the spawners in two settings: small JSON scenes that hold one spawner with a chosen
 * number of points and pooled objects, and, for the last test, a ready-made city world. The small
 * tests load a scene, call `Scan` or `SpawnNewCar` directly, and often step the world so that the
 * timed passes and delayed releases come due. Results are read from the spawner's list, the hub's
 * counters, the points' spheres and the log. Step lengths are tied to the scan and despawn periods
 * of the kinds, so changing a period can upset a test even if the spawner still works.
 */
#include "world/proximity_spawner.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/math/vec.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/input_field.h"
#include "gameplay/enemy_death.h"
#include "gameplay/enemy_enableto_fight.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/phone_call_cheats_manager.h"
#include "world/game_hero_test_world.h"
#include "world/my_d_enemy_stats.h"
#include "world/proximity_spawners.h"

namespace world {
namespace {

using gameplay::GameplayScript_Handler;

// JSON for `count` spawn points in a row along x, 3 m apart at z = 5. P0 is 5 m from the origin
// and P7, at x = 21, about 21.6 m, so eight points all fit into the spawner's radius of 30.
std::string Points(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) + R"(", "layer": "SpawnPoint",
            "transform": {"position": [)" +
               std::to_string(3 * i) + R"(, 0, 5]},
            "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.5}]})";
    return out;
}

// JSON for `count` inactive objects named by prefix and index: "Ramp" with 2 gives Ramp0 and
// Ramp1. `components` and `children` are pasted in as list contents, so they come without their
// outer brackets.
std::string Pooled(const std::string& prefix, int count, const std::string& components,
                   const std::string& children = "") {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + R"({"name": ")" + prefix + std::to_string(i) +
               R"(", "active": false, "components": [)" + components + "]" +
               (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
    return out;
}

// A hero at the origin, spawn points on a row 5 m away, the hub's pools and one spawner.
std::string Street(const std::string& spawner, int points, int stunts, const std::string& cars = "") {
    // The two hives and the one helicopter are in every scene built here; only the points, ramps
    // and cars vary. The mask 8192 is 1 << 13, a single layer, and it has to match the layer that
    // the points are on.
    return R"({"objects": [
        {"name": "Ads", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]},
        {"name": "Hero", "tag": "Player"},
        {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "Player_Object": {"ref": "Hero"},
            "stuntObjPool": {"ref": "Stunts"}, "enemyObjPool": {"ref": "Hives"}, "playerCarPool": {"ref": "Cars"},
            "playerHeliPool": {"ref": "Helis"}}]},
        {"name": "Points", "children": [)" +
           Points(points) + R"(]},
        {"name": "Stunts", "children": [)" +
           Pooled("Ramp", stunts, R"({"type": "myDStuntStats"}, {"type": "MPooler", "poolName": "playerStuntsPool"})") +
           R"(]},
        {"name": "Hives", "children": [)" +
           Pooled("Hive", 2, R"({"type": "myDEnemyStats"}, {"type": "MPooler", "poolName": "enemyHivePool"})",
                  R"({"name": "Model"}, {"name": "Marker"},
                     {"name": "Zone", "components": [{"type": "EnemyEnabletoFight"}]})") +
           R"(]},
        {"name": "Cars", "children": [)" +
           cars + R"(]},
        {"name": "Helis", "children": [)" +
           Pooled("Heli", 1, R"({"type": "CarEnterExit", "carID": 8, "isHelicopter": true},
                              {"type": "MPooler", "poolName": "HeliPool"})") +
           R"(]},
        {"name": "Spawner", "components": [{"type": ")" +
           spawner + R"(", "radius": 30, "ignoreMask": 8192}]}]})";
}

// A scene has to be loaded before the helpers are used, since `hub` and `spawner` dereference what
// they look up.
class SpawnerTest : public ::testing::Test {
protected:
    void Load(const std::string& scene) {
        ASSERT_TRUE(world.LoadSceneJson(scene)) << world.log().Dump();
        // One frame lets the components start. It is far shorter than a scan period, so the list
        // is still empty when a test makes its first scan.
        world.StepFrames(1);
    }
    GameplayScript_Handler& hub() { return *GameplayScript_Handler::instance; }
    // Looked up by the base class, so it serves whichever kind the scene names.
    ProximitySpawner& spawner() { return *world.Find("Spawner")->GetComponent<ProximitySpawner>(); }
    int Placed() { return static_cast<int>(spawner().playerSpawnedCars.size()); }
    bool PointFree(int i) {
        return world.Find("Points/P" + std::to_string(i))->GetComponent<engine::SphereCollider>()->enabled;
    }
    void HeroTo(float x) { world.Find("Hero")->transform()->SetPosition({x, 0.0f, 0.0f}); }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

// All of these share id 1; a test that needs another id writes that car into the scene by hand.
std::string Cars(int count) {
    return Pooled("Car", count, R"({"type": "CarEnterExit", "carID": 1}, {"type": "MPooler"})");
}

// The car spawner's limit test is "above 5": at 5 one more comes.
TEST_F(SpawnerTest, AScanPlacesAtMostFiveAndStopsAtTheLimitOrAnEmptyPool) {
    struct Case {
        int points, pool, counter, placed;
    };
    // From a counter of 0, the cap of five per scan ends the first case. From 5, one car brings
    // the counter to 6, above the limit, so the second case gets just one. The third runs out of
    // cars after two.
    for (const Case& c : {Case{8, 10, 0, 5}, Case{8, 10, 5, 1}, Case{8, 2, 0, 2}}) {
        // Gives 10, 510 and 2, which tell the three cases apart in a failure message.
        SCOPED_TRACE(c.counter * 100 + c.pool);
        Load(Street("MPlayerCarSpawner", c.points, 0, Cars(c.pool)));
        hub().spawnedPlayerCars = c.counter;
        spawner().Scan();
        EXPECT_EQ(Placed(), c.placed);
        EXPECT_EQ(hub().spawnedPlayerCars, c.counter + c.placed);
        // Five points count as handled even when only one or two of them got a car.
        EXPECT_EQ(spawner().t, 5.0f);
        // Points are filled from P0 upwards, so exactly the first `placed` ones are held.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(PointFree(i), i >= c.placed) << i;
    }
}

TEST_F(SpawnerTest, AReservedPointIsSkippedAndComesFreeAfterItsObjectWent) {
    // The release time depends on what holds the point: 2 s for a ramp, 25 s for an enemy group,
    // counted from the moment the object goes inactive.
    for (const auto& [spawnerName, release] :
         std::vector<std::pair<std::string, float>>{{"MStuntCarSpawner", 2.0f}, {"MEneemyObjSpawner", 25.0f}}) {
        SCOPED_TRACE(spawnerName);
        Load(Street(spawnerName, 1, 3));
        spawner().Scan();
        ASSERT_EQ(Placed(), 1);
        EXPECT_FALSE(PointFree(0));
        spawner().Scan();
        EXPECT_EQ(Placed(), 1) << "the held point is not found";
        engine::GameObject* placed = spawner().playerSpawnedCars[0].get();
        placed->SetActive(false);
        // This step ends 0.1 s before the release and the next one 0.1 s after it, which pins the
        // delay from both sides.
        world.StepSeconds(release - 0.1f);
        EXPECT_FALSE(PointFree(0));
        world.StepSeconds(0.2f);
        EXPECT_TRUE(PointFree(0));
    }
}

// The marker lowers the counter once per counted object, so the despawn leaves it at 0.
TEST_F(SpawnerTest, FarFromTheHeroEverythingGoesBackAndTheCounterEndsAtZero) {
    Load(Street("MStuntCarSpawner", 8, 10));
    spawner().Scan();
    // A scan could place five, but the limit of 3 stops it after the fourth ramp, when the counter
    // is first above 3.
    ASSERT_EQ(hub().spawnedStuntObj, 4);
    HeroTo(200.0f);
    // Just past the 1.3 s despawn period and still short of the 1.7 s scan period.
    world.StepSeconds(1.4f);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(hub().spawnedStuntObj, 0);
    // Long enough for the 2 s releases too, which must not lower the counter a second time.
    world.StepSeconds(2.1f);
    EXPECT_EQ(hub().spawnedStuntObj, 0);
    EXPECT_EQ(world.Find("Stunts")->transform()->childCount(), 10);
}

// Placed again before its pool marker's call, an object stays out.
TEST_F(SpawnerTest, AnObjectPlacedAgainWithinTwoSecondsStaysPlaced) {
    // One ramp for two points: P0 is still held when the ramp comes out again, so the ramp has to
    // go to P1.
    Load(Street("MStuntCarSpawner", 2, 1));
    spawner().Scan();
    engine::GameObject* ramp = spawner().playerSpawnedCars[0].get();
    HeroTo(200.0f);
    world.StepSeconds(1.4f);
    ASSERT_FALSE(ramp->activeSelf());
    HeroTo(0.0f);
    // Still well under 2 s since the ramp was put away, so its release is pending when it is
    // placed again.
    world.StepSeconds(0.5f);
    spawner().Scan();
    ASSERT_TRUE(ramp->activeSelf());
    EXPECT_TRUE(PointFree(0)) << "its old point is let go";
    EXPECT_FALSE(PointFree(1));
    // Carries the time past that pending release, which would otherwise put the ramp away or free
    // P1.
    world.StepSeconds(2.5f);
    EXPECT_TRUE(ramp->activeSelf());
    EXPECT_EQ(ramp->transform()->parent(), nullptr);
    EXPECT_FALSE(PointFree(1)) << "the pending release does not free the new point";
}

// A group without its zone is still placed, with an error that names it.
TEST_F(SpawnerTest, AnEnemyGroupWithoutItsZoneIsPlacedWithAnError) {
    Load(Street("MEneemyObjSpawner", 1, 0));
    engine::GameObject* hive = world.Find("Hives")->transform()->GetChild(0)->gameObject();
    // Child 2 is the zone, after Model and Marker. The frame that follows lets the removal take
    // effect before the scan looks for it.
    engine::Destroy(hive->transform()->GetChild(2)->gameObject());
    world.StepFrames(1);
    spawner().Scan();
    EXPECT_EQ(Placed(), 1);
    EXPECT_TRUE(world.log().Contains("Hive0 has no EnemyEnabletoFight on its child 2"));
}

TEST_F(SpawnerTest, AnEnemyGroupHandsItsRecordToItsZone) {
    Load(Street("MEneemyObjSpawner", 1, 0));
    spawner().Scan();
    ASSERT_EQ(Placed(), 1);
    engine::GameObject* hive = spawner().playerSpawnedCars[0].get();
    auto* zone = hive->transform()->GetChild(2)->gameObject()->GetComponent<gameplay::EnemyEnabletoFight>();
    EXPECT_EQ(zone->myD.get(), hive);
    // The group's own death call is a second way back to the pool, with no despawn pass: the group
    // goes inactive and under the pool's object again.
    hive->GetComponent<myDEnemyStats>()->myDeath();
    EXPECT_FALSE(hive->activeSelf());
    EXPECT_EQ(hive->transform()->parent(), world.Find("Hives")->transform());
}

TEST_F(SpawnerTest, OnDemandACarOfTheKindTakesEveryPlacedOneBack) {
    Load(Street(
        "MPlayerCarSpawner", 2, 0,
        R"({"name": "Car0", "active": false, "components": [{"type": "CarEnterExit", "carID": 1}, {"type": "MPooler"}]},
                   {"name": "Car1", "active": false, "components": [{"type": "CarEnterExit", "carID": 1}, {"type": "MPooler"}]},
                   {"name": "Car2", "active": false, "components": [{"type": "CarEnterExit", "carID": 3}, {"type": "MPooler"}]})"));
    // The two points take Car0 and Car1, both of id 1, which leaves Car2 waiting as the only car
    // of id 3.
    spawner().Scan();
    ASSERT_EQ(Placed(), 2);
    engine::Ref<engine::GameObject> marker = world.engine().CreateGameObject("Summon");
    engine::GameObject* car = spawner().SpawnNewCar(marker->transform(), 3);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name, "Car2");
    EXPECT_EQ(Placed(), 1);
    // No time has been stepped since the call, so taking a car back this way frees its point at
    // once, without the delayed release.
    EXPECT_TRUE(PointFree(0));
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: Car_3_generated"));
    world.StepFrames(1);
    EXPECT_FALSE(marker) << "the placeholder goes";

    engine::Ref<engine::GameObject> other = world.engine().CreateGameObject("Summon");
    EXPECT_EQ(spawner().SpawnNewCar(other->transform(), 7), nullptr) << "no car of id 7 waits";
    EXPECT_EQ(Placed(), 0) << "the list is emptied first all the same";
    world.StepFrames(1);
    // No vehicle came to take its place, so this placeholder stays.
    EXPECT_TRUE(other);
}

TEST_F(SpawnerTest, AHelicopterOnDemandLeavesItsPlaceholder) {
    Load(Street("MHeliObjSpawner", 0, 0));
    engine::Ref<engine::GameObject> marker = world.engine().CreateGameObject("Summon");
    // The helicopter row has no slot for the id in its event and keeps the placeholder, so the 8
    // does not show up in the logged text and the marker outlives the frame.
    ASSERT_NE(spawner().SpawnNewCar(marker->transform(), 8), nullptr);
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: helicopter_Generated"));
    world.StepFrames(1);
    EXPECT_TRUE(marker);
}

TEST_F(SpawnerTest, WithoutAHeroNothingIsPlacedOrTakenBack) {
    Load(Street("MStuntCarSpawner", 3, 3));
    spawner().Scan();
    ASSERT_EQ(Placed(), 3);
    hub().PlayerObject = nullptr;
    // Spans two despawn periods of 1.3 s and one scan period of 1.7 s, so both passes come due
    // without a hero.
    world.StepSeconds(3.0f);
    EXPECT_EQ(Placed(), 3);
}

TEST_F(SpawnerTest, TheDialerReplacesItsCarAndLeavesItForAHelicopter) {
    // There are no spawn points, so a vehicle on the street can only come from a dialled number.
    Load(Street("MPlayerCarSpawner", 0, 0, Cars(1) + "," +
                R"({"name": "Goat0", "active": false, "components": [{"type": "CarEnterExit", "carID": 3}, {"type": "MPooler"}]})"));
    engine::GameObject* heliSpawner = world.engine().CreateGameObject("HeliSpawner");
    // Added in code and not from the scene, so it keeps the default radius of 60.
    heliSpawner->AddComponent<MHeliObjSpawner>();
    // A code's place in this list goes with the vehicle id: "111" is first and brings carID 1,
    // "333" is third and brings carID 3, "888" is eighth and brings carID 8.
    hub().cheatManager = {{"111", "Bezerker"}, {"222", "DZ Classic"}, {"333", "Goat"}, {"4", "Minari"}, {"5", "Palamino"},
                          {"6", "Stang"}, {"7", "SUV"}, {"888", "Helicopter"}};
    engine::GameObject* phone = world.engine().CreateGameObject("Phone");
    auto* dialer = phone->AddComponent<gameplay::PhoneCallCheatsManager>();
    dialer->ButtonInputField = world.engine().CreateGameObject("Number")->AddComponent<engine::InputField>();
    dialer->spawner = world.Find("Spawner");
    dialer->heliSpawner = heliSpawner;
    world.StepFrames(1);
    // Enters the number, presses call and waits a little over 3 s, by which time the vehicle is
    // expected to be out.
    auto dial = [&](const std::string& number) {
        dialer->ButtonInputField->SetText(number);
        dialer->CallButtonPerson();
        world.StepSeconds(3.05f);
    };
    auto ahead = [&](engine::GameObject* vehicle) {
        return engine::Vec::Distance(vehicle->transform()->position(), world.Find("Hero")->transform()->position());
    };

    dial("111");
    engine::GameObject* car = world.Find("Car0");
    ASSERT_NE(car, nullptr) << "shown on the street";
    EXPECT_NEAR(ahead(car), 5.0f, 1e-3f);
    EXPECT_TRUE(trace.Has("cheat vehicle 1 summoned"));
    dial("333");
    // `Find` gives null for an inactive object, so a car waiting in its pool counts as gone here.
    EXPECT_EQ(world.Find("Car0"), nullptr) << "the first car went back to its pool";
    ASSERT_NE(world.Find("Goat0"), nullptr);
    dial("888");
    // Each spawner has its own list, so the helicopter spawner taking back its vehicles does not
    // touch the car spawner's.
    EXPECT_NE(world.Find("Goat0"), nullptr) << "a helicopter leaves the car where it is";
    ASSERT_NE(world.Find("Heli0"), nullptr);
    EXPECT_NEAR(ahead(world.Find("Heli0")), 10.0f, 1e-3f);
}

using CityPopulationTest = testing::GameHeroTest;

// Each kind of the city's pools comes out near the hero and goes back as he goes back and forth
// along the cross street; walking into an enemy group's zone brings a gangster from
// the enemy pool and sends the group back.
TEST_F(CityPopulationTest, EveryKindComesOutAndGoesBackAndAnEnemyGroupHandsOverToAGangster) {
    engine::Transform& hero = *hub().PlayerObject->transform();
    // The outer stops are 36 m apart. Six seconds at each cover at least two scans and two
    // despawns even for the slowest kinds, which run them every 2.5 s and 2 s.
    for (const float x : {0.0f, 18.0f, -18.0f, 18.0f, -18.0f, 18.0f, -18.0f}) {
        hero.SetPosition({x, 0.0f, -4.5f});
        world.StepSeconds(6.0f);
    }
    const auto seen = [&](const std::string& start) {
        // Compares only the start of a line, so whatever follows the kind does not matter.
        return std::ranges::any_of(trace.lines, [&](const std::string& line) { return line.starts_with(start); });
    };
    for (const char* kind :
         {"PooledCar", "PooledBike", "PooledHelicopter", "PooledAmbulance", "EnemyGroup", "StuntRamp"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(seen(std::string("placed ") + kind));
        EXPECT_TRUE(seen(std::string("taken back ") + kind));
    }

    engine::GameObject* group = nullptr;
    // An entry may be empty or point to a group already put away, so only active ones count; the
    // last of them is used.
    for (const auto& placed : world.Find("Spawners/EnemyGroups")->GetComponent<ProximitySpawner>()->playerSpawnedCars)
        if (placed && placed->activeSelf()) group = placed.get();
    ASSERT_NE(group, nullptr);
    // Puts the hero at the group's own position, so that its zone notices him within the next 0.1
    // s.
    hero.SetPosition(group->transform()->position());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(group->transform()->parent(), hub().enemyObjPool.get());
    const std::vector<gameplay::EnemyDeath*> gangsters = engine::FindObjectsOfType<gameplay::EnemyDeath>();
    ASSERT_EQ(gangsters.size(), 1u);
    EXPECT_LT(engine::Vec::Distance(gangsters[0]->transform()->position(), hero.position()), 3.0f);
}

}  // namespace
}  // namespace world
