/*
 * Checks the crosshair by loading a small scene, stepping frames and reading the sprite and color
 * left on the image. Each test sets its own change flags, then retags, moves or hides the target
 * between frames, so an expected look can depend on the frame before.
 */
#include "gameplay/scr_crosshair_script.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "engine/ui/image.h"

namespace gameplay {
namespace {

// A crosshair looking down +z, a target box that can be moved and retagged.
class SightCrosshairTest : public ::testing::Test {
protected:
    // The flags are spliced in as the last JSON members of the component, so they must be complete
    // members with no trailing comma.
    void Load(const std::string& flags) {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Cross", "components": [{"type": "Image", "sprite": "normal"}]},
            {"name": "Sight", "components": [{"type": "scr_crosshair_Script", "CanvasCrosshairImage": {"ref": "Cross"},
                "NormalCrosshairImage": "normal", "EnemyCrosshairImage": "enemy", "UseCrosshairImage": "use",
                "EnemyCrosshairColor": [1, 0, 0, 1], "UseCrosshairColor": [0, 1, 0, 1],
                "InteractionRange": 5, )" + flags + R"(}]},
            {"name": "Target", "transform": {"position": [0, 0, 10]},
             "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}]})"))
            << world.log().Dump();
        image = world.Find("Cross")->GetComponent<engine::Image>();
        target = world.Find("Target");
    }
    engine::testing::World world;
    engine::Image* image = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(SightCrosshairTest, AnEnemyChangesOnlyTheSpriteAndNothingRestoresBoth) {
    Load(R"("ChangeSprite": true, "ChangeColor": false)");
    target->tag = "Enemy";
    world.StepFrames(1);
    EXPECT_EQ(image->sprite, "enemy");
    // The enemy color has green 0, so a green of 1 shows that the color was left alone.
    EXPECT_EQ(image->color.g, 1.0f);
    target->SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(image->sprite, "normal");
}

TEST_F(SightCrosshairTest, AUsableThingOutOfReachKeepsTheLastLook) {
    Load(R"("ChangeSprite": true, "ChangeColor": true)");
    target->tag = "Enemy";
    world.StepFrames(1);
    target->tag = "Useable";
    world.StepFrames(1);
    EXPECT_EQ(image->sprite, "enemy");
    // The box is 2 deep, so its near face is now at distance 2, inside the range of 5; before the
    // move it was at 9.
    target->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    world.StepFrames(2);
    EXPECT_EQ(image->sprite, "use");
}

}  // namespace
}  // namespace gameplay
