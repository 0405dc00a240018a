/*
 * Plays the hero's death from start to end in a stepped world and checks what the player would
 * see, the clock and the trace. Each test calls Enter first, changes the health through state(),
 * then steps frames by a fixed time or with StepUntil until a stage shows. The helpers look the
 * hero, its watch and the camera up again on each call, because a death reloads the scene and
 * replaces these objects.
 */
#include "gameplay/health_system_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "gameplay/camera_rotation_on_player_death.h"
#include "gameplay/game_hero_entry.h"
#include "gameplay/gameplay_hub_events.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/image_effects/black_and_white_effect.h"
#include "platform/third_person/third_person_camera.h"

namespace gameplay {
namespace {

using engine::Time;

constexpr const char* kKillerDeath = "analytics open_world_death_by_killer";

class HeroDeathTest : public ::testing::Test {
protected:
    void Enter() {
        // A fatal failure inside EnterGameHero ends Enter here, before the 4.5 s are stepped.
        ASSERT_NO_FATAL_FAILURE(testing::EnterGameHero(world));
        world.StepSeconds(4.5f);
    }
    // The hub's hero, found hidden too.
    engine::GameObject* hero() { return GameplayScript_Handler::instance->Player_Object.get(); }
    QORToolkit::QOR_StateManager& state() { return *hero()->GetComponent<QORToolkit::QOR_StateManager>(); }
    HealthSystemManager& watch() { return *hero()->GetComponent<HealthSystemManager>(); }
    engine::GameObject* Camera() { return world.Find("HeroCameraRig/HeroCamera"); }
    bool Shown(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }
    // Steps frames until `done` holds, at most `limit` seconds of real time; false if it never did.
    template <class P> bool StepUntil(P done, float limit) {
        // The condition is tested before each frame, so one that already holds costs no step. The
        // loop counts 1/60 s per frame whatever the time scale is, so a limit of 4 s means about
        // 240 frames even while the game is slowed.
        for (float waited = 0.0f; waited < limit; waited += 1.0f / 60.0f) {
            if (done()) return true;
            world.StepFrames(1);
        }
        // One last test, for a condition that came true in the final frame.
        return done();
    }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

TEST_F(HeroDeathTest, DeathByDamageGreysTurnsShowsWastedAndReloadsAtTheRevivePoint) {
    Enter();
    state().currentHealth(0.0f);
    // A single frame is enough: the first Update with no health left turns the grey on and starts
    // the effects.
    world.StepFrames(1);
    EXPECT_TRUE(Camera()->GetComponent<platform::BlackAndWhiteEffect>()->isActiveAndEnabled());
    auto* turn = Camera()->GetComponent<CameraRotationOnPlayerDeath>();
    EXPECT_TRUE(turn->isActiveAndEnabled());
    EXPECT_TRUE(turn->enableEffect);
    EXPECT_TRUE(world.log().Contains("cameraRotationScript"));
    world.StepSeconds(1.0f);
    // The open death camera window slows the game, so game time and real time drift apart from
    // here on.
    EXPECT_LT(Time::timeScale, 0.95f);

    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/WastedScreen"); }, 4.0f));
    EXPECT_GE(watch().TimeDissolveWait, 2.0f);
    // StepUntil stops on the frame that shows the screen, so the wait can have passed 2 s by one
    // frame at most: 2 + 1/60 is about 2.017.
    EXPECT_LT(watch().TimeDissolveWait, 2.02f);
    // The killer event belongs to the death itself, which has to wait for the dissolve that is
    // only now beginning.
    EXPECT_FALSE(trace.Has(kKillerDeath));

    ASSERT_TRUE(StepUntil([&] { return trace.Has(kKillerDeath); }, 4.0f));
    EXPECT_TRUE(world.log().Contains("Died-Player"));
    EXPECT_FALSE(Shown("Hero"));
    // Both clocks are read at the death so that the wait before the reload can be measured in game
    // time and in real time.
    const float diedAt = Time::time;
    const float diedAtReal = Time::realtimeSinceStartup;

    // The window closes at 4 s of game time with the game at full speed again.
    ASSERT_TRUE(StepUntil([&] { return !turn->isActiveAndEnabled(); }, 4.0f));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);

    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/LoadingPanel"); }, 5.0f));
    EXPECT_NEAR(Time::time - diedAt, 3.0f, 0.05f) << "a wait in game time";
    EXPECT_GT(Time::realtimeSinceStartup - diedAtReal, 3.1f) << "longer in real time, as the game was slowed";
    EXPECT_TRUE(GameplayHubEvents::Current().restarted);
    EXPECT_FALSE(Shown("Canvas/WastedScreen"));

    // Keeps hold of the old hero, since hero() would answer with the new one after the reload. The
    // reference turns empty when its object is destroyed, which marks the moment the old scene is
    // gone.
    const engine::Ref<engine::GameObject> deadHero = hero();
    ASSERT_TRUE(deadHero);
    ASSERT_TRUE(StepUntil([&] { return !deadHero; }, 3.0f));
    ASSERT_NE(GameplayScript_Handler::instance.get(), nullptr);
    EXPECT_EQ(world.ActiveSceneName(), "GameHero");
    // The restart flag was true before the reload and has to be used up by the new scene.
    EXPECT_FALSE(GameplayHubEvents::Current().restarted);
    const engine::Vector3 revivePoint = world.Find("SpawnPoints/SpawnPoint1")->transform()->position();
    EXPECT_LT(engine::Vec::Distance(hero()->transform()->position(), revivePoint), 0.01f);
    // Counted over the whole run, so neither the reload nor the fresh hero may send the event
    // again.
    EXPECT_EQ(trace.Count(kKillerDeath), 1);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Shown("Canvas/EnterButton")) << "the revive point is clear of every car's entry sensor";
}

// While its window is open the death camera alone moves the hero camera: it turns toward the
// body, and the follow camera takes over again when the window closes.
TEST_F(HeroDeathTest, TheDeathCameraAloneTurnsTheCameraWhileItsWindowIsOpen) {
    Enter();
    engine::Transform& camera = *Camera()->transform();
    auto* follow = Camera()->GetComponent<third_person::ThirdPersonCamera>();
    ASSERT_NE(follow, nullptr);
    // The cosine of the angle between the camera's view and the line to the hero: 1 when it looks
    // straight at the hero, 0 when the hero is square to the side.
    const auto facing = [&] {
        return engine::Vec::Dot(camera.forward(),
                                engine::Vec::Normalize(hero()->transform()->position() - camera.position()));
    };
    // Moves the hero 4 units to the camera's right, so that the view starts off the body and has
    // an angle to turn through.
    hero()->transform()->SetPosition(hero()->transform()->position() + camera.right() * 4.0f);
    world.StepFrames(1);
    // The baseline is taken after a frame with the hero in its new place, so whatever the camera
    // does in that frame is not counted as the death camera's turn.
    const float before = facing();
    const engine::Vector3 placed = camera.position();
    state().currentHealth(0.0f);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(follow->enabled) << "held off while the window is open";
    EXPECT_GT(facing(), before + 0.05f) << "turned toward the body";
    // An exact comparison: the death camera may rotate the camera, but even a slight move by
    // another script fails here.
    EXPECT_EQ(camera.position(), placed) << "nothing else moves it";
    auto* turn = Camera()->GetComponent<CameraRotationOnPlayerDeath>();
    ASSERT_TRUE(StepUntil([&] { return !turn->isActiveAndEnabled(); }, 6.0f));
    EXPECT_TRUE(follow->enabled);
}

// Health below 0 is a death as well, and the watch runs the death step once.
TEST_F(HeroDeathTest, HealthBelowZeroDiesOnce) {
    Enter();
    state().currentHealth(-5.0f);
    ASSERT_TRUE(StepUntil([&] { return trace.Has(kKillerDeath); }, 6.0f));
    EXPECT_TRUE(watch().Died);
    // An extra Update on top of the stepped ones: with alive_bool and Died both set, neither the
    // dying step nor Death may run again.
    watch().Update();
    world.StepSeconds(1.0f);
    EXPECT_EQ(trace.Count(kKillerDeath), 1);
    EXPECT_EQ(world.log().Count("Died-Player"), 1);
}

TEST_F(HeroDeathTest, ALivingHeroStartsNothing) {
    Enter();
    // Longer than the 2 s wait, so a death sequence begun by mistake at the start would have
    // reached the Wasted screen.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(Camera()->GetComponent<platform::BlackAndWhiteEffect>()->isActiveAndEnabled());
    EXPECT_FALSE(Shown("Canvas/WastedScreen"));
    // Only DyingStep adds to this timer, so exactly 0 proves that it never ran with time passing.
    EXPECT_EQ(watch().TimeDissolveWait, 0.0f);
}

}  // namespace
}  // namespace gameplay
