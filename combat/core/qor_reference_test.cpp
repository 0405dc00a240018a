/*
 * Checks by-name references against a small world built anew for each test: a temporary directory
 * supplies templates, a clip and a second scene, and the first scene comes from inline JSON. The
 * tests cover lookup order, renames, remembered misses and JSON copies. Several rely on a scene
 * object and a template sharing the name Hand, so the pointer returned shows where the search
 * found it.
 */
#include "combat/core/qor_reference.h"

#include <gtest/gtest.h>

#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A hand in the scene and a template of the same name; a camera only inside a template.
class ReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("templates/Hand.json", R"({"name": "Hand", "components": [{"type": "Camera"}]})");
        dir.Write("templates/Rig.json", R"({"name": "Rig", "children": [{"name": "EyeCam",
            "components": [{"type": "Camera"}]}]})");
        dir.Write("resources/Clips/Swing.json", R"({"type": "AnimationClip", "length": 2.0})");
        dir.Write("scenes/Other.json", R"({"name": "Other", "objects": [{"name": "Hand"}]})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(R"({"name": "Arena", "objects": [
            {"name": "Canvas", "children": [{"name": "Bar", "components": [{"type": "Slider"}]}]},
            {"name": "Hand"}]})"));
        // Both templates are loaded up front, so that a search of every loaded object can meet
        // them and the failed camera lookup has something to leave out.
        templateHand = engine::Resources::Load<engine::GameObject>("Hand");
        ASSERT_NE(engine::Resources::Load<engine::GameObject>("Rig"), nullptr);
        sceneHand = world->Find("Hand");
    }

    // Declared before world and so destroyed after it: the directory outlives the world built on
    // it.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    engine::GameObject* templateHand = nullptr;
    engine::GameObject* sceneHand = nullptr;
};

TEST_F(ReferenceTest, WithoutANameNothingIsSearched) {
    QOR_GameObjectReference reference;
    EXPECT_EQ(reference.GameObject(), nullptr);
    reference.refName = "";
    EXPECT_EQ(reference.GameObject(), nullptr);
}

TEST_F(ReferenceTest, SceneObjectsAreSearchedBeforeTemplatesAndAssets) {
    QOR_GameObjectReference hand;
    hand.refName = "Hand";
    EXPECT_EQ(hand.GameObject(), sceneHand) << "the scene object wins over the template";
    QOR_ObjectReference anyHand;
    anyHand.refName = "Hand";
    // Any takes the first match in listing order, which the test leaves open.
    EXPECT_TRUE(anyHand.Object() == sceneHand || anyHand.Object() == templateHand);

    QOR_CameraReference camera;
    camera.refName = "EyeCam";
    EXPECT_EQ(camera.Camera(), nullptr) << "a camera only in a template is not found";
    QOR_SliderReference bar;
    bar.refName = "Bar";
    EXPECT_EQ(bar.Slider(), world->Find("Canvas/Bar")->GetComponent<engine::Slider>());
    QOR_AnimationClipReference clip;
    clip.refName = "Swing";
    ASSERT_NE(clip.AnimationClip(), nullptr) << "assets are found by name";
    EXPECT_FLOAT_EQ(clip.AnimationClip()->length, 2.0f);
}

TEST_F(ReferenceTest, RenamedObjectIsDroppedUnlessTheToolkitMarkedIt) {
    QOR_GameObjectReference hand;
    hand.GameObject(sceneHand);
    EXPECT_EQ(hand.refName, "Hand");
    sceneHand->name = "Hand*_QORSurroundingObject";
    EXPECT_EQ(hand.GameObject(), sceneHand) << "a toolkit mark keeps the object";
    EXPECT_EQ(hand.refName, "Hand");

    sceneHand->name = "Hand2";
    // Hand2 is neither the remembered name nor marked, so Get lets go of the object and searches
    // for Hand. The scene pass finds nothing after the rename, and the second pass reaches the
    // template.
    EXPECT_EQ(hand.GameObject(), templateHand) << "dropped; the search finds the template of the old name";

    // Setting also takes over the current name, Hand2, so the rename to Hand3 is what the refresh
    // has to notice.
    hand.GameObject(sceneHand);
    sceneHand->name = "Hand3";
    hand.RefreshCustomReference();
    EXPECT_EQ(hand.refName, "Hand3");
    EXPECT_FALSE(hand.refUpdateDateTime.empty());
    EXPECT_EQ(hand.GameObject(), sceneHand) << "after a refresh the new name holds";

    hand.GameObject(nullptr);
    EXPECT_EQ(hand.refName, "Hand3") << "writing none keeps the name";
    // With nothing held, a refresh gives up the name as well; a read at this point would still
    // search for Hand3.
    hand.RefreshCustomReference();
    EXPECT_EQ(hand.refName, "");
}

TEST_F(ReferenceTest, AMissIsRememberedUntilTheNextSceneChange) {
    QOR_GameObjectReference ghost;
    ghost.refName = "Ghost";
    EXPECT_EQ(ghost.GameObject(), nullptr);
    engine::GameObject* late = world->engine().CreateGameObject("Ghost");
    EXPECT_EQ(ghost.GameObject(), nullptr) << "no new search before the scene changes";
    ghost.GameObject(late);
    EXPECT_EQ(ghost.GameObject(), late) << "setting an object ends the remembered miss";

    QOR_GameObjectReference hand;
    hand.refName = "Nobody";
    EXPECT_EQ(hand.GameObject(), nullptr);
    hand.refName = "Hand";
    // The remembered miss is tied to the name Nobody, so changing refName is enough to allow a
    // search in the same epoch.
    EXPECT_EQ(hand.GameObject(), sceneHand) << "a new name searches again";

    QOR_GameObjectReference lost;
    lost.refName = "Hand";
    // Both holders of the name are renamed to force a miss; unloading the first scene then moves
    // the epoch on and frees the search.
    sceneHand->name = "Gone";
    templateHand->name = "Gone";
    EXPECT_EQ(lost.GameObject(), nullptr);
    engine::SceneManager::LoadScene("Other");
    world->StepFrames(1);
    EXPECT_EQ(lost.GameObject(), world->Find("Hand")) << "the next scene is searched";
}

TEST_F(ReferenceTest, JsonCopyKeepsTheObjectAndSceneDataMayNameItAlone) {
    QOR_SliderReference bar;
    bar.Slider(world->Find("Canvas/Bar")->GetComponent<engine::Slider>());
    const QOR_SliderReference copy = engine::Json::Copy(bar);
    EXPECT_EQ(copy.Slider(), bar.Slider());
    EXPECT_EQ(copy.refName, "Bar");

    QOR_SliderReference named;
    // The JSON holds no object, so the first read has to find the slider by name.
    engine::Json::FromJsonOverwrite(nlohmann::json{{"refName", "Bar"}}, named);
    EXPECT_EQ(named.Slider(), bar.Slider());
}

}  // namespace
}  // namespace QORToolkit
