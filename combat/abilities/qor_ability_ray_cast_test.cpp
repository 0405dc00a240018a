/*
 * Builds small scenes as JSON text, fires the hero's ray-cast ability along the line and checks
 * three results: the names in the diagnostic log, the health left and the number of end graphics
 * on show. A table of cases runs through one fixture, which loads the scene, activates the ability
 * and steps three frames before it collects the log and the graphics. Two further tests load and
 * activate by hand, one for an ability that travels to its own caster and one for terrain in the
 * path.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A hero at the origin facing +z with a gun in front of its chest; whatever the case places
// further along the line. Every accepted hit takes 10 health.
struct Placed {
    std::string name;
    float x;
    float z;
    bool entity;  // with a state manager; scenery otherwise
    std::string tag = "Untagged";
};

// Both kinds of JSON fragment must begin with a comma. Ability lands after the effects list inside
// the Zap record, so it can add keys or repeat one: the last table case appends a rayCastLength of
// 10 after the fixed 30 and expects 10 to count. The objects follow the hero in the order given,
// which need not be their order along the line.
std::string SceneWith(const std::string& Ability, const std::vector<Placed>& Objects) {
    std::string objects;
    for (const Placed& p : Objects) {
        objects += R"(, {"name": ")" + p.name + R"(", "tag": ")" + p.tag + R"(", "transform": {"position": [)" +
                   std::to_string(p.x) + ", 0, " + std::to_string(p.z) +
                   R"(]}, "components": [{"type": "BoxCollider"})";
        // The components array is still open here, so the state manager can join the collider
        // before the brackets are closed below.
        if (p.entity) objects += R"(, {"type": "QOR_StateManager", "maxHealth": 50, "healthQOR": 50})";
        objects += "]}";
    }
    // Spark is the model for the end graphic and starts inactive, so the search by its tag counts
    // the copies on show; a miss is expected to give 0.
    return R"({"name": "Line", "objects": [
      {"name": "Spark", "tag": "EndMark", "active": false},
      {"name": "Hero", "components": [
        {"type": "QOR_Controller", "enableDiagnosticLogging": true, "Abilities": [
          {"name": "Zap", "abilityID": 1, "abilityType": "RayCast", "affectLayer": -1, "rayCastLength": 30,
           "useAbilityEndAesthetics": true, "abilityEndGraphic": {"refName": "Spark"},
           "effects": [{"effectName": "AdjustHealth", "potency": -10, "allowDuplicateEffectActivation": true}])" +
           Ability + R"(}]},
        {"type": "QOR_StateManager"}],
       "children": [{"name": "Gun", "transform": {"position": [0.8, 0, 0.5]}, "components": [{"type": "BoxCollider"}]}]})" +
           objects + "]}";
}

struct RayCase {
    const char* what;
    std::string ability;
    std::vector<Placed> objects;
    std::vector<std::string> hitInOrder;  // the entities that take the effects, nearest first
    // Scenery and ignored tags show the graphic too, so this can exceed the number of entities
    // hit: a wall that stops a single ray gives 1 with an empty hit list.
    int endGraphics;
};

class RayCastLine : public ::testing::TestWithParam<RayCase> {
protected:
    void Cast() {
        ASSERT_TRUE(world.LoadSceneJson(SceneWith(GetParam().ability, GetParam().objects)));
        auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        const AbilityPtr zap = controller->Abilities.front();
        ASSERT_TRUE(zap->Activate(QOR_Utilities::GetStaticQOREntity(world.Find("Hero")), true, false, false, false));
        world.StepFrames(3);
        for (const std::string& line : controller->diagnosticLog) {
            // The marker text is 17 characters long, so a line ending in "Zap raycast hit: A"
            // yields "A". The name has to come last on the line, as the whole remainder is taken.
            // Log order is kept, and the nearest-first check relies on it.
            const auto mark = line.find("Zap raycast hit: ");
            if (mark != std::string::npos) hits.push_back(line.substr(mark + 17));
        }
        endShown = static_cast<int>(engine::GameObject::FindGameObjectsWithTag("EndMark").size());
    }

    // Name must belong to an object placed with entity set, because scenery has no state manager
    // to read.
    float Health(const std::string& Name) {
        return world.Find(Name)->GetComponent<QOR_StateManager>()->currentHealth();
    }

    engine::testing::World world;
    std::vector<std::string> hits;
    int endShown = 0;
};

TEST_P(RayCastLine, AppliesToTheAcceptedHitsNearestFirst) {
    Cast();
    EXPECT_EQ(hits, GetParam().hitInOrder) << GetParam().what;
    for (const Placed& p : GetParam().objects) {
        if (!p.entity) continue;
        const bool hit = std::find(hits.begin(), hits.end(), p.name) != hits.end();
        // The effect may activate repeatedly on one target, so an exact 40 also shows that it was
        // applied once; twice would leave 30.
        EXPECT_EQ(Health(p.name), hit ? 40.0f : 50.0f) << GetParam().what << ": " << p.name;
    }
    EXPECT_EQ(endShown, GetParam().endGraphics) << GetParam().what;
    // The scene sets no health for the hero, so 500 is the untouched default. The gun sits 0.8
    // beside the line, so the sweep of radius 2 has to pass it over as well.
    EXPECT_EQ(world.Find("Hero")->GetComponent<QOR_StateManager>()->currentHealth(), 500.0f)
        << "the caster and its gun are never hit";
}

const Placed kA{"A", 0, 5, true};
const Placed kB{"B", 0, 12, true};
const Placed kMid{"M", 0, 8, true};
const Placed kRock{"Rock", 0, 8, false};
const Placed kWall{"Wall", 0, 3, false};

// Several rows list the objects out of depth order, so an order that merely followed the scene
// would fail. A raycastHitAmount of 0 is expected to mean no limit, while 2 drops B at 12. With
// Rock at 8, a blockable sweep shows graphics on A and Rock and stops, giving 2; made unblockable
// it reaches B as well, giving 3. S stands 2 beside the line, within a radius of 2 but out of
// reach of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, RayCastLine,
    ::testing::Values(
        RayCase{"a single ray stops at the first thing it meets", R"(, "rayCastSingleHit": true)", {kB, kA}, {"A"}, 1},
        RayCase{"a single ray into a wall applies nothing", R"(, "rayCastSingleHit": true)", {kWall, kA}, {}, 1},
        RayCase{"a sweep takes all, sorted",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 0)",
                {kB, kMid, kA},
                {"A", "M", "B"},
                3},
        RayCase{"the hit limit keeps the nearest",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 2)",
                {kB, kMid, kA},
                {"A", "M"},
                2},
        RayCase{"scenery blocks a blockable sweep",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 0)",
                {kA, kRock, kB},
                {"A"},
                2},
        RayCase{"scenery lets an unblockable sweep through",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 0, "raycastBlockable": false)",
                {kA, kRock, kB},
                {"A", "B"},
                3},
        RayCase{"an ignored tag is shown the end graphic but neither takes nor blocks",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 0, "abilityIgnoreTag": ["Ally"])",
                {{"A", 0, 5, true, "Ally"}, kB},
                {"B"},
                2},
        RayCase{"a required tag passes over the others",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 0, "abilityRequiredTag": ["Enemy"])",
                {kA, {"B", 0, 12, true, "Enemy"}},
                {"B"},
                2},
        RayCase{"a wide sweep reaches beside the line",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 0, "rayCastRadius": 2)",
                {{"S", 2, 8, true}},
                {"S"},
                1},
        RayCase{"a narrow sweep misses beside the line",
                R"(, "rayCastSingleHit": false, "raycastHitAmount": 0, "rayCastRadius": 0.5)",
                {{"S", 2, 8, true}},
                {},
                0},
        RayCase{"the ray's reach ends the line", R"(, "rayCastSingleHit": true, "rayCastLength": 10)", {kB}, {}, 0}));

// One activation is expected to take the hero from 500 to 490 and A from 50 to 40. It stands
// outside the table because the shared test requires the hero to stay at 500.
TEST(RayCastSelf, TheCasterTakesTheEffectsAndTheForwardRayFiresToo) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(SceneWith(R"(, "travelType": "Self", "rayCastSingleHit": true)", {kA})));
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    ASSERT_TRUE(controller->Abilities.front()->Activate(QOR_Utilities::GetStaticQOREntity(world.Find("Hero")), true,
                                                        false, false, false));
    world.StepFrames(3);
    EXPECT_EQ(world.Find("Hero")->GetComponent<QOR_StateManager>()->currentHealth(), 490.0f);
    EXPECT_EQ(world.Find("A")->GetComponent<QOR_StateManager>()->currentHealth(), 40.0f);
}

// A slope of terrain rises across the line at z 5.5, with B behind it; the sweep meets both.
TEST(RayCastTerrain, TheTerrainBlocksUnlessIgnoredAndTakesTheSingleRaysPoint) {
    const struct {
        const char* what;
        const char* ability;
        float bHealth;
        int endGraphics;
    } cases[] = {{"scenery blocks", "", 50.0f, 1},
                 {"ignored, the next is taken", R"(, "raycastIgnoreTerrain": true)", 40.0f, 1},
                 {"passed through", R"(, "raycastBlockable": false)", 40.0f, 2}};
    for (const auto& c : cases) {
        // A new world for each case brings B back to 50 health and drops the graphics of the case
        // before.
        engine::testing::World world;
        std::string scene = SceneWith(
            std::string(R"(, "rayCastSingleHit": false, "raycastHitAmount": 0, "rayCastRadius": 0.5)") + c.ability,
            {kB});
        // The scene text ends with the two characters that close the objects array and the root,
        // so inserting before them adds the slope as the last object. The terrain covers z 5 to 7
        // and climbs 4 units from y -1 over that depth. At z 5.5 it has risen by 1 and so crosses
        // the ray's height of y 0.
        scene.insert(scene.size() - 2, R"(, {"name": "Slope", "transform": {"position": [-5, -1, 5]}, "components": [
            {"type": "Terrain"},
            {"type": "TerrainCollider", "heightmapResolution": 2, "size": [10, 4, 2], "heights": [0, 0, 1, 1]}]})");
        ASSERT_TRUE(world.LoadSceneJson(scene)) << world.log().Dump();
        world.StepFrames(1);
        auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        ASSERT_TRUE(controller->Abilities.front()->Activate(QOR_Utilities::GetStaticQOREntity(world.Find("Hero")), true,
                                                            false, false, false));
        world.StepFrames(3);
        EXPECT_EQ(world.Find("B")->GetComponent<QOR_StateManager>()->currentHealth(), c.bHealth) << c.what;
        const auto ends = engine::GameObject::FindGameObjectsWithTag("EndMark");
        // A fatal check, because the position test below takes the first element and needs a list
        // that is not empty.
        ASSERT_EQ(static_cast<int>(ends.size()), c.endGraphics) << c.what;
        // With B blocked, the one graphic belongs to the slope and marks where the terrain was
        // met. A sphere of radius 0.5 touches the rising surface before its centre gets there, so
        // z 5.5 tells the ray's own crossing from the sphere's contact.
        if (std::string(c.ability).empty()) {
            const engine::Vector3 at = ends.front()->transform()->position();
            EXPECT_NEAR(at.z, 5.5f, 0.05f) << "where the ray itself crosses the slope";
            EXPECT_NEAR(at.y, 0.0f, 0.05f);
        }
    }
}

}  // namespace
}  // namespace QORToolkit
