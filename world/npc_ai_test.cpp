/*
 * Checks the pedestrian's two modes, the runner pool, the range watch starter and the waypoint,
 * first in small JSON scenes and then in the world that GameHeroTest provides. The small scenes
 * set health, the driven car or a collision by hand, step simulated time and read back tags,
 * layers and component switches. Waits end a little past or short of the delay under test, such as
 * 2.1 s for the 2 s agent start, so that frame rounding does not decide the result.
 */
#include "world/npc_ai.h"

#include <string>

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collision.h"
#include "engine/render/renderer.h"
#include "engine/testing/world.h"
#include "gameplay/auto_hide_in_enemy.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/traffic/pedestrian_ai.h"
#include "platform/traffic/pedestrian_controller.h"
#include "world/ai_driver_navigation.h"
#include "world/game_hero_test_world.h"
#include "world/npc_driver_pooler.h"

namespace world {
namespace {

// LayerEnemy is set to 9 so that the change is visible against the default traffic layer 27. The
// animator, voice and death parts are left out, so these tests also run the branches that skip
// them. Runner is inactive because it serves as the pool's template.
constexpr const char* kStreet = R"({"objects": [
    {"name": "Hero", "tag": "Player"},
    {"name": "Car", "tag": "Player"},
    {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "Player_Object": {"ref": "Hero"}}]},
    {"name": "Walker", "components": [
        {"type": "QOR_StateManager", "maxHealth": 100, "healthQOR": 100},
        {"type": "QOR_Controller", "enabled": false},
        {"type": "AutoHideInEnemy", "enabled": false},
        {"type": "NavMeshAgent", "enabled": false},
        {"type": "PedestrianController"}, {"type": "PedestrianAI"},
        {"type": "NPCai", "LayerEnemy": 9, "qor_state": {"ref": "Walker"}, "qor_controller": {"ref": "Walker"},
         "_autoHide": {"ref": "Walker"}, "_agent": {"ref": "Walker"}, "_tsAI": {"ref": "Walker"},
         "_pedestrianController": {"ref": "Walker"}}]},
    {"name": "Runners", "components": [{"type": "NPCDriverPooler", "objectPrefab": {"ref": "Runner"}, "maxObjects": 2}]},
    {"name": "Runner", "active": false}]})";

class PedestrianTest : public ::testing::Test {
protected:
    // The scene must load before hub() is used, since that dereferences the static instance; a
    // failed load prints the log.
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kStreet)) << world.log().Dump();
        world.StepFrames(1);
    }
    engine::GameObject& walker() { return *world.Find("Walker"); }
    NPCai& ai() { return *walker().GetComponent<NPCai>(); }
    gameplay::GameplayScript_Handler& hub() { return *gameplay::GameplayScript_Handler::instance; }
    // The one frame lets NPCai::Update read the new health; setting the value alone does not turn
    // the character in these tests.
    void Hurt(float health) {
        walker().GetComponent<QORToolkit::QOR_StateManager>()->currentHealth(health);
        world.StepFrames(1);
    }

    engine::testing::World world;
};

TEST_F(PedestrianTest, FullHealthKeepsAPedestrianWalking) {
    // 100 is not below kFullHealth, so Update returns early and the tag and layer set by OnEnable
    // remain.
    Hurt(100.0f);
    EXPECT_EQ(walker().tag, "TrafficCar");
    EXPECT_EQ(walker().layer(), 27);
    EXPECT_FALSE(ai().thisMethod);
}

TEST_F(PedestrianTest, HurtOnFootItTurnsOnTheHeroAndItsAgentFollowsTwoSecondsLater) {
    // One point below full is enough, which pins the limit from the other side.
    Hurt(99.0f);
    EXPECT_EQ(walker().tag, "Enemy");
    EXPECT_EQ(walker().layer(), 9);
    EXPECT_TRUE(walker().GetComponent<QORToolkit::QOR_Controller>()->enabled);
    EXPECT_TRUE(walker().GetComponent<gameplay::AutoHideInEnemy>()->enabled);
    EXPECT_EQ(walker().GetComponent<gameplay::AutoHideInEnemy>()->target.get(), world.Find("Hero"));
    EXPECT_FALSE(walker().GetComponent<platform::PedestrianAI>()->enabled);
    // The agent is the one part that lags: the turn has happened, but EnableNavAgent is still
    // waiting out its 2 s.
    EXPECT_FALSE(walker().GetComponent<engine::NavMeshAgent>()->enabled);
    world.StepSeconds(2.1f);
    EXPECT_TRUE(walker().GetComponent<engine::NavMeshAgent>()->enabled);
}

TEST_F(PedestrianTest, HurtWhileTheHeroDrivesItTurnsAtTheFirstFrameHeIsOnFoot) {
    // Any object in UsedAICar counts as driving, so a bare one without components will do.
    hub().UsedAICar = world.Find("Car");
    Hurt(60.0f);
    // Health stays at 60 for a whole second of frames, and each Update stops at the OnFoot check.
    world.StepSeconds(1.0f);
    EXPECT_EQ(walker().tag, "TrafficCar");
    hub().UsedAICar = nullptr;
    // Nothing hurts it again here: the same 60 is read once more, and this time the hero is on
    // foot.
    world.StepFrames(1);
    EXPECT_EQ(walker().tag, "Enemy");

    // Re-used, it walks with the traffic again.
    ai().enabled = false;
    // Health is still 60, so the checks follow without stepping a frame; the next Update would
    // turn it hostile again.
    ai().enabled = true;
    EXPECT_FALSE(ai().thisMethod);
    EXPECT_EQ(walker().tag, "TrafficCar");
}

// Taken back and shown again healed before its agent came, it walks with the traffic and the
// agent stays off.
TEST_F(PedestrianTest, ReUsedBeforeItsAgentCameItStaysAPedestrian) {
    Hurt(99.0f);
    // Healing comes before the re-use, because otherwise the first Update afterwards would turn it
    // hostile and schedule a new agent start.
    walker().GetComponent<QORToolkit::QOR_StateManager>()->currentHealth(100.0f);
    ai().enabled = false;
    ai().enabled = true;
    // This runs past the moment the first agent start was due, so the agent would be on if
    // OnEnable had not cancelled it.
    world.StepSeconds(2.1f);
    EXPECT_EQ(walker().tag, "TrafficCar");
    EXPECT_FALSE(walker().GetComponent<engine::NavMeshAgent>()->enabled);
}

// Hit by the hero's car it falls, once, and leaves the traffic 5 s later.
TEST_F(PedestrianTest, HitByADrivenVehicleItLeavesTheTrafficFiveSecondsLater) {
    hub().UsedAICar = world.Find("Car");
    auto* traffic = walker().GetComponent<platform::PedestrianAI>();
    // The collision is built by hand and passed straight in, so the result does not depend on
    // physics or on the car moving.
    engine::Collision hit;
    hit.gameObject = world.Find("Car");
    ai().OnCollisionEnter(hit);
    world.StepSeconds(2.0f);
    // The second hit lands 2 s into the 5 s wait and is ignored because DisableMe is already
    // pending.
    ai().OnCollisionEnter(hit);
    world.StepSeconds(2.9f);
    EXPECT_TRUE(traffic->inTraffic());
    // The steps add up to 2.0 + 2.9 = 4.9 s before this and 5.1 s after it. Had the second hit
    // restarted the wait, the walker would stay in traffic until 7 s and the last check would
    // fail.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(traffic->inTraffic());
}

TEST_F(PedestrianTest, TheRunnerPoolMakesItsCopiesOnceAndTakesBackOnlyWhatItGave) {
    auto& pool = *world.Find("Runners")->GetComponent<NPCDriverPooler>();
    EXPECT_EQ(pool.availableObjects.size(), 2u);
    // Disabling and enabling runs OnEnable again; made_ keeps the count at 2 instead of 4.
    pool.enabled = false;
    pool.enabled = true;
    EXPECT_EQ(pool.availableObjects.size(), 2u);
    engine::GameObject* a = pool.GetObject();
    engine::GameObject* b = pool.GetObject();
    ASSERT_TRUE(a && b);
    // Both copies are out, so the pool answers null and logs it rather than making a third.
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_TRUE(world.log().Contains("No available objects in the pool."));
    engine::GameObject* stranger = world.engine().CreateGameObject("Stranger");
    // The stranger is not among inUseObjects, so it is neither switched off nor added to the free
    // list.
    pool.ReturnObject(stranger);
    EXPECT_TRUE(stranger->activeSelf());
    pool.ReturnObject(a);
    EXPECT_FALSE(a->activeSelf());
    // One is free again, while b is still out.
    EXPECT_EQ(pool.availableObjects.size(), 1u);
}

// The range watch looks at the hero as soon as the character shows; a route marker hides.
TEST(StreetMarkers, TheStarterPointsTheRangeWatchAtTheHeroAndAWaypointHidesItsRenderer) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Hero", "tag": "Player"},
        {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "Player_Object": {"ref": "Hero"}}]},
        {"name": "Thug", "components": [{"type": "AutoHideInEnemy", "enabled": false}, {"type": "NPCAIStarter"}]},
        {"name": "Marker", "components": [{"type": "MeshRenderer"}, {"type": "Waypoint"}]}]})"))
        << world.log().Dump();
    // The watch starts disabled in the scene, so finding it enabled shows that the starter did it.
    world.StepFrames(1);
    auto* watch = world.Find("Thug")->GetComponent<gameplay::AutoHideInEnemy>();
    EXPECT_TRUE(watch->enabled);
    EXPECT_EQ(watch->target.get(), world.Find("Hero"));
    EXPECT_FALSE(world.Find("Marker")->GetComponent<engine::Renderer>()->enabled);
}

using CityPeopleTest = testing::GameHeroTest;

// The city's pedestrians walk their sidewalk on the street mesh; one hurt while the hero is on
// foot gets its agent on that mesh 2 s later.
TEST_F(CityPeopleTest, APedestrianWalksTheSidewalkAndHurtItsAgentJoinsTheStreetMesh) {
    engine::GameObject* walker = world.Find("Pedestrians/Pedestrian1");
    const engine::Vector3 start = walker->transform()->position();
    EXPECT_TRUE(walker->GetComponent<platform::PedestrianController>()->walking());
    world.StepSeconds(5.0f);
    const engine::Vector3 now = walker->transform()->position();
    // The sidewalk runs along x: more than 2 units of travel there, while z stays within 0.5 of
    // 18.5.
    EXPECT_GT(std::abs(now.x - start.x), 2.0f);
    EXPECT_NEAR(now.z, 18.5f, 0.5f) << "along the sidewalk";

    walker->GetComponent<QORToolkit::QOR_StateManager>()->currentHealth(60.0f);
    world.StepFrames(1);
    EXPECT_EQ(walker->tag, "Enemy");
    // Once past the 2 s delay the agent must be not just enabled but placed on the mesh.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(walker->GetComponent<engine::NavMeshAgent>()->isOnNavMesh());
    EXPECT_FALSE(walker->GetComponent<platform::PedestrianController>()->enabled);
    // Three more seconds as an enemy would bring out errors logged by the chase itself.
    world.StepSeconds(3.0f);
    EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 0) << world.log().Dump();
}

// The runner in the street was not handed out by the pool, so it stays where it stopped; a
// runner the pool hands out goes back to it when it arrives.
TEST_F(CityPeopleTest, TheInjuredRunnerRunsToAStreetPointAndOnlyTheOneThePoolGaveGoesBack) {
    engine::GameObject* runner = world.Find("InjuredRunner");
    auto* agent = runner->GetComponent<engine::NavMeshAgent>();
    EXPECT_FALSE(agent->enabled);
    world.StepSeconds(2.1f);
    EXPECT_TRUE(agent->isOnNavMesh()) << "up at 3 s";
    EXPECT_TRUE(runner->GetComponent<AIDriverNavigation>()->isNpcReached);
    world.StepSeconds(10.0f);
    EXPECT_EQ(world.log().Count("AI has reached the target point!"), 1);
    EXPECT_FALSE(agent->enabled);
    EXPECT_TRUE(runner->activeSelf());
    // A return to the pool would have switched it off and made it a child of the pool; it is still
    // active and has no parent.
    EXPECT_EQ(runner->transform()->parent(), nullptr);

    auto& pool = *NPCDriverPooler::Instance();
    EXPECT_EQ(pool.gameObject(), world.Find("RunnerPool"));
    engine::GameObject* given = pool.GetObject();
    ASSERT_NE(given, nullptr);
    // The city pool holds two runners, so one is left after this request.
    EXPECT_EQ(pool.availableObjects.size(), 1u);
    world.StepSeconds(13.0f);
    // The log still holds the first runner's arrival, so 2 means exactly one more.
    EXPECT_EQ(world.log().Count("AI has reached the target point!"), 2);
    EXPECT_FALSE(given->activeSelf());
    // ReturnObject puts the runner back under the pool, switches it off and restores the free
    // count to 2.
    EXPECT_EQ(given->transform()->parent(), pool.transform());
    EXPECT_EQ(pool.availableObjects.size(), 2u);
}

}  // namespace
}  // namespace world
