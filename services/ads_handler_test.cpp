/*
 * Checks through the log that enabling the component asks for the medium rectangle once and
 * disabling it hides it once.
 */
#include "services/ads_handler.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"

namespace services {
namespace {

TEST(Ads_Handler, ShowsTheMediumRectangleWhileActive) {
    engine::testing::World world;
    // No AdController here: the lines checked come from MyAdsScript, so the test needs no advert
    // service.
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Ads", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]},
        {"name": "Panel", "components": [{"type": "Ads_Handler"}]}]})"));
    world.StepFrames(1);
    EXPECT_EQ(world.log().Count("======================= Show Mediation MREC ======================="), 1);
    world.Find("Panel")->SetActive(false);
    EXPECT_EQ(world.log().Count("======================= Hide Mediation MREC ======================="), 1);
}

}  // namespace
}  // namespace services
