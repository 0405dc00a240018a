#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "gameplay/game_hero_entry.h"
#include "gameplay/gameplay_script_handler.h"

namespace world::testing {

// The bundled city with its parked car, bike, helicopter and two traffic cars queued at a red
// light, entered as the game enters it: the advert facade is already there, kept from the
// first scene.
class GameHeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(gameplay::testing::EnterGameHero(world));
        world.StepSeconds(1.0f);
    }
    gameplay::GameplayScript_Handler& hub() { return *gameplay::GameplayScript_Handler::instance; }
    bool Shown(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

}  // namespace world::testing
