#pragma once
#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "services/my_ads_script.h"

namespace gameplay::testing {

// Loads the bundled city as the game enters it: the advert facade is already there, kept from
// the first scene. Call under ASSERT_NO_FATAL_FAILURE.
inline void EnterGameHero(engine::testing::World& world) {
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Ads", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]}]})",
                                    "scenes/Boot.json"));
    ASSERT_NE(services::MyAdsScript::Instance(), nullptr);
    ASSERT_TRUE(world.LoadScene("GameHero")) << world.log().Dump();
}

}  // namespace gameplay::testing
