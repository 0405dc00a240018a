/*
 * Exercises the checks that decide whether an ability has something to act on: the target table,
 * range, facing and height, tag searches, aim points, the wait for a target, and the objects an
 * ability carries along. Each test adds an ability to the hero's controller, sets the fields that
 * matter, and then either asks one check directly or fires the ability and steps the world frame
 * by frame. Results are read from the return value, from the travel type the check leaves on the
 * ability, and from messages in the controller's diagnostic log. Distances in the expectations
 * follow from the arena layout, so moving a fighter there changes what many tests prove.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/terrain.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

// A hero at the origin facing +z over flat ground, a camera behind it, and three fighters
// ahead: Brute (tag B) 1 unit away, Ogre (tag A) 9 units away and Twin (tags A and B) 12 away.
constexpr const char* kArena = R"({"name": "Arena", "objects": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
  {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 1, -5]}, "components": [{"type": "Camera"}]},
  {"name": "Hero", "components": [
    {"type": "QOR_Controller", "enableDiagnosticLogging": true},
    {"type": "QOR_StateManager", "QORTag": ["A"]}]},
  {"name": "Brute", "transform": {"position": [1, 0, 0]}, "components": [{"type": "QOR_StateManager", "QORTag": ["B"]}]},
  {"name": "Ogre", "transform": {"position": [0, 0, 9]}, "components": [{"type": "QOR_StateManager", "QORTag": ["A"]}]},
  {"name": "Twin", "transform": {"position": [0, 0, 12]},
   "components": [{"type": "QOR_StateManager", "QORTag": ["A", "B"]}]},
  {"name": "Pillar", "tag": "Respawn", "transform": {"position": [3, 0, 3]}}]})";

// Shares the world, the controller and the hero entity with its tests. SetUp takes the place of
// the base class's SetUp and does not call it, so a test here can rely only on what the arena text
// and these few lines provide.
class TargetsTest : public testing::AbilityArena {
protected:
    void SetUp() override {
        // The scene has to be loaded before the lookups below. A failed load leaves SetUp at once,
        // and a fatal failure there makes the framework skip the test body, so no test runs with
        // an unset controller.
        ASSERT_TRUE(world.LoadSceneJson(kArena));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    }

    // Activates without a key press, since the tests that call this do not press one. The
    // remaining flags stay false, so the other activation checks still apply.
    bool Fire(QOR_Ability& Ability) { return Ability.Activate(hero, true, false, false, false); }

    // Counts log lines that end with the text, so whatever stands before the message does not
    // matter. The length is compared first because the subtraction is unsigned: a line shorter
    // than the text would wrap round to a huge start position.
    int Diagnostics(const std::string& Text) const {
        int count = 0;
        for (const std::string& line : controller->diagnosticLog)
            if (line.size() >= Text.size() && line.compare(line.size() - Text.size(), Text.size(), Text) == 0) ++count;
        return count;
    }

    // Both fields are set, as for a real pick. Pillar only fills the object slot: it stands about
    // 4.24 from the hero, inside the 2 to 10 band of the range test, so the failures expected
    // there show that the distance is taken to Point.
    void PickWorldPoint(const engine::Vector3& Point) {
        controller->worldTargetObject = world.Find("Pillar");
        controller->worldTargetPosition = Point;
    }
};

// ---------------------------------------------------------------- the gate's target table

struct TargetCase {
    const char* label;
    // Changes a new ability just enough for the case; fields it leaves alone keep what Add gave
    // them.
    std::function<void(QOR_Ability&)> setUp;
    bool passes;
    // Null means that the log is not examined for this case, not that it must be empty.
    const char* diagnostic;
};

// The check is called directly, with no trigger and no frame stepped, so the outcome depends on
// the target rules alone.
TEST_F(TargetsTest, TargetCheckTable) {
    const std::vector<TargetCase> cases = {
        {"self", [](QOR_Ability& a) { a.travelType = TravelType::Self; }, true, nullptr},
        {"selected target, none selected",
         [](QOR_Ability& a) {
             // The fallback must be switched off for this failure. The case after next to it in
             // meaning, which leaves noTargetStillTravel alone, passes by firing ahead.
             a.travelType = TravelType::SelectedTarget;
             a.noTargetStillTravel = false;
         },
         false, "Unable to active Blast a target needs selecting first"},
        {"selected target, none selected, fires ahead",
         [](QOR_Ability& a) { a.travelType = TravelType::SelectedTarget; }, true,
         "Casting Blast with forward projection as no target has been selected"},
        {"melee needs a target even when picked after the trigger",
         [](QOR_Ability& a) {
             // Setting abilityBeforeTarget excuses a missing world point further down the table,
             // but it does not excuse a missing target for melee.
             a.abilityType = AbilityType::Melee;
             a.noTargetStillTravel = false;
             a.abilityBeforeTarget = true;
         },
         false, "Unable to active Blast a target needs selecting first"},
        {"start on a target, none selected", [](QOR_Ability& a) { a.startingPosition = StartingPosition::Target; },
         false, "Unable to active Blast a target needs selecting first"},
        {"nearest tag in range",
         [](QOR_Ability& a) {
             // Brute carries B at distance 1. The range is not set here, so the case also shows
             // that the default reaches at least that far.
             a.travelType = TravelType::NearestTag;
             a.noTargetStillTravel = false;
             a.travelNearestTagList = {"B"};
         },
         true, nullptr},
        {"nearest tag out of range",
         [](QOR_Ability& a) {
             a.travelType = TravelType::NearestTag;
             a.noTargetStillTravel = false;
             a.travelNearestTagList = {"B"};
             // Half a unit stops short of Brute at 1, and Twin, the other holder of B, is at 12.
             a.travelNearestTagRange = 0.5f;
         },
         false, "No tagged targets are in range to activate Blast"},
        {"nearest tag ignores the originator",
         [](QOR_Ability& a) {
             // The hero carries A itself at distance 0, while Ogre at 9 and Twin at 12 lie beyond
             // the range of 5. Only a search that counted the originator could succeed.
             a.travelType = TravelType::NearestTag;
             a.noTargetStillTravel = false;
             a.travelNearestTagList = {"A"};
             a.travelNearestTagRange = 5.0f;
         },
         false, "No tagged targets are in range to activate Blast"},
        {"world point not picked", [](QOR_Ability& a) { a.travelType = TravelType::ToWorld; }, false,
         "Need to pick a world location to activate Blast"},
        {"world point picked after the trigger",
         [](QOR_Ability& a) {
             // The check passes although nothing has been picked; waiting for the point is left to
             // the steps after activation.
             a.travelType = TravelType::ToWorld;
             a.abilityBeforeTarget = true;
         },
         true, nullptr},
        {"start object missing", [](QOR_Ability& a) { a.startingPosition = StartingPosition::OnObject; }, false,
         "Can't spawn Blast OnObject as it doesn't exist"},
        {"start tag missing",
         [](QOR_Ability& a) {
             // No object in the arena has this tag, whereas Respawn in the next case is Pillar's
             // tag.
             a.startingPosition = StartingPosition::OnTag;
             a.startingPositionOnTag = "Finish";
         },
         false, "Can't spawn Blast OnTag as it doesn't exist"},
        {"start tag present",
         [](QOR_Ability& a) {
             a.startingPosition = StartingPosition::OnTag;
             a.startingPositionOnTag = "Respawn";
         },
         true, nullptr},
        {"mouse target", [](QOR_Ability& a) { a.travelType = TravelType::MouseTarget; }, true, nullptr},
    };
    for (const TargetCase& c : cases) {
        // Emptied for each case, because several cases expect the same message and the count must
        // be exactly one.
        controller->diagnosticLog.clear();
        auto ability = Add(c.setUp);
        EXPECT_EQ(ability->TargetExists(hero), c.passes) << c.label;
        if (c.diagnostic) {
            EXPECT_EQ(Diagnostics(c.diagnostic), 1) << c.label;
        }
    }
}

// The fallback overwrites travelType on the ability itself, so the chosen setting has to be put
// back. If it were not, the second check would see plain Forward, log nothing, and the count would
// stay at 1 instead of 2.
TEST_F(TargetsTest, AForwardFallbackIsUndoneByTheNextCheckAndAfterTheRun) {
    auto ability = Add([](QOR_Ability& a) { a.travelType = TravelType::SelectedTarget; });
    ASSERT_TRUE(ability->TargetExists(hero));
    EXPECT_EQ(ability->travelType, TravelType::Forward);
    ability->TargetExists(hero);
    EXPECT_EQ(Diagnostics("Casting Blast with forward projection as no target has been selected"), 2)
        << "restored first, then fallen back again";
    ASSERT_TRUE(Fire(*ability));
    // The restore after firing belongs to the run, so a few frames must pass before the setting is
    // read.
    world.StepFrames(3);
    EXPECT_EQ(ability->travelType, TravelType::SelectedTarget);
}

TEST_F(TargetsTest, AHardTargetIsAimedAtAndASoftOneOnlyWhenAuxiliary) {
    struct Case {
        const char* label;
        bool soft, auxiliary, fallsBack;
    };
    const Case cases[] = {{"hard target", false, false, false},
                          {"soft target only", true, false, true},
                          {"soft target as auxiliary", true, true, false}};
    for (const Case& c : cases) {
        // Both kinds of target are dropped first. Otherwise the hard target of the first case
        // would still be there in the second and would hide that a soft one alone is not enough.
        controller->RemoveTarget(true);
        controller->RemoveSoftTarget(true);
        controller->diagnosticLog.clear();
        ASSERT_TRUE(controller->SetTarget(world.Find("Ogre"), c.soft, false, false)) << c.label;
        auto ability = Add([&](QOR_Ability& a) {
            a.travelType = TravelType::SelectedTarget;
            a.auxiliarySoftTarget = c.auxiliary;
        });
        // True in all three cases, since firing ahead also counts as passing. Only the travel type
        // below tells a real target from the fallback.
        EXPECT_TRUE(ability->TargetExists(hero)) << c.label;
        EXPECT_EQ(ability->travelType, c.fallsBack ? TravelType::Forward : TravelType::SelectedTarget) << c.label;
    }
}

// ToWorld with abilityBeforeTarget passes the table above without a pick, so what this test looks
// at is the travel type left behind: for a ray cast it has become Forward.
TEST_F(TargetsTest, RayCastAbilitiesKeepOnlyTheTravelTypesARayCanTake) {
    auto ability = Add([](QOR_Ability& a) {
        a.abilityType = AbilityType::RayCast;
        a.travelType = TravelType::ToWorld;
        a.abilityBeforeTarget = true;
    });
    ability->TargetExists(hero);
    EXPECT_EQ(ability->travelType, TravelType::Forward);
}

// A dead fighter stays a target until its body is put away.
TEST_F(TargetsTest, ADeadFighterIsNoTargetOnceItIsDisabled) {
    // The component is fetched while Brute can still be found; once the fighter is disabled, the
    // lookup by name gives null.
    auto* brute = world.Find("Brute")->GetComponent<QOR_StateManager>();
    brute->disableDelay = 0.5f;
    auto ability = Add([](QOR_Ability& a) {
        a.travelType = TravelType::NearestTag;
        a.noTargetStillTravel = false;
        a.travelNearestTagList = {"B"};
        // Five units take in Brute at 1 but leave out Twin at 12, who also carries B and would
        // otherwise be found in Brute's place.
        a.travelNearestTagRange = 5.0f;
    });
    brute->currentHealth(0.0f);
    // One second is well past the 0.5 second delay, so the body has been put away by the time of
    // the check.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(world.Find("Brute")) << "disabled after its delay";
    EXPECT_FALSE(ability->TargetExists(hero));
    EXPECT_EQ(Diagnostics("No tagged targets are in range to activate Blast"), 1);
}

// ---------------------------------------------------------------- range, facing and elevation

TEST_F(TargetsTest, RangeBandIncludesBothEnds) {
    // The hero is at the origin and the points lie on the z axis, so each z value is the distance
    // itself: 10 and 2 pass, while 10.01 and 1.99 fall just outside.
    auto ability = Add([](QOR_Ability& a) {
        a.travelType = TravelType::ToWorld;
        a.useRange = true;
        a.selectedTargetRangeGreaterThan = 2.0f;
        a.selectedTargetRangeLessThan = 10.0f;
    });
    const std::vector<std::pair<float, bool>> cases = {{10.0f, true}, {10.01f, false}, {2.0f, true}, {1.99f, false}};
    for (const auto& [distance, passes] : cases) {
        PickWorldPoint({0.0f, 0.0f, distance});
        EXPECT_EQ(ability->TargetExists(hero), passes) << distance;
    }
    // The message carries the measured distance, so the failure at 1.99 ends differently and does
    // not add to this count.
    EXPECT_EQ(Diagnostics("Not in range to activate Blast. Current Range: 10.01"), 1);
    // The limits of 2 and 10 stay set, yet 500 passes: they count only while useRange is on.
    ability->useRange = false;
    PickWorldPoint({0.0f, 0.0f, 500.0f});
    EXPECT_TRUE(ability->TargetExists(hero));
}

// The hero faces +z and Ogre is placed on a circle of radius 5 around it. At 60 degrees it stands
// at about (4.33, 0, 2.5), at 80 at about (4.92, 0, 0.87). The two cases pin the limit only to
// somewhere between these angles.
TEST_F(TargetsTest, FacingNeedsTheTargetWithinAboutSeventyDegrees) {
    const std::vector<std::pair<float, bool>> cases = {{60.0f, true}, {80.0f, false}};
    for (const auto& [degrees, passes] : cases) {
        controller->Abilities.clear();
        controller->diagnosticLog.clear();
        const float radians = degrees * 3.14159265f / 180.0f;
        world.Find("Ogre")->transform()->SetPosition({5.0f * std::sin(radians), 0.0f, 5.0f * std::cos(radians)});
        auto ability = Add([](QOR_Ability& a) {
            a.travelType = TravelType::NearestTag;
            a.noTargetStillTravel = false;
            a.travelNearestTagList = {"A"};
            // Six units reach Ogre at 5 but not Twin at 12, who stands straight ahead with tag A
            // and would make the facing check pass.
            a.travelNearestTagRange = 6.0f;
            a.targetFacing = true;
        });
        // Facing is tested through a full activation, and the two frames stepped at the end let
        // that activation proceed before the next angle is set up.
        EXPECT_EQ(Fire(*ability), passes) << degrees;
        EXPECT_EQ(Diagnostics("Not facing target so unable to activate Blast"), passes ? 0 : 1) << degrees;
        world.StepFrames(2);
    }
}

// The height is measured from 0.2 above the feet: standing on the ground reads 0.2.
TEST_F(TargetsTest, LandAbilitiesStayNearTheGround) {
    // The ground's top is at y 0, its centre at -0.5 plus half its height of 1, so the hero's y is
    // its height. With 0.2 added, 1.09 reads 1.29 and passes, while 1.11 reads 1.31 and fails.
    auto ability = Add([](QOR_Ability& a) { a.LandOrAir = QOR_Ability::AbilityLandOrAir::Land; });
    const std::vector<std::pair<float, bool>> cases = {{0.0f, true}, {1.09f, true}, {1.11f, false}};
    for (const auto& [height, passes] : cases) {
        world.Find("Hero")->transform()->SetPosition({0.0f, height, 0.0f});
        EXPECT_EQ(ability->CorrectElevation(hero), passes) << height;
    }
    // The hero is still at 1.11 from the last turn of the loop, which is too high for Land and too
    // low for Air.
    ability->LandOrAir = QOR_Ability::AbilityLandOrAir::Air;
    EXPECT_FALSE(ability->CorrectElevation(hero)) << "1.31 is below the default 2";
}

// ---------------------------------------------------------------- tag searches

TEST_F(TargetsTest, AnEarlierTagOutranksANearerEntity) {
    // The order of the tag list decides before distance does: Ogre at 9 wins through A, the first
    // tag, although Brute with B is only 1 away.
    auto ability = Add();
    const std::vector<std::string> tags = {"A", "B"};
    engine::GameObject* self = world.Find("Hero");
    EXPECT_EQ(ability->GetObjectWithNearestTag({0, 0, 0}, 20.0f, tags, self, false), world.Find("Ogre"));
    const auto all = ability->GetAllObjectsWithNearestTag({0, 0, 0}, 20.0f, tags, self, false);
    // Within a tag the nearer entity comes first: A gives Ogre at 9 and Twin at 12, then B gives
    // Brute at 1 and Twin again. Callers that need each entity once must remove the repeat
    // themselves.
    const std::vector<engine::GameObject*> expected = {world.Find("Ogre"), world.Find("Twin"), world.Find("Brute"),
                                                       world.Find("Twin")};
    EXPECT_EQ(all, expected) << "grouped by tag, an entity with both tags twice";
    EXPECT_TRUE(ability->GetAllObjectsWithNearestTag({0, 0, 0}, 20.0f, {}, self, false).empty());
    // The suffix in the name is what marks an entity as carried. With Ogre passed over, Twin is
    // the nearest holder of A and still outranks Brute.
    world.Find("Ogre")->name += "*_QORSurroundingObject";
    EXPECT_EQ(ability->GetObjectWithNearestTag({0, 0, 0}, 20.0f, tags, self, false), world.Find("Twin"))
        << "a carried entity is passed over";
}

// ---------------------------------------------------------------- aim points

TEST_F(TargetsTest, MousePointIsTheHitOrFiftyUnitsOutWithOffsetsInTheWorld) {
    auto ability = Add([](QOR_Ability& a) {
        a.travelType = TravelType::MouseTarget;
        a.selectedTargetOffset = {0.0f, 1.0f, 0.0f};
        a.selectedTargetForwardOffset = 2.0f;
    });
    // The pointer position is read by the aim code, so it is set, and a frame stepped, before the
    // first query.
    platform::TouchInput::PointerDown({960.0f, 540.0f});
    world.StepFrames(1);
    // The camera's rays start on its near plane, 0.3 ahead of it.
    EXPECT_NEAR(ability->GetMousePosition(hero).z, 45.3f, 0.01f) << "nothing ahead: 50 units along the ray";
    EXPECT_NEAR(ability->GetTargetPosition(hero).y, 2.0f, 0.01f) << "the offset goes on the world point";
    EXPECT_NEAR(ability->GetTargetPosition(hero).z, 47.3f, 0.01f);

    // Pillar has no collider of its own, so the copy gets one. Its front face is half a unit
    // before its centre at 20, hence the hit at 19.5.
    auto* wall = engine::Instantiate(*world.Find("Pillar"));
    wall->name = "Wall";
    wall->transform()->SetPosition({0.0f, 1.0f, 20.0f});
    wall->AddComponent<engine::BoxCollider>();
    world.StepFrames(1);
    EXPECT_NEAR(ability->GetMousePosition(hero).z, 19.5f, 0.01f);
    wall->name = "QOR*_Wall";
    EXPECT_NEAR(ability->GetMousePosition(hero).z, 45.3f, 0.01f) << "toolkit objects are looked through";
    // The ray runs at the camera's height of 1; the lock brings the point down to 0, the level on
    // which the hero stands.
    ability->mouseForwardLockY = true;
    EXPECT_EQ(ability->GetMousePosition(hero).y, 0.0f);
}

// A single hit is not used as the aim point: with one wall the answer is the far point, -4.7 + 30
// = 25.3. Two hits are needed before the nearest one counts.
TEST_F(TargetsTest, CrosshairTakesAHitOnlyAmongSeveral) {
    auto ability = Add([](QOR_Ability& a) {
        // All bits set, so no layer is left out of the cast.
        a.affectLayer = ~0;
        a.crossHairRaycastRadius = 0.25f;
        a.crossHairRaycastReturnedDistance = 30.0f;
    });
    auto wall = [&](float z) {
        auto* obj = engine::Instantiate(*world.Find("Pillar"));
        obj->transform()->SetPosition({0.0f, 1.0f, z});
        obj->AddComponent<engine::BoxCollider>();
        return obj;
    };
    engine::GameObject* nearer = wall(10.0f);
    world.StepFrames(1);
    EXPECT_NEAR(ability->GetCrosshairRayCastPosition(hero).z, 25.3f, 0.01f) << "one hit: the far point";
    wall(15.0f);
    world.StepFrames(1);
    EXPECT_LT(ability->GetCrosshairRayCastPosition(hero).z, 10.0f);
    // Turning the nearer wall into terrain moves the aim on to the wall at 15, whose front face is
    // at 14.5. The far point does not come back, although only one usable wall remains.
    nearer->AddComponent<engine::Terrain>();
    EXPECT_GT(ability->GetCrosshairRayCastPosition(hero).z, 14.0f) << "the active terrain is looked past";
    EXPECT_LT(ability->GetCrosshairRayCastPosition(hero).z, 15.0f);
    // Overrides the hits altogether: both walls are still in the way, yet the far point is
    // returned.
    ability->crossHairRaycastReturnDistancePointOnly = true;
    EXPECT_NEAR(ability->GetCrosshairRayCastPosition(hero).z, 25.3f, 0.01f);
}

// ---------------------------------------------------------------- establishing targets

// A check that keeps failing retries once a frame rather than spinning inside one.
TEST_F(TargetsTest, ARetryWaitsAFrame) {
    // No fighter carries C at first, so every check fails and logs one line, which makes the log a
    // counter of tries. The bounds of 5 to 7 for five frames leave room for a check made at the
    // start or end of the stretch.
    auto ability = Add([](QOR_Ability& a) {
        a.travelType = TravelType::NearestTag;
        a.noTargetStillTravel = false;
        a.travelNearestTagList = {"C"};
    });
    QOR_Utilities::mbSurrogate().StartCoroutine(ability->EstablishTargets(hero, false, false));
    world.StepFrames(5);
    const int tries = Diagnostics("No tagged targets are in range to activate Blast");
    EXPECT_GE(tries, 5);
    EXPECT_LE(tries, 7);
    world.Find("Brute")->GetComponent<QOR_StateManager>()->QORTag.push_back("C");
    world.StepFrames(5);
    // Taking the tag away again exposes a loop that is still running: it would fail and log once
    // more, and the count would rise above the earlier one.
    world.Find("Brute")->GetComponent<QOR_StateManager>()->QORTag.clear();
    world.StepFrames(5);
    EXPECT_EQ(Diagnostics("No tagged targets are in range to activate Blast"), tries) << "found: the retries ended";
}

// A world point picked after the trigger is polled each frame until it comes or the
// activation is called off; the before-target event brackets the wait.
TEST_F(TargetsTest, APickAfterTheTriggerWaitsFrameByFrame) {
    // Records only the flag of each event, so the vector shows the order: true when the wait
    // opens, false when it closes.
    std::vector<bool> events;
    controller->onAbilityBeforeTarget.Subscribe([&](int, bool Enabled) { events.push_back(Enabled); });
    auto ability = Add([](QOR_Ability& a) {
        a.travelType = TravelType::ToWorld;
        a.abilityBeforeTarget = true;
        a.manaCost = 10.0f;
    });
    // Activation succeeds although no point has been picked, and the mana cost of 10 is not taken
    // yet. After the interrupt the hero still has its 500.
    ASSERT_TRUE(Fire(*ability));
    world.StepSeconds(1.0f);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(hero->manaValue(), 500.0f) << "still waiting for the pick";
    hero->InterruptAbilityActivation();
    world.StepFrames(2);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_TRUE(controller->activatingAbilities.empty());
    EXPECT_EQ(hero->manaValue(), 500.0f);
}

// ---------------------------------------------------------------- surrounding objects

TEST_F(TargetsTest, TheOriginatorIsNeverItsOwnCargo) {
    auto ability = Add([](QOR_Ability& a) {
        a.includeSurroundingObject = true;
        a.surroundingObjectTags = true;
        a.surroundingObjectTagAffectTag = {"A"};
        // Ten units reach Ogre at 9 but not Twin at 12. The limit of 2 leaves room for another
        // object, so a hero wrongly counted would show up in the list.
        a.surroundingObjectTagsRange = 10.0f;
        a.surroundingObjectTagLimit = 2;
    });
    const std::vector<engine::GameObject*> expected = {world.Find("Ogre")};
    EXPECT_EQ(ability->GetSurroundingTags(hero), expected) << "the hero carries tag A too";
    EXPECT_FALSE(ability->CanBeUsedAsSurroundingTarget(hero, world.Find("Hero")));
    EXPECT_TRUE(ability->CanBeUsedAsSurroundingTarget(hero, world.Find("Ogre")));
    // Both tags within 20 units match three fighters, Ogre, Twin and Brute, so the limit of 2 is
    // what cuts the list.
    ability->surroundingObjectTagAffectTag = {"A", "B"};
    ability->surroundingObjectTagsRange = 20.0f;
    EXPECT_EQ(ability->GetSurroundingTags(hero).size(), 2u) << "at most the limit";
}

TEST_F(TargetsTest, ACarriedObjectIsMarkedOnceAndNotConvertedTwice) {
    auto ability = Add([](QOR_Ability& a) {
        a.includeSurroundingObject = true;
        a.lockSurroundingObject = false;
    });
    auto& host = QOR_Utilities::mbSurrogate();
    engine::GameObject* ogre = world.Find("Ogre");
    engine::GameObject* first = engine::Instantiate(*world.Find("Pillar"));
    engine::GameObject* second = engine::Instantiate(*world.Find("Pillar"));
    // The same conversion is started twice before a frame passes, so the two overlap. The name
    // must still end up with a single suffix.
    host.StartCoroutine(ability->ConvertToSurroundingObject(ogre, first, hero));
    host.StartCoroutine(ability->ConvertToSurroundingObject(ogre, first, hero));
    world.StepFrames(1);  // switching the colliders off takes a frame
    EXPECT_EQ(ogre->name, "Ogre*_QORSurroundingObject");
    EXPECT_EQ(ogre->transform()->parent(), first->transform());
    // An object already carried can change carriers: the parent moves to the second one while the
    // mark in the name stays as it is.
    host.StartCoroutine(ability->ConvertToSurroundingObject(ogre, second, hero));
    world.StepFrames(1);
    EXPECT_EQ(ogre->name, "Ogre*_QORSurroundingObject") << "handed on, still one suffix";
    EXPECT_EQ(ogre->transform()->parent(), second->transform());
    host.StartCoroutine(ability->ConvertToSurroundingObject(world.Find("Hero"), first, hero));
    EXPECT_EQ(world.Find("Hero")->name, "Hero");
}

}  // namespace
}  // namespace QORToolkit
