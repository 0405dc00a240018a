#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_script_handler.h"
#include "services/my_ads_script.h"

namespace gameplay::testing {

// The bundled city with its phone-call quests, entered as the game enters it (the advert
// facade and the wallet kept from the first scene). Times are seconds since the scene started.
class MissionTest : public ::testing::Test {
protected:
    static constexpr float kFirstRing = 28.0f;

    void Enter() {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Ads", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]},
            {"name": "StoreScript", "template": "StoreScript"}]})",
                                        "scenes/Boot.json"));
        ASSERT_NE(services::MyAdsScript::Instance(), nullptr);
        ASSERT_TRUE(world.LoadScene("GameHero")) << world.log().Dump();
        start_ = engine::Time::time;
    }
    void StepTo(float since) { world.StepSeconds(since - (engine::Time::time - start_)); }
    // Answers the first ring, just after it starts.
    void Accept() {
        StepTo(kFirstRing + 0.5f);
        ASSERT_TRUE(Shown("MissionCanvas/CallDialog"));
        ASSERT_TRUE(world.Tap("MissionCanvas/CallDialog/AnswerButton"));
        world.StepFrames(1);
        ASSERT_TRUE(calls().QuestStarted);
    }
    // The hero walks into a mission marker.
    void Touch(const std::string& marker) {
        engine::GameObject* at = world.Find(marker);
        ASSERT_NE(at, nullptr) << marker;
        hub().Player_Object->transform()->SetPosition(at->transform()->position());
        world.StepFrames(3);
    }

    GameplayScript_Handler& hub() { return *GameplayScript_Handler::instance; }
    GameLevelCallManager& calls() { return *hub().CallManager(); }
    bool Shown(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }
    bool Logged(const std::string& line) { return world.log().Contains(line); }

    engine::testing::World world;
    engine::testing::TraceCapture trace;

private:
    float start_ = 0.0f;
};

}  // namespace gameplay::testing
