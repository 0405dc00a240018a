/*
 * Builds a ramp in the hero's test world and calls its trigger handlers directly, so no car has to
 * be driven onto it. Listeners count the events, and the enabled states of the two rig cameras
 * tell which view is on.
 */
#include "world/change_cam_stunt.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "platform/car_physics/c_camera.h"
#include "platform/car_physics/car_camera.h"
#include "world/game_hero_test_world.h"

namespace world {
namespace {

class StuntTest : public testing::GameHeroTest {
protected:
    ChangeCamStunt& Ramp(const char* tag) {
        engine::GameObject* ramp = world.engine().CreateGameObject("Ramp");
        ramp->tag = tag;
        ramp->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* stunt = ramp->AddComponent<ChangeCamStunt>();
        stunt->On_TriggerEnter.AddListener([this] { ++entered; });
        stunt->On_TriggerExit.AddListener([this] { ++left; });
        // One frame lets Start run, which fills the ramp's cam before a test reads it.
        world.StepFrames(1);
        return *stunt;
    }
    // Both halves matter: the stunt camera must be on and the chase camera off.
    bool StuntView() {
        engine::GameObject* rig = hub().DriveCam.get();
        return rig->GetComponent<platform::C_Camera>()->enabled && !rig->GetComponent<platform::CarCamera>()->enabled;
    }
    engine::Collider& PlayerCar() { return *world.Find("PlayerCar")->GetComponent<engine::Collider>(); }

    int entered = 0;
    int left = 0;
};

TEST_F(StuntTest, TheDrivenCarOnARampGetsTheStuntViewForThreeSecondsOnce) {
    ChangeCamStunt& ramp = Ramp("StuntStart");
    EXPECT_EQ(ramp.cam.get(), hub().DriveCam->GetComponent<platform::CarCamera>());
    hub().UsedAICar = world.Find("PlayerCar");
    ramp.OnTriggerEnter(PlayerCar());
    ramp.OnTriggerEnter(PlayerCar());
    EXPECT_EQ(entered, 1) << "one stunt at a time";
    EXPECT_TRUE(StuntView());
    EXPECT_EQ(ramp.temp.get(), world.Find("PlayerCar"));
    // The view must hold at 2.9 s and be gone at 3.1 s, when the ramp is also ready for another
    // stunt.
    world.StepSeconds(2.9f);
    EXPECT_TRUE(StuntView());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(StuntView());
    EXPECT_FALSE(ramp.isStunt);
    EXPECT_EQ(ramp.temp.get(), nullptr);
}

TEST_F(StuntTest, AnUntaggedRampOnlyReportsTheCarLeaving) {
    ChangeCamStunt& ramp = Ramp("Untagged");
    hub().UsedAICar = world.Find("PlayerCar");
    // The entry handler requires the "StuntStart" tag, while the exit handler only asks whether
    // the hero is driving.
    ramp.OnTriggerEnter(PlayerCar());
    EXPECT_EQ(entered, 0);
    EXPECT_FALSE(StuntView());
    ramp.OnTriggerExit(PlayerCar());
    EXPECT_EQ(left, 1);
    hub().UsedAICar = nullptr;
    ramp.OnTriggerExit(PlayerCar());
    EXPECT_EQ(left, 1) << "on foot nothing is raised";
}

}  // namespace
}  // namespace world
