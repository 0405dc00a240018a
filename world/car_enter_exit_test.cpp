/*
 * Puts the hero into cars, a helicopter and a bike through the hub and checks what riding, leaving
 * and pooling do to tags, panels, cameras, stored counters and pools. A ride starts by setting
 * hub().UsedAICar and calling one of the hub's entering functions; simulated time is then stepped
 * to just before and just after a deadline. The steps add up within a test, so changing one moves
 * the checks after it. Other tests call CarEnterExit directly, for its counters, spawn points and
 * return to the pool.
 */
#include "world/car_enter_exit.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/store/player_prefs.h"
#include "gameplay/camera_distance_system.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/bike_physics/bike_camera.h"
#include "platform/bike_physics/bike_controller.h"
#include "platform/car_physics/car_controller.h"
#include "platform/hud_navigation/hud_navigation_player_controller.h"
#include "platform/hud_navigation/hud_navigation_system.h"
#include "platform/touch_input/touch_input.h"
#include "platform/traffic/traffic_ai.h"
#include "platform/weapon_switch/weapon_controller.h"
#include "world/follow_target_camera.h"
#include "world/game_hero_test_world.h"
#include "world/m_traffic_driver.h"
#include "world/m_ts_simple_car.h"

namespace world {
namespace {

using engine::PlayerPrefs;
using gameplay::GameplayScript_Handler;

using VehicleTest = testing::GameHeroTest;

TEST_F(VehicleTest, TheHeroTakesATrafficCarFromItsDriverWhoGoesBackToThePool) {
    engine::GameObject* car = world.Find("TrafficCars/TrafficCar2");
    ASSERT_NE(car, nullptr);
    CarEnterExit& seat = *car->GetComponent<CarEnterExit>();
    EXPECT_EQ(car->tag, "TrafficCar");
    EXPECT_EQ(car->layer(), 21);
    // Kept in a local because entry clears seat.tDriver, while the checks further down still
    // follow this same driver into the pool and back.
    engine::GameObject* driver = seat.tDriver.get();
    ASSERT_NE(driver, nullptr) << "a traffic car drives with a driver seated";

    // The entering functions take their vehicle from UsedAICar, so it has to be set first; with
    // null they do nothing.
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    EXPECT_TRUE(world.log().Contains("Traffic Car"));
    EXPECT_EQ(car->tag, "Player");
    EXPECT_EQ(car->layer(), 8);
    EXPECT_TRUE(hub().isRiding);
    EXPECT_EQ(hub().PlayerObject.get(), car);
    EXPECT_EQ(hub().PlayerCamera.get(), world.Find("DriveCam"));
    EXPECT_FALSE(hub().Player_Object->activeSelf());
    EXPECT_TRUE(Shown("Canvas/DriveGamePanel"));
    EXPECT_TRUE(Shown("Canvas/ExitButton"));
    EXPECT_FALSE(Shown("Canvas/EnterButton"));
    EXPECT_FALSE(car->GetComponent<platform::TrafficAI>()->enabled);
    EXPECT_FALSE(car->GetComponent<MTSSimpleCar>()->enabled);
    EXPECT_EQ(seat.tDriver.get(), nullptr);
    EXPECT_TRUE(driver->GetComponent<MTrafficDriver>()->enabled) << "the driver climbs out";
    EXPECT_EQ(PlayerPrefs::GetInt("total_car_traffic_played", 0), 1);
    // The 1 inside the key is the kind of car, while the value is the number of uses. The total
    // above it is shared by the traffic kinds.
    EXPECT_EQ(PlayerPrefs::GetInt("cars_traffic_1_used_", 0), 1);

    const engine::Vector3 start = car->transform()->position();
    platform::TouchInput::PressButton("Gas");
    world.StepSeconds(3.0f);
    platform::TouchInput::ReleaseButton("Gas");
    EXPECT_GT(engine::Vec::Distance(car->transform()->position(), start), 3.0f) << "the hero drives it away";

    // The 3 s drive counts too: 3.0 + 6.1 = 9.1 s since the driver climbed out, just past the 9 s
    // he is given.
    world.StepSeconds(6.1f);
    EXPECT_FALSE(driver->activeSelf());
    EXPECT_EQ(driver->transform()->parent(), hub().trafficDriverPool.get()) << "9 s after climbing out";
    // Sends the car away as a mission would. Activating it again puts it back into traffic mode,
    // which needs a driver, and the one pooled above is taken.
    seat.callingMethodForMission();
    car->SetActive(true);
    EXPECT_EQ(seat.tDriver.get(), driver) << "the pooled driver takes the next seat";
    EXPECT_TRUE(driver->activeSelf());
    EXPECT_EQ(car->tag, "TrafficCar");
    EXPECT_TRUE(car->GetComponent<platform::TrafficAI>()->enabled);
}

// What each kind takes to bring the walking hero back after the exit button.
struct Ride {
    const char* vehicle;
    // Pointers to hub members let one test body call the right pair of functions for each kind, as
    // in (hub().*ride.enter)().
    void (GameplayScript_Handler::*enter)();
    void (GameplayScript_Handler::*exit)();
    // Seconds from the exit call until the walking hero is active again. The test looks 0.05 s to
    // either side, so a car's 2.0 is checked at 1.95 and 2.05 s.
    float heroBackAfter;
    const char* counter;
    const char* camera;  // the one the draw distances follow while riding
};

// Runs the same ride once for each row of the table below. The expected counts of 1 and then 2
// hold only if a row starts with its counter at 0.
class VehicleRideTest : public VehicleTest, public ::testing::WithParamInterface<Ride> {};

TEST_P(VehicleRideTest, EachKindSeatsTheHeroAndBringsHimBackOnTime) {
    const Ride& ride = GetParam();
    engine::GameObject* vehicle = world.Find(ride.vehicle);
    ASSERT_NE(vehicle, nullptr);
    CarEnterExit& seat = *vehicle->GetComponent<CarEnterExit>();
    hub().UsedAICar = vehicle;
    (hub().*ride.enter)();
    EXPECT_TRUE(hub().isRiding);
    EXPECT_EQ(hub().PlayerObject.get(), vehicle);
    EXPECT_FALSE(hub().Player_Object->activeSelf());
    EXPECT_TRUE(seat.EnterPlayer->activeSelf());
    EXPECT_EQ(vehicle->tag, "Player");
    EXPECT_EQ(vehicle->layer(), 8);
    EXPECT_EQ(PlayerPrefs::GetInt(ride.counter, 0), 1);
    EXPECT_EQ(hub().cds_system->mainCamera.get(), world.Find(ride.camera)->GetComponent<engine::Camera>());
    // Longer than the 2.4 s after which a car's door animator rests, so the exit starts from a
    // settled ride.
    world.StepSeconds(3.0f);

    (hub().*ride.exit)();
    EXPECT_FALSE(hub().isRiding) << "cleared as the exit starts";
    // The exit lets go of the vehicle at once, which is why it must be set again before the second
    // entry below.
    EXPECT_EQ(hub().UsedAICar.get(), nullptr);
    EXPECT_TRUE(seat.ExitPlayer->activeSelf());
    EXPECT_TRUE(seat.exiting());
    // Until this deadline the ExitPlayer model beside the vehicle stands in for the hero, and the
    // two swap together: one is shown as the other is hidden.
    world.StepSeconds(ride.heroBackAfter - 0.05f);
    EXPECT_FALSE(hub().Player_Object->activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(hub().Player_Object->activeSelf());
    EXPECT_FALSE(seat.ExitPlayer->activeSelf());
    EXPECT_EQ(hub().PlayerObject.get(), hub().Player_Object.get());
    EXPECT_LT(engine::Vec::Distance(hub().Player_Object->transform()->position(), seat.ExitPlayerPosition1->position()),
              0.5f);
    // The exit routine is given half a second more after the hero is back, for a car 2.55 s in
    // all. It has to be over before the next entry, which would otherwise be refused.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(seat.exiting());
    EXPECT_TRUE(hub().PlayerGamePanel->activeSelf());
    EXPECT_EQ(hub().hudNavigationSystem->PlayerController.get(), hub().Player_Object->transform());

    hub().UsedAICar = vehicle;
    (hub().*ride.enter)();
    EXPECT_EQ(PlayerPrefs::GetInt(ride.counter, 0), 2) << "one more per entry";
}

// A car takes 2.0 s to bring the hero back, the helicopter and the bike 1.5 s. The helicopter,
// kind 8, is counted under the same "cars_player_" prefix as the cars, while the bike, kind 9, has
// its own "bikes_player_". The traffic car is driven through the same hub functions as the player
// car but counted under "cars_traffic_".
INSTANTIATE_TEST_SUITE_P(
    Kinds, VehicleRideTest,
    ::testing::Values(
        Ride{"PlayerCar", &GameplayScript_Handler::CarEnteringFunction, &GameplayScript_Handler::CarExitingFunction,
             2.0f, "cars_player_0_used_", "DriveCam/Pivot/CarCamera"},
        Ride{"TrafficCars/TrafficCar2", &GameplayScript_Handler::CarEnteringFunction,
             &GameplayScript_Handler::CarExitingFunction, 2.0f, "cars_traffic_1_used_", "DriveCam/Pivot/CarCamera"},
        Ride{"HeliSpawn/Helicopter", &GameplayScript_Handler::CarEnteringHeliFunction,
             &GameplayScript_Handler::CarExitingHeliFunction, 1.5f, "cars_player_8_used_", "HeliCameraRig/HeliCamera"},
        Ride{"Bike", &GameplayScript_Handler::CarEnteringBikeFunction, &GameplayScript_Handler::CarExitingBikeFunction,
             1.5f, "bikes_player_9_used_", "BikeCamera"}));

TEST_F(VehicleTest, ACarOpensAndClosesItsDoorAndUnfreezesTwoSecondsAfterEntry) {
    engine::GameObject* car = world.Find("PlayerCar");
    CarEnterExit& seat = *car->GetComponent<CarEnterExit>();
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    EXPECT_TRUE(seat.m_Animator->enabled);
    EXPECT_TRUE(seat.m_Animator->GetBool("IsDoorOpen"));
    EXPECT_TRUE(car->GetComponent<platform::CarController>()->engineRunning);
    EXPECT_EQ(hub().PlayerCamera.get(), world.Find("DriveCam"));
    auto* radar = car->GetComponent<platform::HUDNavigationPlayerController>();
    // Checks fall at 1.15, 1.25, 2.05 and 2.45 s after entry. The door flag must drop between the
    // first two, the car unfreeze by the third and the animator be off by the fourth.
    world.StepSeconds(1.15f);
    EXPECT_TRUE(seat.m_Animator->GetBool("IsDoorOpen"));
    world.StepSeconds(0.1f);
    EXPECT_FALSE(seat.m_Animator->GetBool("IsDoorOpen"));
    // The radar component serves as the visible sign of freezing: it is off while the car is
    // frozen and on once it is released.
    EXPECT_FALSE(radar->enabled);
    world.StepSeconds(0.8f);
    EXPECT_TRUE(radar->enabled) << "unfrozen at 2 s";
    EXPECT_LT(engine::Vec::Distance(seat.EnterPlayer->transform()->position(), seat.playerSeatPos->position()), 0.01f);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(seat.m_Animator->enabled) << "the door animator rests after 2.4 s";

    hub().CarExitingFunction();
    // The engine, the body and the door react in the exit call itself, before any time passes. The
    // radar goes off only later, so it is checked after the step.
    EXPECT_FALSE(car->GetComponent<platform::CarController>()->engineRunning);
    EXPECT_TRUE(car->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(seat.m_Animator->GetBool("IsDoorOpen"));
    world.StepSeconds(2.05f);
    EXPECT_FALSE(radar->enabled) << "frozen 2 s after the exit";
}

TEST_F(VehicleTest, CountersAndEventsFollowTheKindTables) {
    engine::GameObject* car = world.Find("TrafficCars/TrafficCar2");
    CarEnterExit& seat = *car->GetComponent<CarEnterExit>();
    // Calls the event directly, without a ride. The argument picks the kind, so this car can
    // report a helicopter, and the log line is the key with the new count appended.
    seat.TrafficCloudEvent(8);
    EXPECT_EQ(PlayerPrefs::GetInt("cars_traffic_8_used_", 0), 1);
    EXPECT_TRUE(world.log().Contains("cars_traffic_8_used_1"));
    EXPECT_TRUE(trace.Has("analytics Open_world_helicopter_used_1"));
    // Kind 8 is reported under the helicopter's name and must not also appear under the numbered
    // car name.
    EXPECT_FALSE(world.log().Contains("Traffic_car_8"));
    EXPECT_TRUE(trace.Has("analytics Total_Traffic_Cars_Used_1"));
    seat.TrafficCloudEvent(12);
    // Kind 12 raises the stored total from 1 to 2 and the hub's copy with it, but sends no
    // analytics event for that total.
    EXPECT_EQ(PlayerPrefs::GetInt("total_car_traffic_played", 0), 2) << "an unknown kind counts only the total";
    EXPECT_EQ(hub().total_car_traffic_played, 2);
    EXPECT_FALSE(trace.Has("analytics Total_Traffic_Cars_Used_2"));

    seat.PlayerCloudEvent(9);
    EXPECT_EQ(PlayerPrefs::GetInt("bikes_player_9_used_", 0), 1);
    EXPECT_TRUE(trace.Has("analytics Open_world_Bike_used_1"));
    // The bike before it already made the player total 1, so this car brings it to 2. Player and
    // traffic totals are kept apart.
    seat.PlayerCloudEvent(3);
    EXPECT_TRUE(trace.Has("analytics Player_car_3_Used_1"));
    EXPECT_TRUE(trace.Has("analytics Total_Player_Cars_Used_2"));
    EXPECT_EQ(hub().total_car_player_played, 2);
    // Reading the count after a restart shows that it reached the store and is not merely held in
    // memory.
    world.StepFrames(1);
    world.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("cars_player_3_used_", 0), 1) << "stored";
}

TEST_F(VehicleTest, AParkedVehicleFartherThanFortyMetresGoesBackToItsPool) {
    engine::GameObject* car = world.Find("PlayerCar");
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    world.StepSeconds(1.0f);
    hub().CarExitingFunction();
    // Lets the 2 s exit finish first, so the hero is on foot and can be moved away from the car.
    world.StepSeconds(2.6f);
    engine::Transform* hero = hub().Player_Object->transform();
    auto body = hub().Player_Object->GetComponent<engine::Rigidbody>();
    // A kinematic body is not moved by gravity or contacts, so the hero stays at the exact
    // distance set below.
    body->SetIsKinematic(true);
    const engine::Vector3 parked = car->transform()->position();
    // The limit itself is still near enough: at 40.0 the car survives 3 s of watching, while at
    // 40.5 it is gone within 1.05 s.
    hero->SetPosition(parked + engine::Vector3(40.0f, 0.0f, 0.0f));
    world.StepSeconds(3.0f);
    EXPECT_TRUE(car->activeSelf()) << "exactly 40 away stays";
    hero->SetPosition(parked + engine::Vector3(40.5f, 0.0f, 0.0f));
    world.StepSeconds(1.05f);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(car->transform()->parent(), hub().playerCarPool.get());
}

TEST_F(VehicleTest, ALeftTrafficCarGoesBackToTheTrafficContainer) {
    engine::GameObject* car = world.Find("TrafficCars/TrafficCar2");
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    // Entry takes the car out of the traffic container, so the return below has to attach it
    // again. A traffic car goes there and not to playerCarPool.
    EXPECT_EQ(car->transform()->parent(), nullptr);
    // Called while the hero still sits in the car, with no exit before it; the hub must drop the
    // vehicle all the same.
    car->GetComponent<CarEnterExit>()->callingMethodForMission();
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(car->transform()->parent(), hub().trafficCarsContainer->transform());
    EXPECT_EQ(hub().UsedAICar.get(), nullptr);
    EXPECT_TRUE(world.log().Contains("Done Added Traffic m_object"));
}

TEST_F(VehicleTest, AVehicleInTheWaterPutsTheHeroOutAndRevivesHimOnce) {
    engine::GameObject* car = world.Find("PlayerCar");
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    world.StepSeconds(1.0f);
    hub().PlayerInWater();
    EXPECT_FALSE(hub().isRiding);
    EXPECT_FALSE(hub().DriveGamePanel->activeSelf());
    // Counted from the water, the checks fall at 1.05 s for the car, then 2.95 and 3.05 s around
    // the revival.
    world.StepSeconds(1.05f);
    EXPECT_FALSE(car->activeSelf()) << "the car goes back to its pool a second later";
    EXPECT_EQ(hub().UsedAICar.get(), nullptr);
    world.StepSeconds(1.9f);
    EXPECT_EQ(trace.Count("hero revived"), 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(trace.Count("hero revived"), 1) << "3 s after the water";
    EXPECT_TRUE(hub().Player_Object->activeSelf());
    EXPECT_EQ(hub().PlayerObject.get(), hub().Player_Object.get());
    // Waits on to 8.05 s, so that a second revival scheduled by another path would show up in the
    // count.
    world.StepSeconds(5.0f);
    EXPECT_EQ(trace.Count("hero revived"), 1);
    EXPECT_EQ(world.log().Count("open_world_death_by_water"), 1);
}

TEST_F(VehicleTest, EnteringWhileAnExitRunsIsRefused) {
    engine::GameObject* car = world.Find("PlayerCar");
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    hub().CarExitingFunction();
    // The exit has just cleared UsedAICar. Without setting it again the entry would fail for want
    // of a vehicle, and the running exit would not be what is tested.
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    EXPECT_FALSE(hub().isRiding);
    // The refusal comes before the use is counted, and the exit already under way still brings the
    // hero back.
    EXPECT_EQ(PlayerPrefs::GetInt("cars_player_0_used_", 0), 1);
    world.StepSeconds(2.6f);
    EXPECT_TRUE(hub().Player_Object->activeSelf());
}

TEST_F(VehicleTest, LeavingABikeHidesTheExitButtonAndLeavesItUprightOnItsHeading) {
    engine::GameObject* bike = world.Find("Bike");
    hub().UsedAICar = bike;
    hub().CarEnteringBikeFunction();
    EXPECT_TRUE(hub().ExitBikeButton->activeSelf());
    world.StepSeconds(1.05f);
    EXPECT_TRUE(bike->GetComponent<CarEnterExit>()->Biker_Man->activeSelf());
    // Tilts the bike on two axes besides its heading. Leaving must clear the 20 and the -15 and
    // keep the 130; the angles are read before any step, so physics has no part in it.
    bike->transform()->SetRotation(engine::Quat::Euler(20.0f, 130.0f, -15.0f));
    hub().CarExitingBikeFunction();
    EXPECT_FALSE(hub().ExitBikeButton->activeSelf());
    const engine::Vector3 angles = engine::Quat::EulerAngles(bike->transform()->rotation());
    EXPECT_NEAR(angles.x, 0.0f, 0.01f);
    EXPECT_NEAR(angles.z, 0.0f, 0.01f);
    EXPECT_NEAR(angles.y, 130.0f, 0.01f);
}

TEST_F(VehicleTest, ASpawnPointIsFreedTenSecondsAfterItsVehicleWentAway) {
    engine::GameObject* point = world.engine().CreateGameObject("SpawnPoint");
    auto* sphere = point->AddComponent<engine::SphereCollider>();
    engine::GameObject* car = world.Find("PlayerCar");
    CarEnterExit& seat = *car->GetComponent<CarEnterExit>();
    seat.ReservePoint(point->transform());
    // A reserved point has its sphere collider switched off, and switching it on again is what
    // marks it as free.
    EXPECT_FALSE(sphere->enabled);
    car->SetActive(false);
    // The wait starts when the car is deactivated and must go on while it is inactive: still held
    // at 9.9 s, free at 10.1 s.
    world.StepSeconds(9.9f);
    EXPECT_FALSE(sphere->enabled);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(sphere->enabled) << "freed while the car stays inactive";
    EXPECT_EQ(seat.reservedPos.get(), nullptr);

    // The point was given up above, so this second deactivation has nothing to release and must
    // leave no call pending.
    car->SetActive(true);
    car->SetActive(false);
    EXPECT_FALSE(seat.IsInvoking("DeReservedPos")) << "nothing held, nothing scheduled";
}

// A car taken again from its pool before the release must not lose the point it holds now.
TEST_F(VehicleTest, AReusedVehicleKeepsItsNewSpawnPoint) {
    engine::GameObject* first = world.engine().CreateGameObject("First");
    auto* firstSphere = first->AddComponent<engine::SphereCollider>();
    engine::GameObject* second = world.engine().CreateGameObject("Second");
    auto* secondSphere = second->AddComponent<engine::SphereCollider>();
    engine::GameObject* car = world.Find("PlayerCar");
    CarEnterExit& seat = *car->GetComponent<CarEnterExit>();
    seat.ReservePoint(first->transform());
    car->SetActive(false);
    world.StepSeconds(3.0f);
    car->SetActive(true);
    EXPECT_TRUE(firstSphere->enabled) << "the old point is free once the car stands elsewhere";
    seat.ReservePoint(second->transform());
    // With the 3 s before it this makes 11 s since the car was deactivated, past the 10 s at which
    // the first release was due. If that release were still pending, it would free the second
    // point here.
    world.StepSeconds(8.0f);
    EXPECT_FALSE(secondSphere->enabled);
    EXPECT_EQ(seat.reservedPos.get(), second->transform());
}

TEST_F(VehicleTest, AButtonWithNoVehicleAtHandDoesNothing) {
    // Lines logged while the world was set up could match the checks below, so the log starts
    // empty.
    world.log().Clear();
    hub().UsedAICar = nullptr;
    hub().CarEnteringFunction();
    hub().CarEnteringHeliFunction();
    hub().CarEnteringBikeFunction();
    EXPECT_FALSE(hub().isRiding);
    EXPECT_FALSE(world.log().Contains("Traffic"));
    EXPECT_FALSE(world.log().Contains("Bike"));
}

}  // namespace
}  // namespace world

namespace world {
namespace {

using RideTest = testing::GameHeroTest;

TEST_F(RideTest, TheBikeRidesUnderGasWithItsCameraBehind) {
    engine::GameObject* bike = world.Find("Bike");
    hub().UsedAICar = bike;
    hub().CarEnteringBikeFunction();
    auto& camera = *world.Find("BikeCamera")->GetComponent<platform::BikeCamera>();
    // Entry hands the camera both the bike to follow and its seated rider model.
    EXPECT_EQ(camera.target.get(), bike->transform());
    EXPECT_EQ(camera.BikerMan.get(), bike->GetComponent<CarEnterExit>()->Biker_Man.get());
    ASSERT_TRUE(bike->GetComponent<platform::BikeController>()->enabled);
    const engine::Vector3 start = bike->transform()->position();
    platform::TouchInput::PressButton("Gas");
    world.StepSeconds(2.0f);
    platform::TouchInput::ReleaseButton("Gas");
    EXPECT_GT(engine::Vec::Distance(bike->transform()->position(), start), 5.0f);
    EXPECT_LT(engine::Vec::Distance(world.Find("BikeCamera")->transform()->position(), bike->transform()->position()),
              6.0f)
        << "the camera keeps up";

    hub().CarExitingBikeFunction();
    EXPECT_FALSE(bike->GetComponent<platform::BikeController>()->enabled);
}

TEST_F(RideTest, TheHelicopterCameraChasesItsTarget) {
    engine::GameObject* heli = world.Find("HeliSpawn/Helicopter");
    hub().UsedAICar = heli;
    hub().CarEnteringHeliFunction();
    auto& follow = *world.Find("HeliCameraRig")->GetComponent<FollowTargetCamera>();
    EXPECT_EQ(follow.Target.get(), heli->transform()->Find("CameraTarget"));
    // In this control scheme an axis value of 1 makes the helicopter climb, whatever the axis name
    // suggests.
    platform::TouchInput::SetAxis("DownSmooth", 1.0f);
    world.StepSeconds(4.0f);
    platform::TouchInput::SetAxis("DownSmooth", 0.0f);
    EXPECT_GT(heli->transform()->position().y, 3.0f) << "it lifts off";
    EXPECT_LT(engine::Vec::Distance(world.Find("HeliCameraRig")->transform()->position(), follow.Target->position()),
              1.0f);
    EXPECT_TRUE(heli->transform()->Find("RotorBlur")->gameObject()->activeSelf());
}

TEST_F(RideTest, PauseHidesTheHelicopterCrosshairUntilPlayGoesOn) {
    engine::GameObject* heli = world.Find("HeliSpawn/Helicopter");
    hub().UsedAICar = heli;
    hub().CarEnteringHeliFunction();
    auto* weapons = heli->GetComponentInChildren<platform::WeaponController>(true);
    ASSERT_NE(weapons, nullptr);
    // Any plain object will do as the crosshair, since only its active state is checked.
    engine::GameObject* crosshair = world.engine().CreateGameObject("Crosshair");
    weapons->crosshair = crosshair;
    hub().pauseGameDialoug();
    EXPECT_FALSE(crosshair->activeSelf());
    hub().resumeGameplay();
    EXPECT_TRUE(crosshair->activeSelf());
    hub().pauseGameDialoug();
    hub().RewardMethod();
    EXPECT_TRUE(crosshair->activeSelf()) << "a paid video goes back to play";
    hub().home();
    EXPECT_FALSE(crosshair->activeSelf());

    // The hub goes by UsedAICar alone, so setting it is enough without a ride. The crosshair was
    // hidden by home() and is shown again first, or the last check could not tell whether pausing
    // left it alone.
    hub().UsedAICar = world.Find("Bike");
    crosshair->SetActive(true);
    hub().pauseGameDialoug();
    EXPECT_TRUE(crosshair->activeSelf()) << "only a helicopter's crosshair";
}

}  // namespace
}  // namespace world
