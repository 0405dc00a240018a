/*
 * Plays a lost, missing and returning connection through the checking script and counts the native
 * alerts. The fixture sets the reachability and loads the scene; each test then steps time, which
 * runs the pending checks and closes the alert.
 */
#include "services/internet_availability_test_script.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/testing/world.h"
#include "platform/native_alert/native_alert.h"

namespace services {
namespace {

using engine::Application;
using engine::NetworkReachability;
using platform::NativeAlert;

constexpr const char* kScene = R"({"objects": [{"name": "Connection",
    "components": [{"type": "InternetAvailabilityTestScript"}]}]})";

class ConnectivityTest : public ::testing::Test {
protected:
    // The reachability is set before the scene loads, so the script's first check already sees it.
    // An alert closes by itself after 2 s, which the step lengths in the tests rely on.
    void Start(NetworkReachability reachability) {
        Application::internetReachability = reachability;
        NativeAlert::Current().dismissSeconds = 2.0f;
        ASSERT_TRUE(world.LoadSceneJson(kScene));
    }
    // The reachability is static and would otherwise stay offline for the tests that follow.
    void TearDown() override { Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork; }
    std::size_t alerts() const { return NativeAlert::Current().shown.size(); }
    InternetAvailabilityTestScript& script() { return *InternetAvailabilityTestScript::instance; }

    engine::testing::World world;
};

// Closing the alert leads to a new check, and as the device is still offline that check opens the
// second alert.
TEST_F(ConnectivityTest, OfflineAtStartAlertsOnTheFirstFrameAndAgainAfterClosing) {
    Start(NetworkReachability::NotReachable);
    world.StepFrames(2);
    ASSERT_EQ(alerts(), 1u);
    EXPECT_EQ(NativeAlert::Current().shown[0].title, "No Internet Connection");
    EXPECT_EQ(NativeAlert::Current().shown[0].message, "Check Your Internet Connection And Try Again.");
    EXPECT_TRUE(world.log().Contains("No internet connection"));
    script().Retry_Btn_Clicked();  // the alert is up: no second one
    EXPECT_EQ(alerts(), 1u);
    // Passes the 2 s of the first alert but not those of the second, so the count is exactly 2.
    world.StepSeconds(2.1f);
    EXPECT_EQ(alerts(), 2u);
}

// A check that finds a connection queues the next one, so the loss is seen by the check already
// waiting.
TEST_F(ConnectivityTest, ALostConnectionAlertsWithinAFrame) {
    Start(NetworkReachability::ReachableViaCarrierDataNetwork);
    world.StepSeconds(1.0f);
    EXPECT_EQ(alerts(), 0u);
    EXPECT_TRUE(script().IsInvoking("Internet"));  // one check pending, every frame
    Application::internetReachability = NetworkReachability::NotReachable;
    world.StepFrames(1);
    EXPECT_EQ(alerts(), 1u);
}

// While the alert is up no check is queued, so a returned connection goes unnoticed until the
// alert closes.
TEST_F(ConnectivityTest, AConnectionBackWhileTheAlertIsUpWaitsForItToClose) {
    Start(NetworkReachability::NotReachable);
    world.StepFrames(2);
    Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    world.StepSeconds(1.0f);
    EXPECT_FALSE(script().IsInvoking("Internet"));
    EXPECT_TRUE(NativeAlert::Current().isOpen());
    // Together with the 1.0 s above this passes the 2 s of the alert. The check on closing finds
    // the connection, so no second alert opens and the frame checks start again.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(NativeAlert::Current().isOpen());
    EXPECT_EQ(alerts(), 1u);
    EXPECT_TRUE(script().IsInvoking("Internet"));
}

}  // namespace
}  // namespace services
