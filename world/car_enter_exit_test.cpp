#include "world/car_enter_exit.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/vec.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/car_physics/car_controller.h"
#include "platform/touch_input/touch_input.h"
#include "platform/traffic/traffic_ai.h"
#include "services/my_ads_script.h"
#include "world/m_traffic_driver.h"
#include "world/m_ts_simple_car.h"

namespace world {
namespace {

using engine::PlayerPrefs;
using gameplay::GameplayScript_Handler;

constexpr const char* kBoot = R"({"objects": [
    {"name": "Ads", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]}]})";

// The bundled city with its parked car, bike, helicopter and two traffic cars queued at a red
// light, entered as the game enters it.
class VehicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kBoot, "scenes/Boot.json"));
        ASSERT_TRUE(world.LoadScene("GameHero")) << world.log().Dump();
        world.StepSeconds(1.0f);
    }
    GameplayScript_Handler& hub() { return *GameplayScript_Handler::instance; }
    engine::GameObject* hero() { return world.Find("Hero"); }
    CarEnterExit& seat(const std::string& path) { return *world.Find(path)->GetComponent<CarEnterExit>(); }
    bool Shown(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }
    // The hero steps up to the vehicle, as its entry sensor would record it.
    void StandBy(const std::string& path) { hub().UsedAICar = world.Find(path); }
    engine::Vector3 At(const std::string& path) { return world.Find(path)->transform()->position(); }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

TEST_F(VehicleTest, TheHeroTakesATrafficCarDrivesItAndLeavesIt) {
    engine::GameObject* car = world.Find("TrafficCars/TrafficCar2");
    ASSERT_NE(car, nullptr);
    CarEnterExit& seat = *car->GetComponent<CarEnterExit>();
    EXPECT_EQ(car->tag, "TrafficCar");
    EXPECT_EQ(car->layer, 21);
    engine::GameObject* driver = seat.tDriver.get();
    ASSERT_NE(driver, nullptr) << "a traffic car drives with a driver seated";

    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    EXPECT_TRUE(world.log().Contains("Traffic Car"));
    EXPECT_EQ(car->tag, "Player");
    EXPECT_EQ(car->layer, 8);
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
    EXPECT_EQ(PlayerPrefs::GetInt("cars_traffic_1_used_", 0), 1);

    const engine::Vector3 start = car->transform()->position();
    platform::TouchInput::PressButton("Gas");
    world.StepSeconds(3.0f);
    platform::TouchInput::ReleaseButton("Gas");
    EXPECT_GT(engine::Vec::Distance(car->transform()->position(), start), 3.0f) << "the hero drives it away";
}

}  // namespace
}  // namespace world
