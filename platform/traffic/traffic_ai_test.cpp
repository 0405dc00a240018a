/*
 * Runs whole scenes in a test world and checks what the cars, lights and junctions do over
 * simulated time. Road and Car build the scene text, the Traffic fixture loads it and gives short
 * access to its components, and TraceLines records trace events so that tests can check their
 * order. Most expectations are ranges around the distances the driver plans with, because the cars
 * are moved by physics. The later tests cover taking a car out of the traffic and refusing bad
 * scene data.
 */
#include "platform/traffic/traffic_ai.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"
#include "engine/testing/world.h"
#include "engine/trace.h"
#include "platform/traffic/traffic_car_driver.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_route.h"
#include "platform/traffic/traffic_waypoint.h"

namespace platform {
namespace {

// Collects trace lines for as long as it lives. The subscription captures this, so the destructor
// has to end it before the object goes away.
class TraceLines {
public:
    TraceLines() : token_(engine::Trace::events().Subscribe([this](const std::string& t) { lines.push_back(t); })) {}
    ~TraceLines() { engine::Trace::events().Unsubscribe(token_); }
    // Whether the lines hold these, in this order.
    bool InOrder(const std::vector<std::string>& wanted) const {
        std::size_t at = 0;
        for (const std::string& line : lines)
            if (at < wanted.size() && line == wanted[at]) ++at;
        return at == wanted.size();
    }
    // Declared before token_ so that it exists by the time the subscription can deliver a line.
    std::vector<std::string> lines;

private:
    std::uint64_t token_;
};

// A straight open road north with a light at z = 60, and a second road crossing it at a
// shared junction point.
std::string Road(const std::string& cars, const std::string& extra = "") {
    // The text leaves the objects array open: extra and cars are appended, then the closing
    // brackets. Each added object must therefore begin with its own comma, and an empty string
    // adds nothing. North/D is listed by both routes, which makes it one shared reservation.
    return R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
    {"name": "Light", "components": [{"type": "TrafficLight", "state": "Red", "cycle": false}]},
    {"name": "North", "components": [{"type": "TrafficRoute", "loop": false, "speedLimit": 40,
        "waypoints": [{"ref": "North/A"}, {"ref": "North/B"}, {"ref": "North/C"}, {"ref": "North/D"}, {"ref": "North/E"}, {"ref": "North/F"}]}],
     "children": [
        {"name": "A", "transform": {"position": [0, 0, 0]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "B", "transform": {"position": [0, 0, 30]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "C", "transform": {"position": [0, 0, 60]}, "components": [{"type": "TrafficWaypoint", "light": {"ref": "Light"}}]},
        {"name": "D", "transform": {"position": [0, 0, 100]}, "components": [{"type": "TrafficWaypoint", "junction": true}]},
        {"name": "E", "transform": {"position": [0, 0, 140]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "F", "transform": {"position": [0, 0, 180]}, "components": [{"type": "TrafficWaypoint"}]}]},
    {"name": "East", "components": [{"type": "TrafficRoute", "loop": false,
        "waypoints": [{"ref": "East/A"}, {"ref": "North/D"}, {"ref": "East/C"}]}],
     "children": [
        {"name": "A", "transform": {"position": [-30, 0, 100]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "C", "transform": {"position": [60, 0, 100]}, "components": [{"type": "TrafficWaypoint"}]}]})" +
           extra + cars + "]}";
}

// Begins with a comma so that cars can be joined with + and appended to a scene. The yaw is in
// degrees: 0 faces north along z, 90 faces east along x.
std::string Car(const std::string& name, float x, float z, float yaw = 0.0f) {
    return ",{\"template\": \"TrafficCar\", \"name\": \"" + name + "\", \"transform\": {\"position\": [" +
           std::to_string(x) + ", 0.6, " + std::to_string(z) + "], \"rotation\": [0, " + std::to_string(yaw) + ", 0]}}";
}

// The trace is subscribed when the fixture is built, before a test loads its scene, so the lines
// of the first frames are caught too.
class Traffic : public ::testing::Test {
protected:
    void Load(const std::string& scene) { ASSERT_TRUE(world.LoadSceneJson(scene)) << world.log().Dump(); }
    TrafficAI& Ai(const std::string& car) { return *world.Find(car)->GetComponent<TrafficAI>(); }
    TrafficCarDriver& Driver(const std::string& car) { return *world.Find(car)->GetComponent<TrafficCarDriver>(); }
    float Z(const std::string& car) { return world.Find(car)->transform()->position().z; }
    TrafficLight& Light() { return *world.Find("Light")->GetComponent<TrafficLight>(); }

    engine::testing::World world;
    TraceLines trace;
};

TEST_F(Traffic, TwoCarsStopAtTheRedLightKeepTheirGapAndGoOnGreen) {
    // The cars start 12 m apart, more than the default gap of 9, so the second has to close up
    // before it stops.
    Load(Road(Car("First", 0, 8) + Car("Second", 0, -4)));
    world.StepSeconds(15.0f);
    EXPECT_GT(Z("First"), 50.0f);
    // With the default stopDistance of 4 the plan aims at z = 56 for the light at 60; the bounds
    // leave room for the physics.
    EXPECT_LT(Z("First"), 57.5f) << "it stops before the light's point";
    EXPECT_LT(Ai("First").ForwardSpeed(), 0.3f);
    EXPECT_EQ(Ai("First").holdReason(), "light");
    const float gap = Z("First") - Z("Second");
    // The gap is measured between centres, as the driver does. The upper bound also fails a second
    // car that stops far too early.
    EXPECT_GT(gap, Ai("Second").gap - 1.5f);
    EXPECT_LT(gap, Ai("Second").gap + 4.0f) << "the second closes up behind it";
    EXPECT_EQ(Ai("Second").holdReason(), "car");

    Light().SetGreen();
    world.StepSeconds(8.0f);
    EXPECT_GT(Z("Second"), 62.0f) << "both went through";
    EXPECT_GT(Z("First") - Z("Second"), Ai("Second").gap - 1.5f);
    EXPECT_NEAR(world.Find("First")->transform()->position().x, 0.0f, 0.5f);
    const std::string first = std::to_string(Ai("First").Id());
    const std::string second = std::to_string(Ai("Second").Id());
    // The light's own line stands in the middle, which proves that the first car drove on only
    // after the change.
    EXPECT_TRUE(trace.InOrder({"traffic car " + first + " stopped for light", "traffic light Light Green",
                               "traffic car " + first + " drives on"}));
    // The second car gives the car ahead as its reason, not the light it is also waiting at.
    EXPECT_TRUE(trace.InOrder({"traffic car " + second + " stopped for car", "traffic car " + second + " drives on"}));
}

TEST_F(Traffic, ALightCyclesThroughItsColours) {
    Load(Road(
        "",
        R"(,{"name": "Cycler", "components": [{"type": "TrafficLight", "state": "Green", "greenTime": 2, "yellowTime": 1, "redTime": 3}]})"));
    TrafficLight& light = *world.Find("Cycler")->GetComponent<TrafficLight>();
    // Green lasts until 2 s, yellow until 3 s and red until 6 s. The checks at 2.5, 3.5 and 6.5 s
    // fall half a second inside a phase, so a step of rounding cannot flip them.
    world.StepSeconds(2.5f);
    EXPECT_EQ(light.state, TrafficLightState::Yellow);
    world.StepSeconds(1.0f);
    EXPECT_EQ(light.state, TrafficLightState::Red);
    world.StepSeconds(3.0f);
    EXPECT_EQ(light.state, TrafficLightState::Green);
    EXPECT_TRUE(
        trace.InOrder({"traffic light Cycler Yellow", "traffic light Cycler Red", "traffic light Cycler Green"}));
}

TEST_F(Traffic, EachAIUpdateHandsItsValuesToTheCarsDrivingComponent) {
    Load(Road(Car("Car", 0, 8)));
    std::vector<std::vector<float>> heard;
    // A second listener on the same event hears what the car's driver hears, so the two can be
    // compared value by value.
    Ai("Car").onUpdateAI.Subscribe([&](float steering, float brake, float throttle, bool upsideDown) {
        heard.push_back({steering, brake, throttle, upsideDown ? 1.0f : 0.0f});
    });
    world.StepSeconds(1.0f);
    ASSERT_EQ(static_cast<int>(heard.size()), Driver("Car").updates()) << "the driver heard every update";
    // One second holds 50 physics steps of 0.02 s, and the interval is still 0 here.
    EXPECT_EQ(heard.size(), 50u) << "one per physics step";
    EXPECT_EQ(heard.back()[0], Driver("Car").steering());
    EXPECT_EQ(heard.back()[2], Driver("Car").throttle());
    EXPECT_GT(Driver("Car").throttle(), 0.0f);
    const engine::WheelCollider& rear = *world.Find("Car/RL")->GetComponent<engine::WheelCollider>();
    // The expected torque is the engine's share for one of two driven wheels, hence the half; the
    // brake torque is not divided.
    EXPECT_FLOAT_EQ(rear.motorTorque, Driver("Car").engineTorque * Driver("Car").throttle() / 2.0f);
    EXPECT_EQ(rear.brakeTorque, Driver("Car").brakeTorque * Driver("Car").brake());

    Ai("Car").aiUpdateInterval = 0.1f;
    heard.clear();
    world.StepSeconds(1.0f);
    // An interval of 0.1 s takes five physics steps, so one second gives ten updates.
    EXPECT_EQ(heard.size(), 10u);
    EXPECT_GT(Ai("Car").ForwardSpeed(), 1.0f) << "the driver's speed query feeds the AI";
}

TEST_F(Traffic, PausedCarsHoldStillUntilUnpaused) {
    Load(Road(Car("Car", 0, 8)));
    // The car gets two seconds to pick up speed, so the pause has something to brake.
    world.StepSeconds(2.0f);
    Ai("Car").Pause();
    world.StepSeconds(4.0f);
    EXPECT_EQ(Driver("Car").brake(), 1.0f);
    EXPECT_EQ(Driver("Car").throttle(), 0.0f);
    EXPECT_LT(Ai("Car").ForwardSpeed(), 0.3f);
    Ai("Car").Unpause();
    world.StepSeconds(1.0f);
    EXPECT_GT(Driver("Car").throttle(), 0.0f);
}

TEST_F(Traffic, AJunctionIsHeldByOneCarAtATimeUntilReleased) {
    // Through starts 20 m from the shared point and Crossing 25 m, so both come within the default
    // lookAhead of 25 at the start or soon after.
    Load(Road(Car("Through", 0, 80) + Car("Crossing", -25, 100, 90)));
    Light().SetGreen();
    world.StepFrames(2);
    TrafficWaypoint& junction = *world.Find("North/D")->GetComponent<TrafficWaypoint>();
    EXPECT_EQ(junction.reservedBy(), Ai("Through").Id()) << "the first to see it holds it";
    // Pausing keeps the reservation, which leaves the junction blocked for as long as the test
    // needs.
    Ai("Through").Pause();
    world.StepSeconds(6.0f);
    EXPECT_EQ(Ai("Crossing").holdReason(), "junction");
    EXPECT_LT(Ai("Crossing").ForwardSpeed(), 0.3f);
    EXPECT_LT(world.Find("Crossing")->transform()->position().x, -3.0f) << "it waits before the junction";
    // The paused car cannot take the point back, since Think returns before it looks along the
    // route. Crossing gets it at its next update.
    Ai("Through").ReleaseAllReservations();
    world.StepFrames(2);
    EXPECT_EQ(junction.reservedBy(), Ai("Crossing").Id());
}

TEST_F(Traffic, StopsForThePlayerAheadUnlessTheTagAndMaskAreCleared) {
    // The hero's box reaches from the ground to 2 m, so a level ray from the car meets it.
    Load(Road(
        Car("Car", 0, 8),
        R"(,{"name": "Hero", "tag": "Player", "layer": "Player", "transform": {"position": [0, 1, 40]}, "components": [{"type": "BoxCollider", "size": [1, 2, 1]}]})"));
    // With the light green, only the player can be the reason for the stop.
    Light().SetGreen();
    world.StepSeconds(10.0f);
    EXPECT_EQ(Ai("Car").holdReason(), "player");
    // The box begins at z = 39.5 and the driver plans to stop half a gap, 4.5 m by default, before
    // it.
    EXPECT_LT(Z("Car"), 38.0f);
    EXPECT_LT(Ai("Car").ForwardSpeed(), 0.3f);

    // Either an empty tag or a zero mask ends the check in PlayerAhead; here both are cleared and
    // later set again.
    Ai("Car").playerTag = "";
    Ai("Car").playerLayerMask = 0;
    world.StepSeconds(0.5f);
    EXPECT_NE(Ai("Car").holdReason(), "player");
    EXPECT_GT(Driver("Car").throttle(), 0.0f) << "it pushes on through the player";
    Ai("Car").playerTag = "Player";
    Ai("Car").playerLayerMask = 1 << 8;
    world.StepSeconds(0.5f);
    EXPECT_EQ(Ai("Car").holdReason(), "player");
}

// A road north that turns sharp right at z = 40: the car slows into the turn and comes out
// of it on the new road, not wide of it.
TEST_F(Traffic, SlowsForASharpTurnAndComesOutOnTheNewRoad) {
    Load(R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
    {"name": "Corner", "components": [{"type": "TrafficRoute", "loop": false, "speedLimit": 40,
        "waypoints": [{"ref": "Corner/A"}, {"ref": "Corner/B"}, {"ref": "Corner/C"}]}],
     "children": [
        {"name": "A", "transform": {"position": [0, 0, 0]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "B", "transform": {"position": [0, 0, 40]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "C", "transform": {"position": [60, 0, 40]}, "components": [{"type": "TrafficWaypoint"}]}]})" +
         Car("Car", 0, 2) + "]}");
    TrafficAI& ai = Ai("Car");
    float straight = 0.0f;
    // Stays at -1 until the first frame past z = 36, so only the speed on entering the turn is
    // kept.
    float turningIn = -1.0f;
    float widest = 0.0f;
    for (int frame = 0; frame < 1200; ++frame) {
        world.StepFrames(1);
        const engine::Vector3 at = world.Find("Car")->transform()->position();
        if (at.z < 25.0f) straight = std::max(straight, ai.ForwardSpeed());
        if (at.z > 36.0f && turningIn < 0.0f) turningIn = ai.ForwardSpeed();
        // The distance from the new road counts only beyond x = 5, once the car has left the
        // corner.
        if (at.x > 5.0f) widest = std::max(widest, std::abs(at.z - 40.0f));
    }
    // The default cruise speed of 30 km/h is about 8.3 m/s.
    EXPECT_GT(straight, 7.5f) << "it cruises on the straight";
    // One metre before the turn starts at z = 37, a 6 km/h turn allows about 3.1 m/s: the root of
    // 1.67 squared plus 2 times 3.5 times 1.
    EXPECT_LT(turningIn, 4.0f) << "and has slowed to about half that when the turn begins";
    EXPECT_LT(widest, 2.0f) << "it keeps to the new road";
    EXPECT_GT(world.Find("Car")->transform()->position().x, 45.0f);
    // The default radius of 3 m puts the passing of the point at z = 40 at 37.0.
    EXPECT_TRUE(trace.InOrder({"traffic car " + std::to_string(ai.Id()) + " passes point 1 at (0.0, 37.0)"}))
        << "a point counts as passed within its radius";
}

// One way of calling Disable, with the active state expected while the camera still shows the car
// and after it has turned away.
struct DisableCase {
    const char* name;
    bool disableObject;
    bool immediate;
    bool activeAtOnce;
    bool activeOnceUnseen;
};

class TrafficDisable : public ::testing::TestWithParam<DisableCase> {};

TEST_P(TrafficDisable, TakesTheCarOutOfTheTraffic) {
    engine::testing::World world;
    // The camera stands at z = 40 and looks north at the car, so a hide that is not immediate has
    // to wait.
    ASSERT_TRUE(world.LoadSceneJson(Road(
        Car("Car", 0, 80),
        R"(,{"name": "View", "tag": "MainCamera", "transform": {"position": [0, 5, 40]}, "components": [{"type": "Camera"}]})")));
    world.StepSeconds(1.0f);
    TrafficAI& ai = *world.Find("Car")->GetComponent<TrafficAI>();
    TrafficWaypoint& junction = *world.Find("North/D")->GetComponent<TrafficWaypoint>();
    // The car starts 20 m before the junction and has reserved it within the first second; without
    // this the later release would prove nothing.
    ASSERT_EQ(junction.reservedBy(), ai.Id());
    engine::GameObject* car = world.Find("Car");

    ai.Disable(GetParam().disableObject, GetParam().immediate);
    EXPECT_FALSE(ai.inTraffic());
    // A reservation of 0 means that no car holds the point.
    EXPECT_EQ(junction.reservedBy(), 0) << "it gives up its junction";
    // Two seconds in view show that the waiting car is not hidden early, and give it time to brake
    // to a stand.
    world.StepSeconds(2.0f);
    EXPECT_EQ(car->activeSelf(), GetParam().activeAtOnce);
    if (car->activeSelf()) {
        EXPECT_EQ(car->GetComponent<TrafficCarDriver>()->brake(), 1.0f) << "it holds still";
        EXPECT_LT(ai.ForwardSpeed(), 0.3f);
    }
    // Half a turn puts the car behind the camera, and the next Update may then switch it off.
    world.Find("View")->transform()->SetEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    world.StepFrames(2);
    EXPECT_EQ(car->activeSelf(), GetParam().activeOnceUnseen);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TrafficAI, TrafficDisable,
                         ::testing::Values(DisableCase{"KeepsTheObject", false, false, true, true},
                                           DisableCase{"HidesItOnceUnseen", true, false, true, false},
                                           DisableCase{"HidesItAtOnce", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrafficData, BadRoutesAndCarsAreRefusedOrLogged) {
    engine::testing::World world;
    // Each refused scene has a single bad value: no waypoints, a red time of zero, and a negative
    // gap that InvalidReason reports while the fields are read.
    EXPECT_FALSE(world.LoadSceneJson(R"({"objects": [{"name": "R", "components": [{"type": "TrafficRoute"}]}]})"));
    EXPECT_TRUE(world.log().Contains("a route needs at least two waypoints"));
    EXPECT_FALSE(
        world.LoadSceneJson(R"({"objects": [{"name": "L", "components": [{"type": "TrafficLight", "redTime": 0}]}]})"));
    EXPECT_FALSE(
        world.LoadSceneJson(R"({"objects": [{"name": "C", "components": [{"type": "TrafficAI", "gap": -1}]}]})"));

    // Points gone before the route wakes, and a car with no wheels: logged, and nothing drives.
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "R", "components": [{"type": "TrafficRoute", "waypoints": [{"ref": "P"}, {"ref": "Q"}]}]},
        {"name": "P", "components": [{"type": "TrafficWaypoint"}]},
        {"name": "Q", "components": [{"type": "TrafficWaypoint"}]},
        {"name": "Car", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "TrafficAI", "route": {"ref": "R"}},
                                       {"type": "TrafficCarDriver"}]}]})"));
    world.StepFrames(2);
    EXPECT_TRUE(world.log().Contains("TrafficCarDriver on 'Car' has no wheels: it will not drive"));
    // Nothing is expected after this call: the test passes when a driver without wheels takes full
    // throttle and the run goes on.
    world.Find("Car")->GetComponent<TrafficAI>()->onUpdateAI.Invoke(0.0f, 0.0f, 1.0f, false);

    ASSERT_TRUE(world.LoadSceneJson(Road(Car("Car", 0, 8))));
    world.StepFrames(2);
    TrafficCarDriver& driver = *world.Find("Car")->GetComponent<TrafficCarDriver>();
    // The count is compared with its value just before the call, because the driver has already
    // had updates in the two frames.
    const int before = driver.updates();
    // One NaN is enough for the whole update to be skipped, throttle included, so it never counts
    // as an update.
    driver.OnAIUpdate(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f, false);
    EXPECT_EQ(driver.updates(), before);
    EXPECT_TRUE(world.log().Contains("skipped an update that is not finite"));
}

}  // namespace
}  // namespace platform
