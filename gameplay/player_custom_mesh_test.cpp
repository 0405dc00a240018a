/*
 * Checks which skin the hero wears for a stored character number. Each case stores the number,
 * loads a hero whose renderer is also the component's paint target, and runs one frame. It then
 * compares the body's texture, the shared material and the log.
 */
#include "gameplay/player_custom_mesh.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"

namespace gameplay {
namespace {

// One row of the table: the stored choice, the skins on offer and the outcome.
struct SkinCase {
    int stored;
    const char* textures;  // the component's list
    const char* expected;  // the body's main texture after start
    bool warned;
};

class PlayerCustomMeshTest : public ::testing::TestWithParam<SkinCase> {};

TEST_P(PlayerCustomMeshTest, WearsTheChosenSkinOrTheFirst) {
    const SkinCase c = GetParam();
    engine::testing::TempDir dir;
    dir.Write("resources/Skin.json", R"({"type": "Material", "textures": {"_MainTex": "plain"}})");
    engine::testing::World world(dir.path());
    // Stored before the scene loads, because Start reads it once.
    engine::PlayerPrefs::SetInt("currentSelectedPlayer", c.stored);
    ASSERT_TRUE(world.LoadSceneJson(std::string(R"({"objects": [{"name": "Hero", "components": [
        {"type": "MeshRenderer", "sharedMaterials": [{"asset": "Skin"}]},
        {"type": "PlayerCustomMesh", "carRenderer": [{"ref": "Hero"}], "carTextures": )") + c.textures + "}]}]}"))
        << world.log().Dump();
    world.StepFrames(1);
    auto* body = world.Find("Hero")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(body->material()->GetTexture("_MainTex"), c.expected);
    // The skin must go on the renderer's own material; painting the asset would change everything
    // else that uses it.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Skin")->GetTexture("_MainTex"), "plain")
        << "the shared material stays as it was";
    EXPECT_TRUE(world.log().Contains("Selected Character: " + std::to_string(c.stored)));
    EXPECT_EQ(world.log().Contains("No skin for character"), c.warned);
}

// Index 1 of two skins gives "blue". Index 4 is past the end, so skin 0, "red", is worn with a
// warning. An empty list returns before the range check, so the body stays "plain" with no
// warning.
INSTANTIATE_TEST_SUITE_P(Table, PlayerCustomMeshTest,
                         ::testing::Values(SkinCase{1, R"(["red", "blue"])", "blue", false},
                                           SkinCase{4, R"(["red", "blue"])", "red", true},
                                           SkinCase{0, "[]", "plain", false}));

}  // namespace
}  // namespace gameplay
