/*
 * Tests named calls in two ways: through a behaviour's Invoke methods while a test world steps
 * time, and directly on the InvokeScheduler with chosen due times. The closures log the time or a
 * label as they run, so the tests can compare both how often and in which order calls fired.
 */
#include "engine/schedule/invoke_scheduler.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

class Caller : public Behaviour {};

// `world` must stay the first member: the initializers of `object` and `caller` run in declaration
// order and use it.
struct NamedCalls : ::testing::Test {
    testing::World world;
    GameObject* object = world.engine().CreateGameObject("Caller");
    Caller* caller = object->AddComponent<Caller>();
    std::vector<float> fired;
    std::function<void()> Record() {
        return [this] { fired.push_back(Time::time); };
    }
};

TEST_F(NamedCalls, DelayRepeatAndCancelByName) {
    caller->Invoke("Once", 0.5f, Record());
    caller->InvokeRepeating("Tick", 0.25f, 1.0f, Record());
    EXPECT_TRUE(caller->IsInvoking("Once"));
    EXPECT_TRUE(caller->IsInvoking("Tick"));
    world.StepSeconds(2.3f);
    ASSERT_EQ(fired.size(), 4u);
    // A call runs in the first Run whose time has reached its due, so it may come late by part of
    // a frame, hence the tolerance.
    EXPECT_NEAR(fired[0], 0.25f, 1.0f / 60);
    EXPECT_NEAR(fired[1], 0.5f, 1.0f / 60);
    EXPECT_NEAR(fired[2], 1.25f, 1.0f / 60);
    EXPECT_NEAR(fired[3], 2.25f, 1.0f / 60);
    // Running a single call takes its number out of the name's list but keeps the empty list, so
    // Pending has to look for a non-empty list and not just for the name.
    EXPECT_FALSE(caller->IsInvoking("Once"));
    caller->CancelInvoke("Tick");
    EXPECT_FALSE(caller->IsInvoking());
    world.StepSeconds(2.0f);
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(NamedCalls, KeepFiringWhileDisabledOrInactiveAndStallAtTimeScaleZero) {
    caller->InvokeRepeating("Tick", 0.0f, 0.5f, Record());
    caller->enabled = false;
    object->SetActive(false);
    // Dues 0, 0.5 and 1.0 fall within 1.01 seconds, which gives three calls. Run asks only whether
    // the owner still exists, not whether it is enabled or active.
    world.StepSeconds(1.01f);
    EXPECT_EQ(fired.size(), 3u);
    Time::timeScale = 0.0f;
    world.StepSeconds(5.0f);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(NamedCalls, SameNameTwiceAddsASecondCallAndCancelAllStopsBoth) {
    // Each Add gets its own number, and both numbers go into the one list for the name, so the
    // second call does not replace the first.
    caller->Invoke("Regen", 1.0f, Record());
    caller->Invoke("Regen", 1.0f, Record());
    world.StepSeconds(1.1f);
    EXPECT_EQ(fired.size(), 2u);
    caller->Invoke("Regen", 1.0f, Record());
    caller->Invoke("Other", 1.0f, Record());
    caller->CancelInvoke();
    world.StepSeconds(2.0f);
    EXPECT_EQ(fired.size(), 2u);
}

// Across owners: due order, ties in the order added; a cancel by name touches only that owner's
// calls of that name, also when an earlier call of the same run makes it.
TEST_F(NamedCalls, FireInDueOrderAcrossOwnersAndCancelOnlyTheOwnersName) {
    Caller* other = world.engine().CreateGameObject("Other")->AddComponent<Caller>();
    InvokeScheduler& calls = world.engine().invokes();
    std::vector<std::string> order;
    const auto note = [&order](std::string label) { return [&order, label] { order.push_back(label); }; };
    calls.Add(caller->id(), "x", 2.0, 0.0, note("late x"));
    calls.Add(other->id(), "x", 1.0, 0.0, note("other x"));
    calls.Add(caller->id(), "y", 1.0, 0.0, [&] {
        order.push_back("y");
        // By now Run has already collected "w" (due 1.5) for this pass. It is still skipped,
        // because Run looks each number up again just before calling it.
        calls.Cancel(other->id(), "w");
    });
    calls.Add(other->id(), "w", 1.5, 0.0, note("w"));
    calls.Add(other->id(), "tie", 1.0, 0.0, note("tie"));
    calls.Add(caller->id(), "x", 0.5, 0.0, note("early x"));
    calls.Add(other->id(), "tick", 0.5, 1.0, note("tick"));
    calls.Cancel(other->id(), "x");
    // The pass collects early x and tick (0.5), y and tie (1.0), w (1.5) and late x (2.0). Tick
    // then moves on to 1.5, which is also within 2.0, but the list is already made, so it does not
    // run twice.
    calls.Run(2.0);
    EXPECT_EQ(order, (std::vector<std::string>{"early x", "tick", "y", "tie", "late x"}));
    EXPECT_FALSE(calls.Pending(caller->id()));
    EXPECT_FALSE(calls.Pending(other->id(), "w"));
    EXPECT_TRUE(calls.Pending(other->id(), "tick"));
    EXPECT_EQ(calls.count(), 1u);
    // Tick runs for its due of 1.5 and moves on to 2.5. That is due as well, but waits for another
    // Run, so the order grows by one entry only.
    calls.Run(2.5);
    EXPECT_EQ(order.back(), "tick");
    EXPECT_EQ(order.size(), 6u);
}

TEST_F(NamedCalls, GoneWhenTheBehaviourIsDestroyed) {
    caller->InvokeRepeating("Tick", 0.1f, 0.1f, Record());
    Destroy(caller);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(fired.empty());
    // A count of zero shows that the calls themselves were erased, not merely passed over.
    EXPECT_EQ(world.engine().invokes().count(), 0u);
}

// A check that re-arms itself every frame: it is not pending while it runs, runs once a
// frame, and a fault is reported under its name and ends the chain.
TEST_F(NamedCalls, ACallReArmedFromItselfRunsEveryFrameAndAFaultNamesIt) {
    int runs = 0;
    bool pendingWhileRunning = false;
    // The closure refers to itself by reference, so `again` has to outlive the stepping below. It
    // throws before it re-arms, which is why the third run leaves nothing queued.
    std::function<void()> again = [&] {
        ++runs;
        // Run removes a single call before invoking it, so the name is not pending here until the
        // Invoke below adds it anew.
        pendingWhileRunning = pendingWhileRunning || caller->IsInvoking("Again");
        if (runs == 3) throw std::runtime_error("third");
        caller->Invoke("Again", 0.0f, again);
    };
    caller->Invoke("Again", 0.0f, again);
    world.StepFrames(2);
    EXPECT_EQ(runs, 2);
    world.StepFrames(3);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(pendingWhileRunning);
    EXPECT_FALSE(caller->IsInvoking());
    EXPECT_TRUE(world.log().Contains("named call 'Again'"));
    EXPECT_EQ(world.engine().invokes().count(), 0u);
}

TEST_F(NamedCalls, RepeatPeriodMustBePositive) {
    // The scheduler stores period 0 as the mark of a single call, so a repeat with that period
    // could not be told from a plain Invoke. It is expected to be refused with a log message.
    caller->InvokeRepeating("Tick", 0.0f, 0.0f, Record());
    EXPECT_FALSE(caller->IsInvoking("Tick"));
    EXPECT_TRUE(world.log().Contains("repeat period has to be larger"));
}

}  // namespace
}  // namespace engine
