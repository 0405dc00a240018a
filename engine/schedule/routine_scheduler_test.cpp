/*
 * Drives the scheduler through a whole test world: routines are started on a Host behaviour, the
 * world is stepped by frames or seconds, and the order of recorded steps is compared. The routines
 * write to `steps`, or to `ended` when their frames are destroyed, so both the timing of resumes
 * and the order of stops can be seen. Several tests also check that the scheduler's live count
 * returns to zero.
 */
#include "engine/schedule/routine_scheduler.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

class Host : public Behaviour {};

struct Fixture : ::testing::Test {
    // The member order matters: `object` is made from `world` and `host` from `object`, and
    // members are initialized in the order they are declared.
    testing::World world;
    GameObject* object = world.engine().CreateGameObject("Host");
    Host* host = object->AddComponent<Host>();
    std::vector<std::string> steps;
};

TEST_F(Fixture, RunsToItsFirstWaitAtOnce) {
    // The lambda stays in a named local because a coroutine reads its captures through the lambda
    // object, which has to be alive at each resume.
    auto routine = [this]() -> Routine {
        steps.push_back("before");
        co_await NextFrame{};
        steps.push_back("after");
    };
    host->StartCoroutine(routine());
    EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
    world.StepFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(Fixture, ScaledWaitStallsAtTimeScaleZeroButRealtimeWaitDoesNot) {
    auto scaled = [this]() -> Routine {
        co_await WaitForSeconds{0.5f};
        steps.push_back("scaled");
    };
    auto real = [this]() -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        steps.push_back("real");
    };
    Time::timeScale = 0.0f;
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    world.StepSeconds(1.0f);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    Time::timeScale = 1.0f;
    // 0.49 s falls short of the 0.5 s wait and 0.51 s in all passes it. The full second stepped at
    // scale zero must therefore have added nothing to the scaled clock.
    world.StepSeconds(0.49f);
    EXPECT_EQ(steps.size(), 1u);
    world.StepSeconds(0.02f);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Fixture, WaitOfZeroResumesNextFrame) {
    auto routine = [this]() -> Routine {
        // Suspend files a wait of zero seconds with the next-frame waits, so the routine still
        // gives up control once.
        co_await WaitForSeconds{0.0f};
        steps.push_back("resumed");
    };
    host->StartCoroutine(routine());
    EXPECT_TRUE(steps.empty());
    world.StepFrames(1);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(Fixture, EndsWhenTheHostIsDeactivatedOrDestroyedButNotWhenDisabled) {
    auto ticker = [this]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    };
    host->StartCoroutine(ticker());
    host->enabled = false;
    world.StepFrames(2);
    EXPECT_EQ(steps.size(), 2u) << "disabling the behaviour keeps its routines";
    object->SetActive(false);
    // Made active again so that a routine which had survived would tick and be noticed.
    object->SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(steps.size(), 2u) << "deactivating the object ends them";

    host->StartCoroutine(ticker());
    // The object is still there for the first of the three frames, which takes the count from 2 to
    // 3; the other two add nothing.
    Destroy(object);
    world.StepFrames(3);
    EXPECT_EQ(steps.size(), 3u) << "one more tick in the frame of the destroy";
    EXPECT_EQ(world.engine().routines().count(), 0u);
}

TEST_F(Fixture, AwaitingARoutineThatAlreadyFinishedContinuesAtOnce) {
    auto quick = [this]() -> Routine {
        steps.push_back("inner");
        co_return;
    };
    auto outer = [&, this]() -> Routine {
        co_await quick();
        steps.push_back("outer");
    };
    host->StartCoroutine(outer());
    // No frame has been stepped: the inner routine ends inside its own start, so the outer one has
    // nothing to wait for.
    EXPECT_EQ(steps, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(Fixture, AwaitedRoutineResumesItsWaiterInTheStepItEnds) {
    auto slow = [this]() -> Routine {
        co_await WaitForSeconds{0.1f};
        steps.push_back("inner done");
    };
    auto outer = [&, this]() -> Routine {
        co_await host->StartCoroutine(slow());
        steps.push_back("outer at " + std::to_string(Time::frameCount));
    };
    host->StartCoroutine(outer());
    world.StepSeconds(0.2f);
    ASSERT_EQ(steps.size(), 2u);
    // The waiter runs from within the Resume that ends the inner routine. Had it been queued for
    // the next frame, the text would say 7.
    EXPECT_EQ(steps[1], "outer at 6") << "0.1 s at 60 frames a second is reached on frame 6";
}

TEST_F(Fixture, StopCoroutineAndConditionWaits) {
    bool open = false;
    auto gate = [&, this]() -> Routine {
        co_await WaitUntil{[&] { return open; }};
        steps.push_back("through");
    };
    // Two routines wait on the same flag and one is stopped, so a single "through" at the end
    // shows that the stopped one's pending condition was dropped.
    Coroutine stopped = host->StartCoroutine(gate());
    host->StartCoroutine(gate());
    host->StopCoroutine(stopped);
    world.StepFrames(3);
    EXPECT_TRUE(steps.empty());
    open = true;
    world.StepFrames(1);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(Fixture, AThrowingRoutineIsLoggedAndEnded) {
    auto faulty = []() -> Routine {
        // The wait moves the throw out of StartCoroutine and into a later frame phase.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    };
    host->StartCoroutine(faulty());
    world.StepFrames(2);
    // Two frames are stepped but one report is expected, as the routine is released after the
    // first fault.
    EXPECT_EQ(world.log().Count("Exception in routine on 'Host': routine broke"), 1);
    EXPECT_EQ(world.engine().routines().count(), 0u);
}

// Records its name when the routine's frame is destroyed, so tests see the order of stops.
struct EndMark {
    std::vector<int>* ended;
    int name;
    ~EndMark() { ended->push_back(name); }
};

Routine Looping(std::vector<int>* ended, int name, int* ticks) {
    // Lives in the coroutine's frame, and since the loop has no exit, its destructor runs when the
    // scheduler destroys that frame.
    const EndMark mark{ended, name};
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

TEST_F(Fixture, StoppingAtTheFrontMiddleAndEndLeavesTheOthersRunningAndStopAllKeepsStartOrder) {
    std::vector<int> ended;
    int ticks = 0;
    std::vector<Coroutine> started;
    for (int i = 0; i < 6; ++i) started.push_back(host->StartCoroutine(Looping(&ended, i, &ticks)));
    // The host's list goes from 0 1 2 3 4 5 to 5 1 2 3 4, then 5 1 2 4, then 4 1 2. StopAll has to
    // sort that back to 1, 2, 4.
    for (int i : {0, 3, 5}) host->StopCoroutine(started[i]);
    EXPECT_EQ(ended, (std::vector<int>{0, 3, 5}));
    world.StepFrames(2);
    // Three routines are left, each ticking once in both frames.
    EXPECT_EQ(ticks, 6);
    host->StopAllCoroutines();
    EXPECT_EQ(ended, (std::vector<int>{0, 3, 5, 1, 2, 4}));
    EXPECT_EQ(world.engine().routines().count(), 0u);
}

TEST_F(Fixture, AHostDestroyedWithTenThousandLiveRoutinesEndsThemAllInStartOrder) {
    std::vector<int> ended;
    int ticks = 0;
    std::vector<Coroutine> started;
    constexpr int kCount = 10000;
    for (int i = 0; i < kCount; ++i) started.push_back(host->StartCoroutine(Looping(&ended, i, &ticks)));
    for (int i = 0; i < kCount; i += 7) host->StopCoroutine(started[i]);
    // Drops the marks of the 1429 routines stopped by hand (0, 7, up to 9996), which leaves 8571
    // to be ended by the destroy.
    ended.clear();
    Destroy(object);
    world.StepFrames(1);
    EXPECT_EQ(world.engine().routines().count(), 0u);
    ASSERT_EQ(ended.size(), static_cast<std::size_t>(kCount - (kCount + 6) / 7));
    EXPECT_TRUE(std::is_sorted(ended.begin(), ended.end()));
}

TEST_F(Fixture, CannotStartOnAnInactiveObject) {
    object->SetActive(false);
    auto routine = []() -> Routine { co_return; };
    // The refusal shows both in the returned handle and in the log, and no exception is expected.
    EXPECT_FALSE(host->StartCoroutine(routine()).valid());
    EXPECT_TRUE(world.log().Contains("couldn't be started because the game object 'Host' is inactive"));
}

}  // namespace
}  // namespace engine
