/*
 * Checks the hero's sensor handling in two ways: by calling the enter and exit handlers directly,
 * and by moving the hero so that the physics step raises the events. A parameterized test runs the
 * same enter and exit sequence for the car, the bike and the helicopter. The other tests cover
 * disabled colliders, a disabled trigger and real movement.
 */
#include "world/player_action_trigger.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "world/game_hero_test_world.h"

namespace world {
namespace {

using SensorTest = testing::GameHeroTest;

engine::Collider& SensorOf(engine::GameObject& vehicle) {
    return *vehicle.transform()->Find("EntrySensor")->gameObject()->GetComponent<engine::Collider>();
}

struct Sensor {
    const char* vehicle;
    const char* shows;
    const char* hides;  // null: touches no other button
    const char* enterLog;
    const char* exitLog;
};

class SensorKindTest : public SensorTest, public ::testing::WithParamInterface<Sensor> {};

TEST_P(SensorKindTest, EnteringRecordsTheVehicleAndShowsItsButtonLeavingClearsBoth) {
    const Sensor& kind = GetParam();
    engine::GameObject* vehicle = world.Find(kind.vehicle);
    auto& trigger = *hub().Player_Object->GetComponent<PlayerActionTrigger>();
    // All three buttons start shown, so a button that the handler hides can be told from one it
    // leaves alone. The button under test is then switched off, so that showing it is a visible
    // change.
    for (const auto* button : {&hub().EnterButton, &hub().EnterBikeButton, &hub().EnterHeliButton})
        (*button)->SetActive(true);
    world.Find(std::string("Canvas/") + kind.shows)->SetActive(false);

    trigger.OnTriggerEnter(SensorOf(*vehicle));
    EXPECT_EQ(hub().UsedAICar.get(), vehicle);
    EXPECT_TRUE(Shown(std::string("Canvas/") + kind.shows));
    if (kind.hides) {
        EXPECT_FALSE(Shown(std::string("Canvas/") + kind.hides));
    }
    // Counts the shown buttons: the car shows its own, hides the bike's and leaves the
    // helicopter's, giving 2. The helicopter hides none, giving 3.
    EXPECT_EQ(Shown("Canvas/EnterHeliButton") + Shown("Canvas/EnterButton") + Shown("Canvas/EnterBikeButton"),
              kind.hides ? 2 : 3);
    EXPECT_TRUE(world.log().Contains(kind.enterLog));

    trigger.OnTriggerExit(SensorOf(*vehicle));
    EXPECT_EQ(hub().UsedAICar.get(), nullptr);
    EXPECT_FALSE(Shown(std::string("Canvas/") + kind.shows));
    EXPECT_TRUE(world.log().Contains(kind.exitLog));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SensorKindTest,
    ::testing::Values(Sensor{"PlayerCar", "EnterButton", "EnterBikeButton", "EnterCarSensor ", "Exit_EnterCarSensor"},
                      Sensor{"Bike", "EnterBikeButton", "EnterButton", "EnterBikeSenser", "Exit_EnterBikeSenser"},
                      Sensor{"HeliSpawn/Helicopter", "EnterHeliButton", nullptr, "EnterHeliSensor",
                             "Exit_EnterHeliSensor"}));

TEST_F(SensorTest, ASwitchedOffSensorOrTriggerIsIgnored) {
    auto& trigger = *hub().Player_Object->GetComponent<PlayerActionTrigger>();
    engine::Collider& heli = SensorOf(*world.Find("HeliSpawn/Helicopter"));
    heli.enabled = false;
    trigger.OnTriggerEnter(heli);
    EXPECT_EQ(hub().UsedAICar.get(), nullptr);
    EXPECT_FALSE(Shown("Canvas/EnterHeliButton"));

    // A vehicle is put at hand directly, because an ignored exit could not be told from a handled
    // one if the field were already null.
    hub().UsedAICar = world.Find("PlayerCar");
    trigger.OnTriggerExit(heli);
    EXPECT_NE(hub().UsedAICar.get(), nullptr) << "nor on the way out";

    // The car's collider has not been switched off, so here it is the trigger's own flag that
    // stops the exit.
    trigger.enabled = false;
    trigger.OnTriggerExit(SensorOf(*world.Find("PlayerCar")));
    EXPECT_NE(hub().UsedAICar.get(), nullptr);
}

TEST_F(SensorTest, TheHeroWalkingIntoTheBikeSensorOffersTheBike) {
    engine::GameObject* hero = hub().Player_Object.get();
    // As a kinematic body the hero is not moved by gravity or contacts, so it stays where the test
    // puts it.
    hero->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    hero->transform()->SetPosition(world.Find("Bike")->transform()->position());
    world.StepSeconds(0.1f);
    EXPECT_EQ(hub().UsedAICar.get(), world.Find("Bike"));
    EXPECT_TRUE(Shown("Canvas/EnterBikeButton"));
    // Moving off the bike's sensor makes the next physics step raise the exit event.
    hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -2.0f));
    world.StepSeconds(0.1f);
    EXPECT_EQ(hub().UsedAICar.get(), nullptr);
    EXPECT_FALSE(Shown("Canvas/EnterBikeButton"));
}

}  // namespace
}  // namespace world
