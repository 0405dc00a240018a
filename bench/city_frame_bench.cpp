// One frame of the whole city: the bundled "GameHero" with the hero, 30 traffic cars on the
// loop, 50 pedestrians, 20 armed characters with controllers and 50 projectiles in flight.
// Goal: at most 1 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/engine.h"
#include "platform/traffic/traffic_ai.h"
#include "bolt_caster.h"
#include "bullet_clock.h"

namespace {

using nlohmann::json;
using namespace engine;
using bench::BulletClock;

// Steps a busy scene a fixed number of frames and reports the share of each that Bullet took. City
// builds the scene as JSON, the engine loads it, and Volley sends a fresh batch of bolts at set
// frames, with `sent` carried from batch to batch. This number is the total of cars wanted: those
// already in the scene file count towards it.
constexpr int kCars = 30;
constexpr int kPedestrians = 50;
constexpr int kFighters = 20;
// For each volley, so with 20 fighters the first volley gives fighters 0 to 9 three bolts and 10
// to 19 two, and the next one starts at fighter 10.
constexpr int kProjectiles = 50;
constexpr int kFramesPerVolley = 120;

// A point `along` metres round the traffic loop (-10,-10) → (10,-10) → (10,16) → (-10,16).
json LoopPoint(float along, float height) {
    // One lap is 92 m. The cast drops the fraction, so for `along` of 0 or more `d` lands in 0 to
    // 92: 95 becomes 3, which is (-7, -10) on the first side. Each later test first takes off the
    // side already passed, so 50 leaves 4 on the third side, at x = 6.
    const float lap = 2.0f * (20.0f + 26.0f);
    float d = along - lap * static_cast<float>(static_cast<int>(along / lap));
    if (d < 20.0f) return {{"position", {-10.0f + d, height, -10.0f}}, {"rotation", {0, 90, 0}}};
    d -= 20.0f;
    if (d < 26.0f) return {{"position", {10.0f, height, -10.0f + d}}, {"rotation", {0, 0, 0}}};
    d -= 26.0f;
    if (d < 20.0f) return {{"position", {10.0f - d, height, 16.0f}}, {"rotation", {0, 270, 0}}};
    d -= 20.0f;
    return {{"position", {-10.0f, height, 16.0f - d}}, {"rotation", {0, 180, 0}}};
}

json City() {
    // A file that cannot be opened reaches the parser as empty input, and parse then throws.
    std::ifstream file(std::filesystem::path(GAME_SOURCE_DIR) / "assets/scenes/GameHero.json");
    json scene = json::parse(file);
    json& objects = scene["objects"];
    for (json& object : objects) {
        if (object.value("name", "") != "TrafficCars") continue;
        // Starts at the number of cars the scene already has, so the names run on from there. The
        // added cars stand 3 m apart from 8 m onwards; the last, c = 29, is at 95 and wraps to 3.
        // Thirty such steps make 90 m, less than a lap, so no two added cars share a spot.
        for (int c = static_cast<int>(object["children"].size()); c < kCars; ++c)
            object["children"].push_back({{"name", fmt::format("TrafficCar{}", c + 1)},
                                          {"template", "CityTrafficCar"},
                                          {"transform", LoopPoint(static_cast<float>(c) * 3.0f + 8.0f, 0.6f)}});
    }
    // Ten to a row and five rows: walker 49 stands at x = 13, z = 14.
    for (int p = 0; p < kPedestrians; ++p)
        objects.push_back({{"name", fmt::format("Walker{}", p)},
                           {"transform", {{"position", {-14.0f + static_cast<float>(p % 10) * 3.0f, 0.1f,
                                                        -14.0f + static_cast<float>(p / 10) * 7.0f}}}},
                           {"components", json::array({{{"type", "PedestrianController"}}, {{"type", "PedestrianAI"}}})}});
    // A single row from x = -12 to 10.8. Volley finds the fighters by these names, so the two
    // formats must stay the same.
    for (int f = 0; f < kFighters; ++f)
        objects.push_back(
            {{"name", fmt::format("Fighter{}", f)},
             {"transform", {{"position", {-12.0f + static_cast<float>(f) * 1.2f, 0.0f, 4.0f}}}},
             {"components",
              {bench::BoltCasterController({{"effectName", "AdjustHealth"}, {"potency", -1}}),
               {{"type", "QOR_StateManager"}},
               {{"type", "CapsuleCollider"}}}}});
    return scene;
}

// Each fighter in turn sends a bolt north from where it stands.
void Volley(int& sent) {
    // `i` and `sent` advance together, so within a volley the same fighter comes round again after
    // exactly 20 bolts.
    for (int i = 0; i < kProjectiles; ++i, ++sent) {
        GameObject* fighter = GameObject::Find(fmt::format("Fighter{}", sent % kFighters));
        // Ends the volley without counting this bolt, so `sent` holds the launches that were
        // really started.
        if (!fighter) return;
        const QORToolkit::EntityPtr caster = QORToolkit::QOR_Utilities::GetStaticQOREntity(fighter);
        // Needs a controller with at least one ability on the fighter; the first in the list is
        // the one fired.
        const QORToolkit::AbilityPtr bolt = fighter->GetComponent<QORToolkit::QOR_Controller>()->Abilities.front();
        // The integer division gives 0, 1 or 2, so a fighter's bolts of one volley start 0.5, 0.6
        // and 0.7 m ahead of it, not all at one point.
        const Vector3 start = fighter->transform()->position() + Vector3(0.0f, 1.0f, 0.5f + 0.1f * (i / kFighters));
        QORToolkit::QOR_Utilities::mbSurrogate().StartCoroutine(
            bolt->CreateProjectile(caster, start, Vector3(0.0f), 0.0f, 0.0f, fighter, Vector3(0.0f), false, 0));
    }
}

void BM_CityFrame(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "game-bench-city";
    std::filesystem::create_directories(save);
    Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", save, 0});
    if (const auto loaded = engine.LoadSceneFromJson(City(), "scenes/GameHero.json"); !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    // These run before the clock is hooked in and before the timed loop, so they weigh on none of
    // the figures.
    for (int frame = 0; frame < 240; ++frame) engine.Step();  // the fade-in
    // Must stay a named local: its destructor puts the former hooks back, and a temporary would do
    // so at once.
    const BulletClock bullet;
    // The sums are static and are not reset, so a repeated run in the same process has to subtract
    // what was there before.
    const double stepBefore = BulletClock::StepSeconds(), sweepBefore = BulletClock::SweepSeconds();
    int sent = 0;
    int frame = 0;
    for (auto _ : state) {
        // The increment comes after the test, so the very first timed frame follows a volley;
        // 2,400 frames make 20 volleys.
        if (frame++ % kFramesPerVolley == 0) {
            state.PauseTiming();
            Volley(sent);
            state.ResumeTiming();
        }
        // Counting is on just for the step, which keeps Bullet work done while a volley starts out
        // of the sums.
        BulletClock::Count(true);
        engine.Step();
        BulletClock::Count(false);
    }
    state.counters["cars"] = static_cast<double>(FindObjectsOfType<platform::TrafficAI>().size());
    state.counters["bolts_sent"] = sent;
    // Milliseconds a frame.
    const auto perFrame = [&](double seconds) {
        // The library divides by the iterations: 1.2 s over 2,400 frames shows as 0.5.
        return benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
    };
    state.counters["bullet_step_ms"] = perFrame(BulletClock::StepSeconds() - stepBefore);
    state.counters["bullet_sweep_ms"] = perFrame(BulletClock::SweepSeconds() - sweepBefore);
}
// A set number of frames: the bolts pile up from volley to volley, so a run's cost per frame
// depends on how many frames it ran, and runs of different lengths would not compare.
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond)->Iterations(2400);

}  // namespace
