#include "platform/service_clock/service_clock.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"

namespace platform {
namespace {

// A stand-in answers on a later frame, in request order, once the clock it is given says so.
TEST(ServiceClock, AnswersLaterOnTheGivenClock) {
    engine::testing::World world;
    double fake = 100.0;
    ServiceClock& clock = ServiceClock::Current();
    clock.now = [&] { return fake; };
    std::vector<int> answered;
    clock.Later([&] { answered.push_back(1); }, 1, 5.0);
    clock.Later([&] { answered.push_back(2); }, 1, 0.0);
    clock.Later([&] { answered.push_back(3); }, 1, 5.0);
    EXPECT_TRUE(answered.empty());  // never inside the request
    world.StepFrames(1);
    EXPECT_EQ(answered, std::vector<int>{2});
    world.StepFrames(10);  // frames pass, the clock does not
    EXPECT_EQ(answered, std::vector<int>{2});
    fake += 5.0;
    world.StepFrames(1);
    EXPECT_EQ(answered, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(ServiceClock, AFaultingAnswerEndsOnlyItself) {
    engine::testing::World world;
    bool later = false;
    ServiceClock::Current().Later([] { throw std::runtime_error("broken answer"); }, 1, 0.0);
    ServiceClock::Current().Later([&] { later = true; }, 1, 0.0);
    world.StepFrames(1);
    EXPECT_TRUE(later);
    EXPECT_TRUE(world.log().Contains("broken answer"));
}

}  // namespace
}  // namespace platform
