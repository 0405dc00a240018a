#include "engine/schedule/invoke_scheduler.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

class Caller : public Behaviour {};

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
    EXPECT_NEAR(fired[0], 0.25f, 1.0f / 60);
    EXPECT_NEAR(fired[1], 0.5f, 1.0f / 60);
    EXPECT_NEAR(fired[2], 1.25f, 1.0f / 60);
    EXPECT_NEAR(fired[3], 2.25f, 1.0f / 60);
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
    world.StepSeconds(1.01f);
    EXPECT_EQ(fired.size(), 3u);
    Time::timeScale = 0.0f;
    world.StepSeconds(5.0f);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(NamedCalls, SameNameTwiceAddsASecondCallAndCancelAllStopsBoth) {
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

TEST_F(NamedCalls, GoneWhenTheBehaviourIsDestroyed) {
    caller->InvokeRepeating("Tick", 0.1f, 0.1f, Record());
    Destroy(caller);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(world.engine().invokes().count(), 0u);
}

TEST_F(NamedCalls, RepeatPeriodMustBePositive) {
    caller->InvokeRepeating("Tick", 0.0f, 0.0f, Record());
    EXPECT_FALSE(caller->IsInvoking("Tick"));
    EXPECT_TRUE(world.log().Contains("repeat period has to be larger"));
}

}  // namespace
}  // namespace engine
