/*
 * Checks where the HUD system places its markers, on the screen and on the radar, against
 * positions worked out by hand from one small scene. Each test gets its own world, loaded and
 * stepped one frame before the body runs. A test then changes the camera, the player or a marker,
 * steps another frame where the system has to recompute, and reads the results back from the
 * markers and the system.
 */
#include "platform/hud_navigation/hud_navigation_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "platform/hud_navigation/hud_navigation_element.h"
#include "platform/hud_navigation/hud_navigation_player_camera.h"
#include "platform/hud_navigation/hud_navigation_player_controller.h"

namespace platform {
namespace {

// The hero at the origin facing +z with a camera behind him; a marker ahead, one behind
// and one far off to the east.
constexpr const char* kScene = R"({"objects": [
    {"name": "Hero", "components": [{"type": "HUDNavigationPlayerController"}]},
    {"name": "Cam", "transform": {"position": [0, 2, -5]}, "components": [{"type": "Camera"}, {"type": "HUDNavigationPlayerCamera"}]},
    {"name": "Car", "transform": {"position": [0, 1, 20]}, "components": [{"type": "HUDNavigationElement"}]},
    {"name": "Shop", "transform": {"position": [0, 0, -30]}, "components": [{"type": "HUDNavigationElement"}]},
    {"name": "Far", "transform": {"position": [200, 0, 0]}, "components": [{"type": "HUDNavigationElement"}]},
    {"name": "Hud", "components": [{"type": "HUDNavigationSystem", "PlayerCamera": {"ref": "Cam"}, "PlayerController": {"ref": "Hero"}}]}]})";

class Hud : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kScene)) << world.log().Dump();
        world.StepFrames(1);
    }
    HUDNavigationElement& Marker(const char* name) { return *world.Find(name)->GetComponent<HUDNavigationElement>(); }
    HUDNavigationSystem& hud() { return *world.Find("Hud")->GetComponent<HUDNavigationSystem>(); }
    engine::testing::World world;
};

TEST_F(Hud, PlacesMarkersOnScreenAndOnTheRadar) {
    EXPECT_TRUE(Marker("Car").indicatorVisible);
    // Car and camera both have x = 0 and the camera looks along +z, so the car falls on the
    // vertical centre line of the screen.
    EXPECT_NEAR(Marker("Car").screenPosition.x, 960.0f, 1.0f);
    EXPECT_FALSE(Marker("Shop").isOnScreen) << "behind the camera";
    EXPECT_NEAR(Marker("Car").radarPosition.y, 0.4f, 1e-3f) << "20 m ahead of a 50 m radar";
    // Radar positions are shares of the radar's range, with behind as negative y: -30 / 50 = -0.6.
    EXPECT_NEAR(Marker("Shop").radarPosition.y, -0.6f, 1e-3f);
    EXPECT_TRUE(Marker("Shop").radarVisible);
    EXPECT_FALSE(Marker("Far").radarVisible);
    EXPECT_NEAR(Marker("Far").distance, 200.0f, 1e-3f);
    EXPECT_TRUE(hud().playerArrowVisible);
}

TEST_F(Hud, TheRadarTurnsWithThePlayerCameraAndFollowsANewPlayer) {
    world.Find("Cam")->transform()->SetEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
    world.StepFrames(1);
    EXPECT_NEAR(hud().radarHeading, 90.0f, 1e-3f);
    EXPECT_NEAR(Marker("Car").radarPosition.x, -0.4f, 1e-3f) << "ahead of the hero is now to the view's left";
    // The hero still faces 0 while the view faces 90, and 0 - 90 gives the arrow's angle.
    EXPECT_NEAR(hud().playerArrowAngle, -90.0f, 1e-3f);

    world.Find("Cam")->GetComponent<HUDNavigationPlayerCamera>()->enabled = false;
    world.Find("Hero")->GetComponent<HUDNavigationPlayerController>()->enabled = false;
    hud().ChangePlayerController(world.Find("Car")->transform());
    world.StepFrames(1);
    EXPECT_NEAR(hud().radarHeading, 0.0f, 1e-3f) << "without its camera component the radar follows the player";
    EXPECT_FALSE(hud().playerArrowVisible);
    // The car at z = 20 is the radar's centre now, so the shop at z = -30 lies 50 m behind it: -50
    // / 50 = -1.
    EXPECT_NEAR(Marker("Shop").radarPosition.y, -1.0f, 1e-3f);
}

TEST_F(Hud, DisabledMarkersAndAMissingCameraShowNothing) {
    Marker("Car").enabled = false;
    // No frame is stepped since the marker was disabled, so its flags have to clear at once and
    // not on the next update.
    EXPECT_FALSE(Marker("Car").indicatorVisible);
    EXPECT_FALSE(Marker("Car").radarVisible);
    hud().ChangePlayerCamera(nullptr);
    world.StepFrames(1);
    EXPECT_FALSE(Marker("Car").indicatorVisible);
    EXPECT_FALSE(Marker("Shop").isOnScreen);
    // The radar works from the player, so losing the camera takes the shop off the screen but not
    // off the radar.
    EXPECT_TRUE(Marker("Shop").radarVisible);
}

}  // namespace
}  // namespace platform
