/*
 * Flies objects through a simulated world and compares their positions, speeds and parents with
 * times worked out from speed and distance. Most tests share a fixture whose travel components
 * start disabled, so that each test can fill in the fields first and enabling then starts the
 * flight with them. The boomerang test instead launches through an ability, which covers the
 * launch and the way back into the pool as well. Tolerances allow for the length of a physics
 * step.
 */
#include "combat/abilities/qor_projectile_travel.h"

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A shot on its own, a target 10 units ahead and a hand holding a hit box.
constexpr const char* kField = R"({"name": "Field", "objects": [
  {"name": "Shot", "components": [
    {"type": "Rigidbody", "useGravity": false}, {"type": "QOR_ProjectileTravel", "enabled": false}]},
  {"name": "Target", "transform": {"position": [0, 0, 10]}},
  {"name": "Hero", "children": [{"name": "Hand", "children": [{"name": "HitBox",
    "components": [{"type": "Rigidbody", "useGravity": false},
                   {"type": "QOR_ProjectileTravel", "travelPhysics": "Velocity", "enabled": false}]}]}]}
]})";

// The pointers refer to objects owned by world, so they hold only as long as the fixture does.
class Travel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kField));
        shot = world.Find("Shot");
        travel = shot->GetComponent<QOR_ProjectileTravel>();
    }

    float Z() const { return shot->transform()->position().z; }

    engine::testing::World world;
    engine::GameObject* shot = nullptr;
    QOR_ProjectileTravel* travel = nullptr;
};

TEST_F(Travel, StraightAheadInVelocityAndForceMode) {
    // Lower case on purpose: the mode is matched without regard to case.
    travel->travelPhysics = "velocity";
    travel->travelSpeed = 10.0f;
    travel->travelDelay = 0.5f;
    travel->enabled = true;
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Z(), 0.0f, 0.2f) << "waits out its delay";
    world.StepSeconds(1.0f);
    // Of the 1.5 s so far, 0.5 s was delay, which leaves 1 s at 10 units per second.
    EXPECT_NEAR(Z(), 10.0f, 0.4f);
    EXPECT_NEAR(shot->GetComponent<engine::Rigidbody>()->velocity().z, 10.0f, 0.01f) << "steady";

    // Without the override the body keeps its velocity, so another 0.5 s carries it 5 units on,
    // from 10 to 15.
    travel->DisableTravel();
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Z(), 15.0f, 0.4f) << "only the driving stops";
    travel->DisableTravel(true);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Z(), 15.0f, 0.4f) << "a sudden stop";

    // Switching off clears the velocity and pending timers, so the force run starts from rest with
    // its own delay.
    travel->enabled = false;
    shot->transform()->SetPosition(engine::Vector3(0.0f));
    travel->travelPhysics = "Force";
    travel->travelDelay = 0.0f;
    travel->enabled = true;
    world.StepSeconds(1.0f);
    const float afterOne = shot->GetComponent<engine::Rigidbody>()->velocity().z;
    world.StepSeconds(1.0f);
    // A constant force from rest doubles the speed between 1 s and 2 s; 1.8 leaves some leeway,
    // while a fixed velocity would give a factor of 1.
    EXPECT_GT(shot->GetComponent<engine::Rigidbody>()->velocity().z, afterOne * 1.8f) << "a force accelerates";
}

TEST_F(Travel, ToATargetArrivesOnTimeAndSticksToIt) {
    travel->travelPhysics = "Velocity";
    travel->travelSpeed = 10.0f;
    travel->travelType = TravelType::SelectedTarget;
    travel->targetObject = world.Find("Target");
    // Off to the side, so the shot must steer: the distance is the root of 125, about 11.2, and
    // arrival begins 0.4 short of it, after about 1.08 s.
    shot->transform()->SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    travel->enabled = true;
    world.StepSeconds(1.0f);
    EXPECT_NE(shot->transform()->parent(), world.Find("Target")->transform()) << "about 11 units take 1.1 s";
    world.StepSeconds(0.2f);
    EXPECT_EQ(shot->transform()->parent(), world.Find("Target")->transform());
    // Exact equality holds because arrival places the shot on the destination instead of leaving
    // it within the radius.
    EXPECT_EQ(shot->transform()->position(), engine::Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(Travel, ToAPointArrivesWithoutParentingAndWithoutTurningNeverArrives) {
    travel->travelPhysics = "Velocity";
    travel->travelSpeed = 10.0f;
    travel->travelType = TravelType::ToWorld;
    travel->targetPosition = engine::Vector3(0.0f, 0.0f, 5.0f);
    travel->enabled = true;
    // The point is in range after about 0.46 s; the rest of the second shows that the shot stays
    // put.
    world.StepSeconds(1.0f);
    EXPECT_EQ(shot->transform()->position(), engine::Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(shot->transform()->parent(), nullptr);

    travel->enabled = false;
    shot->transform()->SetPosition(engine::Vector3(0.0f));
    // Arrival is tested only with continuous turning, so this flight covers about 10 units in its
    // second and ignores the point at 5.
    travel->continuouslyTurnToDestination = false;
    travel->enabled = true;
    world.StepSeconds(1.0f);
    EXPECT_GT(Z(), 9.0f) << "flies on past the point";
}

// Steering and arriving move the hit box, never the hand or the character holding it.
TEST_F(Travel, AHitBoxMovesItselfNotItsHolder) {
    engine::GameObject* box = world.Find("Hero/Hand/HitBox");
    auto* boxTravel = box->GetComponent<QOR_ProjectileTravel>();
    boxTravel->travelSpeed = 10.0f;
    boxTravel->travelType = TravelType::SelectedTarget;
    boxTravel->targetObject = world.Find("Target");
    boxTravel->enabled = true;
    // Coming within 0.4 of the target 10 units away takes about 0.96 s, so 1.5 s leaves time to
    // arrive.
    world.StepSeconds(1.5f);
    EXPECT_EQ(world.Find("Hero")->transform()->position(), engine::Vector3(0.0f));
    // The identity rotation shows that turning toward the target did not turn the character
    // either.
    EXPECT_EQ(world.Find("Hero")->transform()->rotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(world.Find("Hero/Hand")->transform()->position(), engine::Vector3(0.0f));
    EXPECT_EQ(box->transform()->position(), engine::Vector3(0.0f, 0.0f, 10.0f));
}

// A boomerang flies out, turns for its start point and ends there, back in its pool.
TEST(TravelLaunched, ABoomerangReturnsAndEnds) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Field", "objects": [
      {"name": "Hero", "components": [{"type": "QOR_Controller", "Abilities": [
        {"name": "Disc", "travelPhysics": "Velocity", "travelSpeed": 10, "duration": 0,
         "boomerangMode": true, "boomerangDelay": 0.5}]}, {"type": "QOR_StateManager"}]}]})"));
    const EntityPtr hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    const AbilityPtr disc = world.Find("Hero")->GetComponent<QOR_Controller>()->Abilities.front();
    ASSERT_TRUE(disc->Activate(hero, true, false, false, false));
    // Reaches the turning point: 0.5 s at 10 units per second is about 5 units out.
    world.StepSeconds(0.5f);
    EXPECT_EQ(disc->AbilityPool().size(), 4u) << "filled at start-up, none made anew";
    engine::GameObject* obj = testing::LaunchedObject(*disc);
    ASSERT_NE(obj, nullptr);
    EXPECT_NEAR(obj->transform()->position().z, 5.0f, 0.4f);
    // About 4 of the 5 units back are covered, which still leaves the disc outside the arrival
    // radius.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(obj->activeInHierarchy()) << "on its way back";
    EXPECT_LT(obj->transform()->position().z, 5.0f);
    // By 1.2 s in all the disc has come within 0.4 of its start, and that arrival ends it.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(obj->activeInHierarchy()) << "back at the hero after about 1 s";
}

}  // namespace
}  // namespace QORToolkit
