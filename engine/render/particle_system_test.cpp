#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

ParticleSystem* Load(testing::World& world, const std::string& fields) {
    world.LoadSceneJson(R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem")" + fields +
                        R"(}], "children": [{"name": "Sparks", "components": [
                            {"type": "ParticleSystem", "playOnAwake": false, "duration": 1}]}]}]})");
    return world.Find("Fx")->GetComponent<ParticleSystem>();
}

TEST(ParticleSystem, StopsAfterItsDurationUnlessLooping) {
    testing::World world;
    ParticleSystem* once = Load(world, R"(, "duration": 2, "loop": false)");
    EXPECT_TRUE(once->isPlaying()) << "plays on awake";
    world.StepFrames(119);
    EXPECT_TRUE(once->isPlaying());
    world.StepFrames(1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(once->isStopped());
}

TEST(ParticleSystem, LoopsOnGameTime) {
    testing::World world;
    ParticleSystem* fx = Load(world, R"(, "duration": 2)");
    Time::timeScale = 0.5f;
    world.StepSeconds(5.0f);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_NEAR(fx->time(), 0.5f, 1e-3f);
}

TEST(ParticleSystem, PlayStopAndPauseReachChildren) {
    testing::World world;
    ParticleSystem* fx = Load(world, R"(, "playOnAwake": false)");
    auto* sparks = world.Find("Fx/Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    EXPECT_TRUE(sparks->isPlaying());
    world.StepSeconds(0.5f);
    fx->Pause();
    EXPECT_TRUE(sparks->isPaused());
    world.StepSeconds(1.0f);
    fx->Play();
    EXPECT_NEAR(sparks->time(), 0.5f, 1e-3f) << "a paused system resumes";
    fx->Stop(false);
    EXPECT_TRUE(fx->isStopped());
    EXPECT_TRUE(sparks->isPlaying());
    world.Find("Fx")->SetActive(false);
    EXPECT_TRUE(sparks->isStopped()) << "deactivation stops it";
}

}  // namespace
}  // namespace engine
