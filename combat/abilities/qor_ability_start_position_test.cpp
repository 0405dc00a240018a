/*
 * Sets start settings on an ability and compares the resulting point, anchor or pooled object with
 * values worked out by hand. The fixture's cases share a hero at the origin and a second entity
 * turned a quarter away from it, so a result shows whose position and whose axes were used. They
 * call the lookups directly, running targeting first where a target or world point is needed. The
 * last test uses no fixture: it loads an ability from scene text, fires it by key and follows it
 * through its timed stages.
 */
#include <string>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using Type = QOR_Ability::AbilityStartPositionType;

// The hero at the origin facing +z; Foe (tag Enemy) at (5, 0, 5) facing +x.
class StartPositionTest : public testing::AbilityArena {
protected:
    void SetUp() override {
        // Has to come first, as the lines below already need the world and its Spark object.
        AbilityArena::SetUp();
        foe = engine::Instantiate(*world.Find("Spark"));
        foe->name = "Foe";
        foe->transform()->SetPosition({5.0f, 0.0f, 5.0f});
        // The hero faces +z, so a forward offset moves the point along a different axis depending
        // on which of the two is the anchor.
        foe->transform()->SetForward({1.0f, 0.0f, 0.0f});
        foe->AddComponent<QOR_StateManager>()->QORTag = {"Enemy"};
        world.StepFrames(1);
    }

    // Aims the ability at Foe the way a nearest-tag activation does.
    void AimAtFoe(QOR_Ability& Ability) {
        Ability.travelType = TravelType::NearestTag;
        Ability.travelNearestTagList = {"Enemy"};
        ASSERT_TRUE(Ability.SetAbilityTargets(hero));
    }

    engine::GameObject* foe = nullptr;
};

TEST_F(StartPositionTest, OffsetsFollowTheAnchorsAxes) {
    auto ability = Add([](QOR_Ability& a) {
        a.startingPositionOffset = {0.0f, 1.0f, 0.0f};
        a.startingPositionForwardOffset = 2.0f;
    });
    // From the hero at the origin: (0, 1, 0) plus 2 along +z.
    EXPECT_EQ(ability->GetStartingPosition(hero, Type::StartPosition, nullptr), engine::Vector3(0.0f, 1.0f, 2.0f));
    ability->startingPosition = StartingPosition::Target;
    EXPECT_EQ(ability->GetStartingPosition(hero, Type::StartPosition, nullptr), engine::Vector3(0.0f, 1.0f, 2.0f))
        << "no target: the originator, along its own axes";
    EXPECT_EQ(ability->GetStartingPositionObject(hero, Type::StartPosition, nullptr), world.Find("Hero"));
    ability->startingPosition = StartingPosition::Self;
    AimAtFoe(*ability);
    ability->startingPosition = StartingPosition::Target;
    // Foe's (5, 0, 5) plus (0, 1, 0) plus 2 along its +x. The tolerance leaves room for rounding
    // in the axis that is read back.
    EXPECT_LT(
        engine::Vec::Distance(ability->GetStartingPosition(hero, Type::StartPosition, nullptr), {7.0f, 1.0f, 5.0f}),
        1e-5f);
    EXPECT_EQ(ability->GetStartingPositionObject(hero, Type::StartPosition, nullptr), foe);
}

TEST_F(StartPositionTest, AWorldStartUsesThePickedPointWithTheMarkersAxes) {
    auto ability = Add([](QOR_Ability& a) {
        a.travelType = TravelType::ToWorld;
        a.startingPosition = StartingPosition::OnWorld;
        a.startingPositionForwardOffset = 1.0f;
    });
    // Foe serves as the marker and stands away from the picked point, so a mix-up would show: its
    // own position would give (6, 0, 5), and the hero's axes (0, 0, 11).
    controller->worldTargetObject = foe;
    controller->worldTargetPosition = {0.0f, 0.0f, 10.0f};
    ASSERT_TRUE(ability->SetAbilityTargets(hero));
    EXPECT_LT(
        engine::Vec::Distance(ability->GetStartingPosition(hero, Type::StartPosition, nullptr), {1.0f, 0.0f, 10.0f}),
        1e-5f);
}

TEST_F(StartPositionTest, EachKindOfStartPointReadsItsOwnSettings) {
    auto ability = Add([](QOR_Ability& a) {
        a.projToStartStartingPosition = StartingPosition::OnTag;
        a.projToStartPositionOnTag = "Respawn";
        a.projToStartPositionRightOffset = 1.0f;
        QOR_Ability::AdditionalStartingPosition extra;
        extra.startingPositionOffset = {0.0f, 3.0f, 0.0f};
        a.additionalStartingPositions = {extra};
    });
    world.Find("Spark")->tag = "Respawn";
    world.Find("Spark")->transform()->SetPosition({0.0f, 0.0f, -4.0f});
    // Spark stands at (0, 0, -4), and its right is +x, so the right offset of 1 gives x 1.
    EXPECT_EQ(ability->GetStartingPosition(hero, Type::ProjectileToStartPosition, nullptr),
              engine::Vector3(1.0f, 0.0f, -4.0f));
    // This record is anchored to the hero at the origin, so the offset of 3 upwards is all that
    // remains.
    EXPECT_EQ(
        ability->GetStartingPosition(hero, Type::AdditionalStartPosition, &ability->additionalStartingPositions[0]),
        engine::Vector3(0.0f, 3.0f, 0.0f));
    // Cleared so that the single line counted below comes from the call without a record.
    controller->diagnosticLog.clear();
    EXPECT_EQ(ability->GetStartingPosition(hero, Type::AdditionalStartPosition, nullptr), engine::Vector3(0.0f));
    ASSERT_EQ(controller->diagnosticLog.size(), 1u);
    EXPECT_NE(controller->diagnosticLog[0].find("Additional Start Position was requested but no additional start "
                                                "position object was provided, defaulting to start position"),
              std::string::npos);
}

TEST_F(StartPositionTest, AProjectileToStartObjectIsTakenFromItsPoolOrMadeAnew) {
    auto ability = Add([](QOR_Ability& a) { a.useProjectileToStartPosition = true; });
    ability->projToStartPosGraphic.GameObject(world.Find("Spark"));
    engine::GameObject* first = ability->GetProjectileToStartObject({1.0f, 2.0f, 3.0f});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "QOR*_PTS_Blast");
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_FALSE(first->activeSelf()) << "the caller shows it";
    EXPECT_FALSE(first->GetComponent<QOR_Hover>()->enabled);
    // Shown here because a hidden first object would be handed out again by the next call.
    first->SetActive(true);
    engine::GameObject* second = ability->GetProjectileToStartObject({0.0f, 0.0f, 0.0f});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "every pooled one is shown: one more is made";
}

// ---------------------------------------------------------------- from scene data

// One ability read from the scene goes through its target, preparing and initiation stages.
TEST(AbilityStages, AnAbilityFromSceneDataRunsThroughItsStages) {
    engine::testing::World world;
    // Mana does not regenerate, so the drop from 500 to 475 comes from the cost of 25 alone. Foe
    // stands straight ahead at z 4 with the tag that the nearest-tag search looks for.
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Arena", "objects": [
      {"name": "Hero", "components": [
        {"type": "QOR_Controller", "enableDiagnosticLogging": true, "manaRegenPerSecond": 0, "Abilities": [
          {"name": "Bolt", "key": "Alpha3", "travelType": "NearestTag", "travelNearestTagList": ["Enemy"],
           "noTargetStillTravel": false, "prepareTime": 0.6, "delayBetweenInitiatingAndProjectile": 0.25,
           "manaCost": 25}]},
        {"type": "QOR_StateManager"}]},
      {"name": "Foe", "transform": {"position": [0, 0, 4]},
       "components": [{"type": "QOR_StateManager", "QORTag": ["Enemy"]}]}]})"));
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    const EntityPtr hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    const AbilityPtr bolt = controller->Abilities.front();
    // The press is held over one frame, so that the controller can see it when it updates.
    platform::TouchInput::PressKey(platform::KeyCode::Alpha3);
    world.StepFrames(1);
    ASSERT_TRUE(controller->IsActivatingAbility(bolt)) << "the controller fired it on the press";
    platform::TouchInput::ReleaseKey(platform::KeyCode::Alpha3);
    EXPECT_EQ(bolt->GetTargetPosition(hero), engine::Vector3(0.0f, 0.0f, 4.0f));
    // Preparing for 0.6 s and then waiting 0.25 s puts the cost at about 0.85 s. The first frame
    // plus 0.8 s is expected to fall short of that, and the further 0.1 s to go past it.
    world.StepSeconds(0.8f);
    EXPECT_EQ(hero->manaValue(), 500.0f) << "prepared for 0.6 s, firing 0.25 s later";
    world.StepSeconds(0.1f);
    EXPECT_EQ(hero->manaValue(), 475.0f);
    // Time advances in whole frames, so the prepared time may differ from 0.6 by part of a frame.
    EXPECT_NEAR(bolt->GetCurrentAbilitySecondsPrepared(), 0.6f, 0.04f);
    // A finished run takes itself off this list, so an empty one shows that it reached its end.
    EXPECT_TRUE(controller->activatingAbilities.empty());
}

}  // namespace
}  // namespace QORToolkit
