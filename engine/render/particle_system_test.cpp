/*
 * Runs particle systems in small JSON scenes and checks playback, collision messages and
 * repeatability. Load builds an emitter with a child emitter for the playback tests, while Range
 * builds jets facing a wall for most of the collision tests. HitProbe components on the wall and
 * the jets append what they hear to one static list, which Count then searches. That list outlives
 * each test world, so a test that reads it clears it before stepping. Time moves only when a test
 * steps the world.
 */
#include "engine/render/particle_system.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// The text in `fields` is spliced in straight after the component's type, so it must begin with a
// comma or be empty. Sparks does not play on awake, so it starts only when a call on Fx reaches
// it.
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
    // The world steps 60 frames a second, so two seconds are 120 frames: still playing after 119,
    // stopped on the next.
    world.StepFrames(119);
    EXPECT_TRUE(once->isPlaying());
    world.StepFrames(1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(once->isStopped());
}

TEST(ParticleSystem, LoopsOnGameTime) {
    testing::World world;
    ParticleSystem* fx = Load(world, R"(, "duration": 2)");
    // At half speed five stepped seconds give 2.5 seconds of game time, which is one full cycle of
    // 2 and 0.5 into the next. Unscaled time would give 1.0 instead.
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
    // This second passes while both systems are paused, so it must not show in the time read after
    // Play; a restart would read 0 there.
    world.StepSeconds(1.0f);
    fx->Play();
    EXPECT_NEAR(sparks->time(), 0.5f, 1e-3f) << "a paused system resumes";
    // Without children only Fx stops, which leaves Sparks playing for the deactivation check that
    // follows.
    fx->Stop(false);
    EXPECT_TRUE(fx->isStopped());
    EXPECT_TRUE(sparks->isPlaying());
    world.Find("Fx")->SetActive(false);
    EXPECT_TRUE(sparks->isStopped()) << "deactivation stops it";
}

// Writes down each particle hit it hears; with `destroyOwn`, removes its own object at the first.
class HitProbe : public Behaviour {
public:
    // Shared by every probe in every world, so lines from an earlier test or case stay until
    // cleared.
    static inline std::vector<std::string> heard;
    bool destroyOwn = false;
    template <class F> void Fields(F& f) { f("destroyOwn", destroyOwn); }
    void OnParticleCollision(GameObject& other) override {
        // A line reads receiver<other: "Wall<Jet0" means the wall heard of a particle from Jet0.
        heard.push_back(gameObject()->name + "<" + other.name);
        // The hit is written down before the object goes, so the last message a destroyed jet
        // hears is still counted.
        if (destroyOwn) Destroy(gameObject());
    }
};
ENGINE_COMPONENT(HitProbe);

// `systems` jets of 100 particles at 20 m/s towards a wall 5 m ahead on layer 8.
std::string Range(const std::string& collision, int systems = 1, const std::string& own = "") {
    std::string jets;
    // Jets stand half a metre apart along x, and `own` adds fields to the probe of Jet0 alone, so
    // one jet can behave differently from the rest.
    for (int i = 0; i < systems; ++i)
        jets += fmt::format(R"(, {{"name": "Jet{}", "transform": {{"position": [{}, 1, 0]}}, "components": [
            {{"type": "ParticleSystem", "startSpeed": 20, "startLifetime": 2, "gravityModifier": 0, "spreadAngle": 3,
             "emission": {{"burstCount": 100}}, "collision": {}}}, {{"type": "HitProbe"{}}}]}})",
                            i, i * 0.5f, collision, i == 0 ? own : "");
    // The wall's near face is at z = 4.9, which 20 m/s covers in about 0.25 s. A 3 degree spread
    // strays only about 0.26 m over that distance, so the 20 m wide wall catches every particle
    // within the one second the tests step.
    return R"({"objects": [{"name": "Wall", "layer": 8, "transform": {"position": [0, 1, 5]},
        "components": [{"type": "BoxCollider", "size": [20, 20, 0.2]}, {"type": "HitProbe"}]})" +
           jets + "]}";
}

// Counts exact matches, so a jet's own messages are not mixed with those of another.
int Count(const std::string& line) {
    int n = 0;
    for (const std::string& heard : HitProbe::heard) n += heard == line ? 1 : 0;
    return n;
}

TEST(ParticleCollisions, EachParticleThatMeetsAColliderOfTheMaskSendsOneMessageEachWay) {
    const struct {
        const char* collidesWith;
        int messages;
    } cases[] = {{"[\"Default\"]", 0}, {"256", 100}, {"-1", 100}};
    // A mask can be given as layer names or as a number. The wall's layer 8 is bit 1 << 8 = 256,
    // -1 has all bits set, and Default does not include that layer.
    for (const auto& c : cases) {
        HitProbe::heard.clear();
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(Range(
            fmt::format(R"({{"enabled": true, "collidesWith": {}, "sendCollisionMessages": true}})", c.collidesWith))))
            << world.log().Dump();
        world.StepSeconds(1.0f);
        EXPECT_EQ(Count("Wall<Jet0"), c.messages) << c.collidesWith;
        EXPECT_EQ(Count("Jet0<Wall"), c.messages) << c.collidesWith;
        // With the wall masked out the particles fly on, and after one second of their two they
        // are still alive, so the count of zero is checked only for masks that hit.
        if (c.messages > 0) {
            EXPECT_EQ(HitProbe::heard[0], "Wall<Jet0") << "the object hit hears first";
            EXPECT_EQ(world.Find("Jet0")->GetComponent<ParticleSystem>()->particleCount(), 0) << "they end there";
        }
    }
}

TEST(ParticleCollisions, WithoutCollisionsOrMessagesNothingIsHeardAndParticlesFall) {
    HitProbe::heard.clear();
    testing::World world;
    // Messages are off by default and the mask defaults to all layers, so the particles end at the
    // wall in silence.
    ASSERT_TRUE(world.LoadSceneJson(Range(R"({"enabled": true})")));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(HitProbe::heard.empty());
    EXPECT_EQ(world.Find("Jet0")->GetComponent<ParticleSystem>()->particleCount(), 0) << "stopped at the wall";

    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Fountain", "components": [
        {"type": "ParticleSystem", "startSpeed": 0, "startLifetime": 1.5, "emission": {"burstCount": 3}}]}]})"));
    world.StepSeconds(1.0f);
    const auto& particles = world.Find("Fountain")->GetComponent<ParticleSystem>()->particles();
    ASSERT_EQ(particles.size(), 3u);
    // Half of 9.8 m/s² over one second squared is 4.9 m. Moving in fixed steps lands near that
    // value, not on it, hence the wide tolerance.
    EXPECT_NEAR(particles[0].position.y, -4.9f, 0.3f) << "falling for a second";
    // Brings the total to 1.6 seconds, past the lifetime of 1.5 but well inside the default 5
    // second cycle, so no new burst refills the system.
    world.StepSeconds(0.6f);
    EXPECT_EQ(world.Find("Fountain")->GetComponent<ParticleSystem>()->particleCount(), 0) << "lifetime over";
}

TEST(ParticleCollisions, ASystemDestroyedByAListenerStopsAtOnceAndOthersGoOn) {
    HitProbe::heard.clear();
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Range(R"({"enabled": true, "collidesWith": 256, "sendCollisionMessages": true})", 2,
                                          R"(, "destroyOwn": true)")));
    world.StepSeconds(1.0f);
    // Jet0 removes its object on its first message, so its other 99 particles report nothing. The
    // wall is told before the jet, which is why it has heard one hit too.
    EXPECT_EQ(Count("Jet0<Wall"), 1);
    EXPECT_EQ(Count("Wall<Jet0"), 1);
    EXPECT_EQ(Count("Jet1<Wall"), 100);
    EXPECT_EQ(world.Find("Jet0"), nullptr);
}

TEST(ParticleCollisions, TwoRunsMeetTheSameSpots) {
    std::vector<Vector3> first;
    for (int run = 0; run < 2; ++run) {
        // Both runs build their world with the same arguments, so the spread drawn from the
        // engine's random stream must repeat.
        testing::World world({}, 5);
        ASSERT_TRUE(world.LoadSceneJson(Range(R"({"enabled": false})")));
        // After 0.1 s the particles have gone about 2 m and none has expired, so all 100 can be
        // compared.
        world.StepSeconds(0.1f);
        const auto& now = world.Find("Jet0")->GetComponent<ParticleSystem>()->particles();
        ASSERT_EQ(now.size(), 100u);
        if (run == 0) {
            // Positions are copied out because the first world is gone by the time the second run
            // compares.
            for (const auto& p : now) first.push_back(p.position);
            EXPECT_NE(first[0], first[1]) << "spread out";
            continue;
        }
        // Compared exactly, with no tolerance: a repeat has to give identical floats.
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i].position, first[i]);
    }
}

TEST(ParticleCollisions, ABurstAbove100000IsRefused) {
    testing::World world;
    // One more than kMaxBurst; the check made while the emission fields are read turns it into a
    // failed load that names the field.
    const auto result = world.LoadSceneJson(R"({"objects": [{"name": "Fx", "components": [
        {"type": "ParticleSystem", "emission": {"burstCount": 100001}}]}]})");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("burstCount"), std::string::npos) << result.error();
}

}  // namespace
}  // namespace engine
