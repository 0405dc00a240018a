/*
 * Loads a walker with two body parts again and again and collects the textures they wear. This
 * checks that Awake paints both parts, copes with more textures than parts, and can draw every
 * texture in the list.
 */
#include "gameplay/player_change_clothes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/testing/world.h"

namespace gameplay {
namespace {

TEST(PlayerChangeClothesTest, DressesOnlyThePartsItHasFromEveryTexture) {
    engine::testing::TempDir dir;
    // Both materials start as "plain", which is not in the texture list, so a part that was not
    // painted can be told apart.
    dir.Write("resources/Shirt.json", R"({"type": "Material", "textures": {"_MainTex": "plain"}})");
    dir.Write("resources/Trousers.json", R"({"type": "Material", "textures": {"_MainTex": "plain"}})");
    engine::testing::World world(dir.path());
    std::set<std::string> worn;
    // Forty loads of two parts make 80 draws. With even draws, the chance that one of the three
    // colours never turns up is about 3 * (2/3)^80, far below one in a billion.
    for (int run = 0; run < 40; ++run) {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Walker", "components": [
            {"type": "PlayerChangeClothes", "mat": [{"ref": "Walker/Shirt"}, {"ref": "Walker/Trousers"}],
             "playerTextures": ["red", "green", "blue"]}], "children": [
            {"name": "Shirt", "components": [{"type": "SkinnedMeshRenderer", "sharedMaterials": [{"asset": "Shirt"}]}]},
            {"name": "Trousers", "components": [
              {"type": "SkinnedMeshRenderer", "sharedMaterials": [{"asset": "Trousers"}]}]}]}]})"))
            << world.log().Dump();
        for (const char* part : {"Walker/Shirt", "Walker/Trousers"}) {
            const std::string texture =
                world.Find(part)->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial()->GetTexture("_MainTex");
            ASSERT_NE(texture, "plain") << part;
            worn.insert(texture);
        }
    }
    EXPECT_EQ(worn, (std::set<std::string>{"red", "green", "blue"})) << "the last texture is drawn too";
    // Awake logs the number of textures, here three.
    EXPECT_TRUE(world.log().Contains("3"));
}

}  // namespace
}  // namespace gameplay
