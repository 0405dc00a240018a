/*
 * Launches ability objects from a small JSON scene and steps simulated time to check when they
 * appear, when their colliders switch on and what they are attached to. The fixture loads the
 * scene for each test and looks up the hero and its controller; the tests then pick abilities by
 * their place in the controller's list. One test runs the full InitiateProjectile routine, while
 * the others start CreateProjectile directly through LaunchOne. The expected values depend on the
 * delays and limits written in the scene, so the two must change together.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/transform.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

// Ability() takes a position in this array, not an abilityID: 0 is Volley, 1 Mine, 2 Trap and 3
// Jab. A new ability belongs at the end, or the indexes in the tests shift.
constexpr const char* kHall = R"({"name": "Hall", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_Controller", "Abilities": [
    {"name": "Volley", "abilityID": 1, "travelType": "NoTravel", "duration": 0,
     "additionalStartingPositions": [{"startingDelay": 0.3}, {"startingDelay": 0.5}]},
    {"name": "Mine", "abilityID": 2, "travelType": "NoTravel", "duration": 0, "limitActiveAtOnce": true,
     "maxActiveAtOnce": 2},
    {"name": "Trap", "abilityID": 3, "travelType": "NoTravel", "duration": 0, "colliderTimeDelay": true,
     "colliderDelayTime": 1.0, "colliderKeyPressDelay": true, "colliderDelayKey": "C"},
    {"name": "Jab", "abilityID": 4, "abilityType": "Melee", "travelType": "NoTravel", "duration": 0}]}],
   "children": [{"name": "Hand", "transform": {"position": [0.5, 1, 0]}}]}
]})";

class LaunchHall : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed load stops here and the test body is skipped, so the lookups below never run on
        // an empty scene.
        ASSERT_TRUE(world.LoadSceneJson(kHall));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    }

    AbilityPtr Ability(int Index) { return controller->Abilities.at(static_cast<std::size_t>(Index)); }

    // One object launched at the hero's feet, from the given start object.
    void LaunchOne(QOR_Ability& Ability, engine::GameObject* From) {
        // Going straight to CreateProjectile bypasses InitiateProjectile, so each call asks for
        // one object and the tests control the spacing between launches.
        QOR_Utilities::mbSurrogate().StartCoroutine(Ability.CreateProjectile(
            hero, engine::Vector3(0.0f), engine::Vector3(0.0f), 0.0f, 0.0f, From, engine::Vector3(0.0f), false, 0));
    }

    engine::testing::World world;
    EntityPtr hero;
    QOR_Controller* controller = nullptr;
};

// The delays of extra launch points run one after another.
TEST_F(LaunchHall, ExtraStartPointsLaunchAfterTheirDelaysInTurn) {
    const AbilityPtr volley = Ability(0);
    QOR_Utilities::mbSurrogate().StartCoroutine(volley->InitiateProjectile(hero));
    EXPECT_EQ(volley->GetActiveCount(hero), 1) << "the main object at once";
    // The checks fall at 0.25, 0.35, 0.75 and 0.9 s, on either side of launches due at 0.3 s and
    // 0.3 + 0.5 = 0.8 s. If both delays ran from the start, the third object would already be
    // there at 0.75 s.
    world.StepSeconds(0.25f);
    EXPECT_EQ(volley->GetActiveCount(hero), 1);
    world.StepSeconds(0.1f);
    EXPECT_EQ(volley->GetActiveCount(hero), 2);
    world.StepSeconds(0.4f);
    EXPECT_EQ(volley->GetActiveCount(hero), 2) << "0.5 s after the first extra, not after the start";
    world.StepSeconds(0.15f);
    EXPECT_EQ(volley->GetActiveCount(hero), 3);
}

TEST_F(LaunchHall, TheOldestObjectEndsWhenTheLimitIsPassed) {
    const AbilityPtr mine = Ability(1);
    for (int i = 0; i < 3; ++i) {
        // The launches come at 0, 0.1 and 0.2 s against a limit of 2, so the third must push out
        // the first.
        LaunchOne(*mine, world.Find("Hero"));
        world.StepSeconds(0.1f);
    }
    EXPECT_EQ(mine->GetActiveCount(hero), 2);
    const engine::GameObject* oldest = mine->GetLongestActive(hero);
    ASSERT_NE(oldest, nullptr);
    // Time now stands 0.3 s after the first launch and 0.2 s after the second. The 0.05 s
    // tolerance therefore accepts the second object and rejects the first.
    EXPECT_NEAR(oldest->GetComponent<QOR_Projectile>()->timeActivated, engine::Time::time - 0.2f, 0.05f)
        << "the first of the three has ended";
}

TEST_F(LaunchHall, TheColliderKeyBeatsTheTimedSwitch) {
    const AbilityPtr trap = Ability(2);
    LaunchOne(*trap, world.Find("Hero"));
    engine::GameObject* obj = testing::LaunchedObject(*trap);
    ASSERT_NE(obj, nullptr);
    auto* collider = obj->GetComponent<engine::Collider>();
    EXPECT_FALSE(collider->enabled) << "off until the time or the key";
    // Half a second is well short of the 1 s switch, so a collider that comes on soon after this
    // can only be answering the key.
    world.StepSeconds(0.5f);
    TouchInput::PressKey(KeyCode::C);
    world.StepFrames(1);
    TouchInput::ReleaseKey(KeyCode::C);
    EXPECT_FALSE(collider->enabled);
    world.StepSeconds(0.12f);
    EXPECT_TRUE(collider->enabled);
    EXPECT_TRUE(collider->isTrigger());
    // Switching it off by hand makes a late timer visible: the next step runs to about 1.2 s, past
    // the 1 s mark, and a timer still alive would turn it on again.
    collider->enabled = false;
    world.StepSeconds(0.6f);
    EXPECT_FALSE(collider->enabled) << "the 1 s switch was cancelled";
}

// A parked object's collider stays off; the key wait must end with it rather than wait on.
TEST_F(LaunchHall, TheColliderKeyWaitEndsWithItsObject) {
    const AbilityPtr trap = Ability(2);
    // With the timed switch off, the key is the only thing left that can enable the collider, and
    // nobody presses it here.
    trap->colliderTimeDelay = false;
    world.StepFrames(1);
    // The baseline is taken before the launch, so the later comparisons count only routines that
    // the launch added.
    const auto before = world.engine().routines().count();
    LaunchOne(*trap, world.Find("Hero"));
    engine::GameObject* obj = testing::LaunchedObject(*trap);
    ASSERT_NE(obj, nullptr);
    world.StepSeconds(0.4f);
    EXPECT_GT(world.engine().routines().count(), before) << "waiting for the key";
    obj->GetComponent<QOR_Projectile>()->SoftDestroy();
    EXPECT_FALSE(obj->activeInHierarchy());
    world.StepFrames(2);
    EXPECT_EQ(world.engine().routines().count(), before);
}

TEST_F(LaunchHall, AHitBoxRidesOnItsStartObject) {
    const AbilityPtr jab = Ability(3);
    engine::GameObject* hand = world.Find("Hero/Hand");
    LaunchOne(*jab, hand);
    engine::GameObject* box = testing::LaunchedObject(*jab);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent(), hand->transform());
    EXPECT_EQ(box->name, "QOR*_Jab");
    // The box was launched at x = 0 while the hand stood at 0.5, so it sits 0.5 behind the hand.
    // Moving the hero by 3 puts the hand at 3.5 and the box at 3.0.
    world.Find("Hero")->transform()->SetPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(box->transform()->position().x, 3.0f) << "it follows the hand";
}

}  // namespace
}  // namespace QORToolkit
