/*
 * Runs the controller's targeting against a small scene written as JSON and checks which object
 * ends up as the hard, soft or world target. Some tests call SetTarget, GetTarget or a handler
 * directly, while the tabbing tests tap keys and so go through the input path as well. The scene's
 * distances carry the expectations: from the hero at the origin, the thug is 5 away, the brute
 * about 8.5, the crate 12 and the far one 40.5. Tests that need fewer candidates switch objects
 * off first. The last test checks the random miss offset instead of a target.
 */
#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_controller_test_scene.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

// The hero looks along +z through its camera at a thug 5 m ahead; a brute stands to the left,
// a crate (no state manager) behind the thug, a carried rock, a dead man and a far target.
constexpr const char* kRange = R"({"name": "Range", "objects": [
  {"name": "Eye", "tag": "MainCamera", "transform": {"position": [0, 0, -5]}, "components": [{"type": "Camera"}]},
  {"name": "Marker", "active": false},
  {"name": "Hero", "tag": "Player", "components": [{"type": "QOR_StateManager"},
    {"type": "QOR_Controller", "logDiagnosticToConsole": true, "targetSelectType": "Crosshair",
     "selectedTargetIndicator": {"refVal": {"ref": "Marker"}}, "tabTargetNextKey": "Tab", "tabTargetPrevKey": "BackQuote",
     "autoTargetInCamera": false}]},
  {"name": "Thug", "transform": {"position": [0, 0, 5]},
   "components": [{"type": "QOR_StateManager"}, {"type": "CapsuleCollider"}]},
  {"name": "Brute", "transform": {"position": [-3, 0, 8]},
   "components": [{"type": "QOR_StateManager"}, {"type": "CapsuleCollider"}]},
  {"name": "Crate", "transform": {"position": [0, 0, 12]}, "components": [{"type": "BoxCollider"}]},
  {"name": "Rock*_QORSurroundingObject", "transform": {"position": [2, 0, 2]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Corpse", "transform": {"position": [3, 0, 4]},
   "components": [{"type": "QOR_StateManager", "healthQOR": 0}]},
  {"name": "Far", "transform": {"position": [0, 0, -40.5]}, "components": [{"type": "QOR_StateManager"}]}]})";

class Targeting : public testing::ControllerScene {
protected:
    Targeting() : ControllerScene(kRange) {}

    void SetUp() override {
        ControllerScene::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the next line could use a scene that was not built.
        if (HasFatalFailure()) return;
        // Set after the base set-up, so the corpse has no health when a test body begins, whatever
        // start-up did with the value from the scene.
        world.Find("Corpse")->GetComponent<QOR_StateManager>()->healthQOR = 0.0f;
    }

    engine::GameObject* Obj(const std::string& Name) { return world.Find(Name); }

};

TEST_F(Targeting, TheGateRefusesTheDeadTheFarAndCarriedObjects) {
    struct Case {
        const char* name;
        bool soft, ignoreRange, set;
    };
    // Far appears twice to show that IgnoreRange alone changes the answer, and the rock ignores
    // range so that only its being a surrounding object can refuse it. The crate passes the death
    // and range tests; as a hard target it fails at the targeter limit, which a soft target does
    // not reach.
    const Case cases[] = {{"Corpse", false, false, false},
                          {"Far", false, false, false},
                          {"Far", false, true, true},
                          {"Rock*_QORSurroundingObject", false, true, false},
                          {"Crate", false, false, false},
                          {"Crate", true, false, true}};
    for (const Case& c : cases) {
        // Both are cleared with the bypass, so a target left from the case before cannot pass for
        // this one's result.
        controller->RemoveTarget(true);
        controller->RemoveSoftTarget(true);
        EXPECT_EQ(controller->SetTarget(Obj(c.name), c.soft, c.ignoreRange, false), c.set) << c.name;
        engine::GameObject* held = c.soft ? controller->GetCurrentSoftTarget() : controller->GetCurrentTarget();
        EXPECT_EQ(held, c.set ? Obj(c.name) : nullptr) << c.name;
    }
    EXPECT_TRUE(world.log().Contains("Unable to target: Crate")) << "no state manager accepts no targeters";
}

TEST_F(Targeting, AFullTargeterLimitDropsTheCurrentTargetUnlessBypassed) {
    auto* thug = Obj("Thug")->GetComponent<QOR_StateManager>();
    thug->TargeterLimitations.push_back({});
    // One place, open to the hero's tag, so a single other targeter is enough to fill it.
    thug->TargeterLimitations.back().maxNumberOfTargeters = 1;
    thug->TargeterLimitations.back().targeterTags = {"Player"};
    ASSERT_TRUE(controller->SetTarget(Obj("Thug"), false, false, false));
    EXPECT_TRUE(thug->TargeterLimitations.back().ContainsTargeter(Obj("Hero")));
    // Puts the brute in the hero's place: the limit is now full, although the hero still holds the
    // thug as its target.
    thug->TargeterLimitations.back().currentTargeters = {Obj("Brute")};
    // The refused object is also the current target, so SetTarget removes it, which the next line
    // checks.
    EXPECT_FALSE(controller->SetTarget(Obj("Thug"), false, false, false));
    EXPECT_EQ(controller->GetCurrentTarget(), nullptr);
    EXPECT_TRUE(world.log().Contains("Unable to target: Thug as the entity already has the limited amount of targeters"));
    EXPECT_TRUE(controller->SetTarget(Obj("Thug"), false, false, true));
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Thug"));
    // The bypass sets the target without joining the tracker, so the list still holds only the
    // brute.
    EXPECT_FALSE(thug->TargeterLimitations.back().ContainsTargeter(Obj("Hero"))) << "not registered";
}

TEST_F(Targeting, AClickAtTheCrosshairPicksTheThugAndAClickAtNothingDropsTheTargets) {
    controller->GetTarget("click", TargetSelectType::Crosshair);
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Thug"));
    EXPECT_EQ(controller->worldTargetObject.get(), Obj("Thug"));
    EXPECT_EQ(controller->targetIndicator->transform()->parent(), Obj("Thug")->transform());
    // Moves the ray far to the right, where nothing stands.
    controller->crosshairPositionX = 0.95f;
    // A hover clears only when clickForTarget is off, so this empty pick changes nothing; the
    // click after it drops both the hard and the world target.
    controller->GetTarget("hover", TargetSelectType::Crosshair);
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Thug")) << "hovering at nothing keeps it";
    controller->GetTarget("click", TargetSelectType::Crosshair);
    EXPECT_EQ(controller->GetCurrentTarget(), nullptr);
    EXPECT_EQ(controller->worldTargetObject.get(), nullptr);
    EXPECT_FALSE(controller->targetIndicator->activeInHierarchy());
}

TEST_F(Targeting, TheLeewayPicksAnEnemyBesideTheHitPoint) {
    // The crate's near face is at z 11.5, so the ray meets it at (0, 0, 11.5) and the thug stands
    // 0.4 to the side of that point.
    Obj("Thug")->transform()->SetPosition({0.4f, 0.0f, 11.5f});
    Obj("Thug")->GetComponent<engine::Collider>()->enabled = false;
    // With radius 0.1 the sphere covers x from 0.3 to 0.5. The ray at x 0 misses it, so the thug
    // can be found only by the search around the hit point.
    Obj("Thug")->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    controller->targetSelectLeeway = true;
    world.StepFrames(1);
    controller->GetTarget("click", TargetSelectType::Crosshair);
    // The world target stays with the crate, because it follows the ray's own hit and not the
    // leeway's choice.
    EXPECT_EQ(controller->worldTargetObject.get(), Obj("Crate"));
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Thug")) << "0.4 from the crate's face";
}

TEST_F(Targeting, NoPickWhileTheGameIsPaused) {
    engine::Time::timeScale = 0.0f;
    // The mouse type is needed here, since the pause is tested only for that kind of pick.
    controller->GetTarget("click", TargetSelectType::Mouse);
    // The time scale is shared by the whole program, so it is restored before the checks and no
    // later test runs paused.
    engine::Time::timeScale = 1.0f;
    EXPECT_EQ(controller->GetCurrentTarget(), nullptr);
    EXPECT_EQ(controller->worldTargetObject.get(), nullptr);
}

TEST_F(Targeting, AutoTargetingKeepsANearerSoftTargetUnlessItIsBehindWithFacingFirst) {
    controller->autoTargetSelect = true;
    ASSERT_TRUE(controller->SetTarget(Obj("Thug"), true, false, false));
    // The brute at about 8.5 is farther than the thug at 5, so it is passed over and the thug is
    // kept.
    controller->AutoTargetHandler();
    EXPECT_EQ(controller->GetCurrentSoftTarget(), Obj("Thug"));
    // The thug is now only 2 away but straight behind, with a facing value of -1. The brute's is 8
    // / 8.54, about 0.94, well above the 0.3 needed.
    Obj("Thug")->transform()->SetPosition({0.0f, 0.0f, -2.0f});
    controller->autoTargetSelfFacing = true;
    controller->AutoTargetHandler();
    EXPECT_EQ(controller->GetCurrentSoftTarget(), Obj("Brute")) << "the thug behind gives way";
}

TEST_F(Targeting, TabbingFollowsTheOrderEntitiesCameIntoRangeAndWraps) {
    Obj("Corpse")->SetActive(false);
    Obj("Rock*_QORSurroundingObject")->SetActive(false);
    ASSERT_TRUE(controller->SetTarget(Obj("Thug"), false, false, false));
    std::vector<std::string> visited;
    // Four taps go round the list of two twice, so the wrap is crossed whichever of them is listed
    // first.
    for (int tab = 0; tab < 4; ++tab) {
        Tap(platform::KeyCode::Tab);
        visited.push_back(controller->GetCurrentTarget()->name);
    }
    ASSERT_EQ(controller->CurrentTabTargets.size(), 2u) << "hero excluded, far one out of range";
    EXPECT_EQ(visited, (std::vector<std::string>{"Brute", "Thug", "Brute", "Thug"})) << "wraps";
    // The next refresh leaves only the hero in the list. The thug held until then is no longer
    // found, so the search starts at -1 and steps to entry 0.
    controller->tabTargetToSelf = true;
    Tap(platform::KeyCode::Tab);
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Hero")) << "only the hero itself";
}

TEST_F(Targeting, TheActiveTerrainIsNeverAutoTargetedNorTabbedTo) {
    Obj("Corpse")->SetActive(false);
    Obj("Rock*_QORSurroundingObject")->SetActive(false);
    // The nearer of the two becomes the ground, so choosing by distance alone would give the wrong
    // one.
    Obj("Thug")->AddComponent<engine::Terrain>();
    ASSERT_EQ(engine::Terrain::activeTerrain(), Obj("Thug")->GetComponent<engine::Terrain>());
    controller->autoTargetSelect = true;
    controller->AutoTargetHandler();
    EXPECT_EQ(controller->GetCurrentSoftTarget(), Obj("Brute")) << "the nearer thug is the ground";
    ASSERT_TRUE(controller->SetTarget(Obj("Brute"), false, false, false));
    // The brute is the only entry left, so the step wraps straight back to the start and the
    // target is kept.
    Tap(platform::KeyCode::Tab);
    EXPECT_EQ(controller->CurrentTabTargets.size(), 1u);
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Brute"));
}

TEST_F(Targeting, TabbingFromASoftTargetOutsideTheListStartsAtAnEnd) {
    Obj("Corpse")->SetActive(false);
    Obj("Rock*_QORSurroundingObject")->SetActive(false);
    const auto tabFromCrate = [&](platform::KeyCode Key) {
        // Without a hard target the search starts from the soft one. The crate is not in the list,
        // so its index is -1.
        controller->RemoveTarget(true);
        ASSERT_TRUE(controller->SetTarget(Obj("Crate"), true, false, false)) << "no state manager: never tabbed to";
        Tap(Key);
    };
    // Stepping back from -1 gives -2, which wraps to the last entry; stepping on, as in the second
    // call, gives 0.
    tabFromCrate(platform::KeyCode::BackQuote);
    ASSERT_EQ(controller->CurrentTabTargets.size(), 2u);
    EXPECT_EQ(controller->GetCurrentTarget(), controller->CurrentTabTargets.back().lock()->gameObject()) << "back: the last";
    tabFromCrate(platform::KeyCode::Tab);
    EXPECT_EQ(controller->GetCurrentTarget(), controller->CurrentTabTargets.front().lock()->gameObject()) << "on: the first";
}

TEST_F(Targeting, TabbingInCameraPassesOverAnEntityOffScreen) {
    Obj("Corpse")->SetActive(false);
    Obj("Rock*_QORSurroundingObject")->SetActive(false);
    // An object without a renderer counts as seen, so the camera filter could not reject the brute
    // without these.
    for (const char* name : {"Thug", "Brute"}) Obj(name)->AddComponent<engine::MeshRenderer>();
    // The camera stands at z -5 and looks along +z, so z -8 is behind it, yet still within the
    // hero's range.
    Obj("Brute")->transform()->SetPosition({0.0f, 0.0f, -8.0f});
    Obj("Hero")->AddComponent<engine::MeshRenderer>();
    ASSERT_TRUE(controller->SetTarget(Obj("Thug"), false, false, false));
    Tap(platform::KeyCode::Tab);
    ASSERT_EQ(controller->CurrentTabTargets.size(), 2u);
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Brute"));
    // The first tab reached the brute with the filter off, which shows that it is in the list and
    // that only the camera rule excludes it later.
    controller->tabTargetInCamera = true;
    Tap(platform::KeyCode::Tab);
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Thug"));
    // The brute is skipped and the next step is back at the thug, so the search ends with the
    // target unchanged.
    Tap(platform::KeyCode::Tab);
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Thug")) << "the brute behind the camera is passed over";
}

TEST_F(Targeting, AnIndicatorDestroyedWithItsTargetIsMadeAnew) {
    ASSERT_TRUE(controller->SetTarget(Obj("Thug"), false, false, false));
    // The indicator is a child of its target, so it is destroyed along with the thug.
    engine::Destroy(Obj("Thug"));
    world.StepFrames(1);
    EXPECT_FALSE(controller->targetIndicator);
    // ShowMarking finds the reference empty and has the indicators created again before it places
    // one on the brute.
    ASSERT_TRUE(controller->SetTarget(Obj("Brute"), false, false, false));
    ASSERT_TRUE(controller->targetIndicator);
    EXPECT_TRUE(controller->targetIndicator->activeInHierarchy());
}

TEST_F(Targeting, TheTargetEventIsRaisedOnlyWhenAsked) {
    std::vector<engine::GameObject*> raised;
    controller->onTargetSet.Subscribe([&](engine::GameObject* Target) { raised.push_back(Target); });
    controller->SetTarget(Obj("Thug"), false, false, false);
    EXPECT_TRUE(raised.empty());
    controller->targetSelectRaiseEvent = true;
    // Replacing a target does not go through RemoveTarget, so only the brute is reported and no
    // null comes in between.
    controller->SetTarget(Obj("Brute"), false, false, false);
    controller->RemoveTarget(true);
    EXPECT_EQ(raised, (std::vector<engine::GameObject*>{Obj("Brute"), nullptr}));
}

TEST_F(Targeting, TheMissOffsetIsZeroAt0PercentAndInsideItsBoxAt100) {
    // The offset is random, so a single zero would prove little; it is drawn twenty times.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(controller->GetMissChancePositionOffset(), engine::Vector3(0.0f));
    controller->globalAbilityMissChance = 100.0f;
    int missed = 0;
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 offset = controller->GetMissChancePositionOffset();
        missed += offset != engine::Vector3(0.0f);
        EXPECT_TRUE(offset.x >= -7 && offset.x <= 8 && offset.y >= 0 && offset.y <= 7 && offset.z >= -6 && offset.z <= 6);
    }
    // Leaves room for two draws in fifty that come out as exactly zero even though every shot
    // misses.
    EXPECT_GE(missed, 48);
}

}  // namespace
}  // namespace QORToolkit
