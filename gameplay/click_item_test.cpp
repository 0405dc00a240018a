/*
 * Taps the middle of the screen in a loaded scene and checks the item's return and the order of
 * the effects. TapCentre plays a whole press and release, and the tests then step time past the
 * 0.9 s delay before they expect the item back.
 */
#include "gameplay/click_item.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/render/camera.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace gameplay {
namespace {

// A camera looking down +z at an item 5 m away, and a picker with three effects.
class ClickItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The camera's axis passes 0.5 m below the sphere's centre, inside its radius of 1 m, so a
        // tap at the centre hits. The picker has no sounds, which Collect must accept.
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Cam", "components": [{"type": "Camera"}]},
            {"name": "Gem", "tag": "Item", "transform": {"position": [0, 0, 5]},
             "components": [{"type": "SphereCollider", "radius": 1, "center": [0, 0.5, 0]}]},
            {"name": "Fx0", "active": false}, {"name": "Fx1", "active": false}, {"name": "Fx2", "active": false},
            {"name": "Picker", "components": [{"type": "AudioSource"}, {"type": "ClickItem", "camera": {"ref": "Cam"},
                "CollectedEffect": [{"ref": "Fx0"}, {"ref": "Fx1"}, {"ref": "Fx2"}]}]}]})"))
            << world.log().Dump();
        world.StepFrames(1);
        gem = world.Find("Gem");
        picker = world.Find("Picker")->GetComponent<ClickItem>();
    }
    void TapCentre() {
        auto* cam = world.Find("Cam")->GetComponent<engine::Camera>();
        platform::TouchInput::TouchDown(0, {cam->pixelWidth() / 2.0f, cam->pixelHeight() / 2.0f});
        // One frame lets Update see the press; the release gets its own frame, so the next tap
        // counts as a new press.
        world.StepFrames(1);
        platform::TouchInput::TouchUp(0);
        world.StepFrames(1);
    }
    engine::testing::World world;
    engine::GameObject* gem = nullptr;
    ClickItem* picker = nullptr;
};

TEST_F(ClickItemTest, ATappedItemGoesAndComesBackAfterItsEffect) {
    TapCentre();
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_EQ(picker->EffectCount, 1);
    EXPECT_TRUE(world.log().Contains("Item"));
    world.StepSeconds(0.95f);
    EXPECT_TRUE(gem->activeSelf());
}

TEST_F(ClickItemTest, TheFourthTapReusesTheFirstEffect) {
    for (int i = 0; i < 3; ++i) {
        TapCentre();
        // The item must be back before the next tap, or the ray finds nothing to collect.
        world.StepSeconds(1.0f);
    }
    // Three taps took the index through 1 and 2 back to 0.
    EXPECT_EQ(picker->EffectCount, 0);
    TapCentre();
    EXPECT_EQ(picker->EffectCount, 1);
}

}  // namespace
}  // namespace gameplay
