/*
 * Plays the bundled gameplay scene in a simulated engine world and checks what the hub does to the
 * hero, the screen, time and the stored counters. Each test enters the scene through the fixture,
 * moves time on by frames or seconds, then reads the result from scene objects, the player prefs,
 * the log or the captured trace. Anything the scene's start reads, such as the restart flag or the
 * first-visit mark, has to be set before `Enter`. Timing checks come in pairs, one just before the
 * moment and one just after it.
 */
#include "gameplay/gameplay_script_handler.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gameplay/camera_distance_system.h"
#include "gameplay/game_hero_entry.h"
#include "gameplay/gameplay_hub_events.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_third_person_controller.h"
#include "platform/image_effects/drunk_effect.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;
using engine::Time;

// The bundled gameplay scene, entered as the game enters it: the advert facade is already
// there, kept from the first scene.
class GameHeroTest : public ::testing::Test {
protected:
    // ASSERT macros leave the function with a plain return, so `Enter` has to stay void.
    void Enter() { ASSERT_NO_FATAL_FAILURE(testing::EnterGameHero(world)); }
    // Looked up through the static at each call, so after a scene reload it gives the hub that has
    // claimed `instance` since. It needs an entered scene, as the reference is taken without a
    // null check.
    GameplayScript_Handler& hub() { return *GameplayScript_Handler::instance; }
    engine::GameObject* hero() { return world.Find("Hero"); }
    engine::Vector3 HeroAt() { return hero()->transform()->position(); }
    engine::Vector3 Spawn(int index) {
        return world.Find("SpawnPoints/SpawnPoint" + std::to_string(index))->transform()->position();
    }
    // A missing object counts as not shown, so a mistyped path also satisfies EXPECT_FALSE. An
    // active object under an inactive parent is not shown either.
    bool Shown(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }
    float ButtonsAlpha() {
        return world.Find("Canvas/PlayerGamePanel/ActionButtons")->GetComponent<engine::CanvasGroup>()->alpha;
    }
    float BlendAlpha() { return hub().blendImage->color.a; }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

TEST_F(GameHeroTest, StartPlacesTheHeroFadesInAndMarksTheVisit) {
    Enter();
    EXPECT_TRUE(Shown("Hero"));
    EXPECT_TRUE(Shown("HeroCameraRig"));
    EXPECT_TRUE(Shown("HUDNavigation"));
    // Checked before any frame has run: the hero is placed while the scene is being entered,
    // whereas the buttons and the visit mark wait for the first frame.
    EXPECT_LT(engine::Vec::Distance(HeroAt(), Spawn(0)), 0.01f);
    EXPECT_EQ(ButtonsAlpha(), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("ComingFromGP", 0), 0);
    EXPECT_TRUE(world.log().Contains("Game Started"));

    world.StepFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("ComingFromGP", 0), 1);
    EXPECT_EQ(ButtonsAlpha(), 1.0f);
    EXPECT_TRUE(world.log().Contains("Show Mediation Banner"));
    EXPECT_TRUE(hero()->GetComponent<com::quillon::games::tqThirdPersonController>()->IsGrapplingRopeAvailable());

    // The fade rises for 2 s and falls for 2 s: alpha is about 0.5 at 1 s, 1 at 2 s and 0.5 again
    // at 3 s. The last step is 1.05 s, to land just past the 4 s end, where the image is also
    // switched off.
    world.StepSeconds(1.0f);
    EXPECT_GT(BlendAlpha(), 0.4f);
    EXPECT_LT(BlendAlpha(), 0.6f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(BlendAlpha(), 1.0f, 0.02f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(BlendAlpha(), 0.5f, 0.05f);
    EXPECT_TRUE(Shown("Canvas/BlendImage"));
    world.StepSeconds(1.05f);
    EXPECT_NEAR(BlendAlpha(), 0.0f, 0.02f);
    EXPECT_FALSE(Shown("Canvas/BlendImage"));
    EXPECT_TRUE(Shown("Canvas/CashBar"));
}

TEST_F(GameHeroTest, AStartAfterADeathReloadUsesTheRevivePointOnce) {
    GameplayHubEvents::Current().restarted = true;
    Enter();
    EXPECT_LT(engine::Vec::Distance(HeroAt(), Spawn(1)), 0.01f);
    EXPECT_FALSE(GameplayHubEvents::Current().restarted);
    // The second load happens with the flag already used up, so the hero is back at point 0
    // instead of the revive point.
    ASSERT_TRUE(world.LoadScene("GameHero"));
    EXPECT_LT(engine::Vec::Distance(HeroAt(), Spawn(0)), 0.01f);
}

// The banner and the buttons come back on every start; only the first visit is stored.
TEST_F(GameHeroTest, ALaterVisitStillShowsTheButtonsAndTheBanner) {
    PlayerPrefs::SetInt("ComingFromGP", 1);
    Enter();
    world.StepFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("ComingFromGP", 0), 1);
    EXPECT_EQ(ButtonsAlpha(), 1.0f);
    EXPECT_TRUE(world.log().Contains("Show Mediation Banner"));
}

TEST_F(GameHeroTest, TheCameraForDrawDistancesDependsOnTheVehicle) {
    Enter();
    world.StepFrames(1);
    auto* distances = world.Find("CameraDistances")->GetComponent<CameraDistanceSystem>();
    EXPECT_EQ(distances->mainCamera.get(), world.Find("HeroCameraRig/HeroCamera")->GetComponent<engine::Camera>());

    // The car rig holds its camera two levels down, rig to arm to lens, while the hero's rig has
    // it on a direct child. `UsedAICar` is set before `OnePlayerSetUp`, because the camera is
    // picked by the vehicle in use.
    engine::GameObject* rig = world.engine().CreateGameObject("CarRig");
    engine::GameObject* arm = world.engine().CreateGameObject("Arm");
    engine::GameObject* lens = world.engine().CreateGameObject("Lens");
    arm->transform()->SetParent(rig->transform());
    lens->transform()->SetParent(arm->transform());
    auto* carCamera = lens->AddComponent<engine::Camera>();
    hub().UsedAICar = world.engine().CreateGameObject("Car");
    hub().OnePlayerSetUp(hub().UsedAICar.get(), rig);
    EXPECT_EQ(distances->mainCamera.get(), carCamera);
    EXPECT_EQ(hub().PlayerObject.get(), hub().UsedAICar.get());
    EXPECT_EQ(hub().PlayerCamera.get(), rig);
}

TEST_F(GameHeroTest, HidingAndShowingTheButtonsSwitchesEveryGroupWhole) {
    Enter();
    world.StepFrames(1);
    hub().hideButtons();
    for (const auto& group : hub().gpButtons) {
        const auto* canvas = group->GetComponent<engine::CanvasGroup>();
        // The two flags are checked along with alpha because a group that is merely transparent
        // could still take touches.
        EXPECT_EQ(canvas->alpha, 0.0f);
        EXPECT_FALSE(canvas->interactable);
        EXPECT_FALSE(canvas->blocksRaycasts);
    }
    hub().showButtons();
    for (const auto& group : hub().gpButtons) {
        const auto* canvas = group->GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(canvas->alpha, 1.0f);
        EXPECT_TRUE(canvas->interactable);
        EXPECT_TRUE(canvas->blocksRaycasts);
    }
}

// The map goes whether or not anything listens for the end of the game.
TEST_F(GameHeroTest, DisablingTheHubRemovesTheMapAndRaisesTheGameFinished) {
    Enter();
    world.StepFrames(1);
    // This second reference tells a destroyed map from one the hub has merely let go of: both it
    // and the hub's own must read empty.
    engine::Ref<engine::GameObject> map = world.engine().CreateGameObject("Map");
    hub().mapInstance = map;
    hub().enabled = false;
    world.StepFrames(1);
    EXPECT_FALSE(map);
    EXPECT_FALSE(hub().mapInstance);

    int finished = 0;
    // Subscribed after the first disable, so the count covers just the second one, which needs the
    // hub enabled again first.
    GameplayHubEvents::Current().OnGameFinished.Subscribe([&] { ++finished; });
    hub().enabled = true;
    hub().enabled = false;
    EXPECT_EQ(finished, 1);
}

TEST_F(GameHeroTest, RealTimeEndsSlowMotionAndTheDrunkView) {
    Enter();
    world.StepFrames(1);
    std::vector<platform::DrunkEffect*> drunk;
    for (engine::GameObject* rig : {hub().Player_Camera.get(), hub().Player_Heli_Camera.get(), hub().DriveCam.get()})
        for (platform::DrunkEffect* effect : rig->GetComponentsInChildren<platform::DrunkEffect>(true)) {
            effect->enabled = true;
            drunk.push_back(effect);
        }
    // Guards the loop further down: with no effects found, its checks would pass without testing
    // anything.
    ASSERT_EQ(drunk.size(), 3u);
    hub().slowMoState = true;
    // Slow motion scales the physics step with time: 0.02 * 0.05 = 0.001. Both values must be away
    // from normal here for their return to 1 and 0.02 to show.
    Time::timeScale = 0.05f;
    Time::fixedDeltaTime = 0.001f;
    hub().DoRealtime();
    for (const platform::DrunkEffect* effect : drunk) EXPECT_FALSE(effect->enabled);
    EXPECT_FALSE(hub().slowMoState);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(GameHeroTest, TheHubIsClaimedAgainByTheReloadedScene) {
    Enter();
    GameplayScript_Handler* first = GameplayScript_Handler::instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(world.LoadScene("GameHero"));
    ASSERT_NE(GameplayScript_Handler::instance.get(), nullptr);
    // The hub has several bases, so its address as a `GameplayHubView` may differ from its own;
    // the cast makes both sides the same kind of pointer.
    EXPECT_EQ(shell::GameplayHubLink::Hub(),
              static_cast<shell::GameplayHubView*>(GameplayScript_Handler::instance.get()));
    // Comparing the scene shows that the new hub holds the claim. An address different from
    // `first` would be weaker evidence, since memory can be reused.
    EXPECT_EQ(GameplayScript_Handler::instance->gameObject()->scene(), &engine::SceneManager::GetActiveScene());
}

// The bar fills over the delay in game time and the scene loads on the frame after it shows
// full; a delay of 0 loads on the second frame.
TEST_F(GameHeroTest, TheLoadingBarFillsOverItsDelayBeforeTheSceneLoads) {
    // At 60 frames a second, 3 s take 180 frames, and the two frames also seen with a delay of 0
    // make 182.
    for (const auto& [delay, loadedBy] : std::vector<std::pair<float, int>>{{3.0f, 182}, {0.0f, 2}}) {
        SCOPED_TRACE(delay);
        Enter();
        world.StepFrames(1);
        hub().loadingDelayTime = delay;
        const engine::Ref<engine::GameObject> oldHero = hub().Player_Object;
        hub().StartCoroutine(hub().LoadingSceneManager("GameHero"));
        EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
        int frames = 0;
        // The old hero's reference empties when its scene is replaced, which marks the load. The
        // cap of 400 ends the loop if the load never comes.
        while (oldHero && frames < 400) {
            world.StepFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, loadedBy);
    }
}

// A fall into the water on foot: the death screen at once, the death screen's end after 4 s
// and the revive at the revive point 2 s later, once.
TEST_F(GameHeroTest, AWaterDeathOnFootRevivesAtTheRevivePointAfterSixSeconds) {
    Enter();
    // Waits out the 4 s opening fade, which uses the same blend image as the death screen.
    world.StepSeconds(4.5f);
    hero()->transform()->SetPosition({0.0f, -1.0f, 30.0f});
    world.StepFrames(3);
    ASSERT_TRUE(Shown("Canvas/WastedScreen")) << world.log().Dump();
    EXPECT_EQ(BlendAlpha(), 1.0f);
    EXPECT_EQ(ButtonsAlpha(), 0.0f);
    // A second fall while the first is pending must not start another revive; the count at the end
    // of the test proves it.
    hub().PlayerInWater();

    world.StepSeconds(3.9f);
    EXPECT_TRUE(Shown("Canvas/WastedScreen"));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Shown("Canvas/WastedScreen"));
    EXPECT_FALSE(trace.Has("analytics open_world_death_by_water"));
    world.StepSeconds(1.9f);
    EXPECT_TRUE(trace.Has("analytics open_world_death_by_water"));
    EXPECT_LT(engine::Vec::Distance(HeroAt(), Spawn(1)), 0.05f);
    EXPECT_EQ(ButtonsAlpha(), 1.0f);
    EXPECT_TRUE(Shown("TrafficCars"));

    // With the revive already done, a further request must do nothing; the 3 s leave time for a
    // stray one to show up.
    hub().PlayerRevive();
    world.StepSeconds(3.0f);
    EXPECT_EQ(trace.Count("analytics open_world_death_by_water"), 1);
}

// The seat controller and the death screen both ask for the revive; it runs once, with the
// hub's own 5 s after the fall.
TEST_F(GameHeroTest, AVehicleInTheWaterRevivesOnce) {
    Enter();
    world.StepSeconds(4.5f);
    // A vehicle in use is what sends `PlayerInWater` down the vehicle path, with its 5 s wait
    // instead of the 6 s on foot.
    hub().UsedAICar = world.engine().CreateGameObject("Car");
    hub().PlayerInWater();
    EXPECT_TRUE(world.log().Contains("Failed"));
    world.StepSeconds(4.9f);
    EXPECT_FALSE(trace.Has("analytics open_world_death_by_water"));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(trace.Has("analytics open_world_death_by_water"));
    hub().PlayerRevive();
    world.StepSeconds(1.0f);
    EXPECT_EQ(trace.Count("analytics open_world_death_by_water"), 1);
}

TEST_F(GameHeroTest, AWaterDeathLetsGoOfTheRope) {
    Enter();
    world.StepFrames(2);
    auto* rope = hero()->GetComponent<com::quillon::games::tqGrapplingRope>();
    // Puts the rope in the middle of a move, flags and state alike, so that the death has
    // something to interrupt.
    rope->isOnAction = rope->isOnMoveAction = true;
    rope->GrapplingRopeState(com::quillon::games::GrapplingRopeStateType::GrapplingMove);
    hub().PlayerInWater();
    EXPECT_FALSE(rope->isOnMoveAction);
    EXPECT_TRUE(world.log().Contains("tqGrapplingRope Setting False"));
}

}  // namespace
}  // namespace gameplay
