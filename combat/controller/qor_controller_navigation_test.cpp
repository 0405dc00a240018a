/*
 * Runs the controller's navigation in a small simulated world, partly by calling single steps and
 * partly by letting time pass. The shared fixture loads the scene afresh for each test and keeps
 * pointers to the grunt's controller and agent. Tests then move, retag or destroy the hero and
 * read back the destination, the flags and the transforms. Direct calls pin down one rule at a
 * time, while stepped time also exercises the order in which the controller runs its own steps.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_utilities.h"
#include "engine/schedule/time.h"
#include "engine/core/object_api.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A grunt on a baked floor hunts anything tagged Player; the hero stands 20 m ahead.
constexpr const char* kField = R"({"name": "Field", "objects": [
  {"name": "Ground", "components": [{"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 64}], "children": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]}]},
  {"name": "Grunt", "components": [{"type": "QOR_StateManager"}, {"type": "CapsuleCollider"},
    {"type": "NavMeshAgent", "speed": 4},
    {"type": "QOR_Controller", "navAIEnabled": true, "destinationTags": ["Player"]}]},
  {"name": "Hero", "tag": "Player", "transform": {"position": [0, 0, 20]},
   "components": [{"type": "QOR_StateManager"}, {"type": "CapsuleCollider"}]}]})";

// The two pointers refer to components owned by the world's scene, so they hold as long as the
// grunt does. The hero is looked up on each use.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        // The assertion stops the setup if the scene fails to load, before the lookups below would
        // dereference a missing grunt. The grunt has no transform entry and starts at the origin,
        // on a floor whose top is at height 0.
        ASSERT_TRUE(world.LoadSceneJson(kField));
        world.StepFrames(1);
        controller = world.Find("Grunt")->GetComponent<QOR_Controller>();
        agent = world.Find("Grunt")->GetComponent<engine::NavMeshAgent>();
    }

    engine::Transform* Hero() { return world.Find("Hero")->transform(); }

    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(Navigation, ADestinationIsFoundWithinTheSearchRadiusAndInSight) {
    controller->FindAINavigationDestination(true);
    EXPECT_EQ(controller->currentNavAIDestination.get(), Hero());
    // A search without a match keeps the old destination, so it must be cleared for the null check
    // below to mean anything.
    controller->ClearAINavigationDestination();
    Hero()->SetPosition({0.0f, 0.0f, 26.0f});
    controller->FindAINavigationDestination(true);
    EXPECT_EQ(controller->currentNavAIDestination.get(), nullptr) << "26 away, radius 25";
    // 10 behind is well within the radius of 25, so only the sight requirement can reject the
    // hero; switching it off then finds him at the same spot.
    Hero()->SetPosition({0.0f, 0.0f, -10.0f});
    controller->lineOfSightRequired = true;
    controller->FindAINavigationDestination(true);
    EXPECT_EQ(controller->currentNavAIDestination.get(), nullptr) << "behind";
    controller->lineOfSightRequired = false;
    controller->FindAINavigationDestination(true);
    EXPECT_EQ(controller->currentNavAIDestination.get(), Hero());
}

TEST_F(Navigation, TheGruntWalksToARandomStoppingDistanceAndStaysGrounded) {
    const engine::Vector3 start = world.Find("Grunt")->transform()->position();
    world.StepSeconds(12.0f);
    EXPECT_EQ(controller->currentNavAIDestination.get(), Hero());
    // The bounds are the limits the stopping distance is drawn from. Starting 20 away and stopping
    // at 13 at most leaves about 7 to walk, hence the check for more than 5 below.
    EXPECT_GE(agent->stoppingDistance, 5.0f);
    EXPECT_LE(agent->stoppingDistance, 13.0f);
    const float distance = glm::distance(world.Find("Grunt")->transform()->position(), Hero()->position());
    EXPECT_LE(distance, agent->stoppingDistance + 1.0f);
    EXPECT_GT(glm::distance(start, world.Find("Grunt")->transform()->position()), 5.0f);
    EXPECT_FALSE(controller->navAIFalling);
}

TEST_F(Navigation, WithoutADestinationAndWithoutWanderingTheGruntStandsStill) {
    // The hero stays in range but no longer matches the single destination tag.
    world.Find("Hero")->tag = "Untagged";
    const engine::Vector3 start = world.Find("Grunt")->transform()->position();
    world.StepSeconds(5.0f);
    EXPECT_EQ(controller->currentNavAIDestination.get(), nullptr);
    EXPECT_LT(glm::distance(start, world.Find("Grunt")->transform()->position()), 0.1f);
}

TEST_F(Navigation, ADestinationStraightAboveTurnsNothing) {
    Hero()->SetPosition({0.0f, 6.0f, 0.0f});
    // Destination and flag are set by hand because the turn returns early without them. With the
    // hero 6 straight above, the flattened direction has length 0, which would give NaN if
    // normalized.
    controller->currentNavAIDestination = Hero();
    controller->navAIDestinationSet = true;
    const engine::Quaternion before = world.Find("Grunt")->transform()->rotation();
    controller->AINavigationTurnToDestination();
    const engine::Quaternion after = world.Find("Grunt")->transform()->rotation();
    EXPECT_FALSE(std::isnan(after.w));
    EXPECT_EQ(after, before);
}

TEST_F(Navigation, ARefusingDestinationCountsAsReachedFiveEarlier) {
    controller->currentNavAIDestination = Hero();
    agent->SetDestination(Hero()->position());
    agent->stoppingDistance = 7.0f;
    world.StepFrames(2);
    // 11 lies between the plain reach of 7 and the extended reach of 12, so the same position
    // gives both answers. Stopping the agent afterwards keeps the gap from closing between the two
    // checks.
    Hero()->SetPosition({0.0f, 0.0f, 11.0f});
    agent->SetDestination(Hero()->position());
    world.StepFrames(1);
    agent->SetIsStopped(true);
    ASSERT_GT(agent->remainingDistance(), 7.0f);
    ASSERT_LT(agent->remainingDistance(), 12.0f);
    EXPECT_FALSE(controller->AINavigationWithinStoppingDistance());
    auto* hero = world.Find("Hero")->GetComponent<QOR_StateManager>();
    hero->TargeterLimitations.push_back({});
    // Zero permitted targeters for the tag Enemy makes the hero refuse the grunt once the grunt
    // carries that tag.
    hero->TargeterLimitations.back().maxNumberOfTargeters = 0;
    hero->TargeterLimitations.back().targeterTags = {"Enemy"};
    world.Find("Grunt")->tag = "Enemy";
    EXPECT_TRUE(controller->AINavigationWithinStoppingDistance());
}

TEST_F(Navigation, CirclingNeverStartsBeforeTheIntervalAndItsFirstDelay) {
    controller->enableRotationBehaviour = true;
    controller->rotationInterval = 2.0f;
    // The steps cover 30 seconds. The first delay is at most 2 + 10 = 12 and the interval adds 2,
    // which leaves time for the walk and for rolls that miss.
    for (int step = 0; step < 120; ++step) {
        // Read before stepping, because the start of circling overwrites this field with the
        // current time.
        const float planned = controller->navAIRotateAroundDestinationStartTime;
        world.StepSeconds(0.25f);
        if (!controller->navAIRotateAroundDestination) continue;
        ASSERT_NE(planned, 0.0f) << "the first delay is drawn before any circling";
        EXPECT_GT(engine::Time::time, planned + controller->rotationInterval);
        break;
    }
    EXPECT_TRUE(controller->navAIRotateAroundDestination) << "it circles in the end";
    EXPECT_FALSE(controller->navAIChangeDestinationMovingAway && controller->navAIChangeDestinationMovingTowards);
}

TEST_F(Navigation, NothingChangesWhileAnAbilityActivates) {
    world.StepSeconds(3.0f);
    ASSERT_EQ(controller->currentNavAIDestination.get(), Hero());
    // A pending activation closes NavigationFree. The hero then moves off to the side, where a
    // working turn step would change the grunt's rotation.
    controller->AddToActivatingAbilities(std::make_shared<QOR_Ability>());
    const engine::Quaternion facing = world.Find("Grunt")->transform()->rotation();
    Hero()->SetPosition({15.0f, 0.0f, 5.0f});
    world.StepSeconds(2.0f);
    EXPECT_EQ(controller->currentNavAIDestination.get(), Hero());
    EXPECT_EQ(world.Find("Grunt")->transform()->rotation(), facing);
}

TEST_F(Navigation, ADestroyedDestinationCountsAsLost) {
    world.StepSeconds(3.0f);
    ASSERT_TRUE(controller->navAIDestinationSet);
    // The destination goes while navAIDestinationSet is still true, the case the handler clears
    // first. The log check shows that no step was aborted by an exception on the way.
    engine::Destroy(world.Find("Hero"));
    world.StepSeconds(1.0f);
    EXPECT_EQ(controller->currentNavAIDestination.get(), nullptr);
    EXPECT_FALSE(controller->navAIDestinationSet);
    EXPECT_FALSE(world.log().Contains("Exception"));
}

}  // namespace
}  // namespace QORToolkit
