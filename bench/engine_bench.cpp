// Engine frame, routine and scene-load costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace {

using namespace engine;

class EmptyUpdate : public Behaviour {
public:
    void Update() override {}
};

// A component with a few fields, as scene objects have.
class Marker : public Behaviour {
public:
    std::string label;
    float weight = 1.0f;
    template <class F> void Fields(F& f) {
        f("label", label);
        f("weight", weight);
    }
};
ENGINE_COMPONENT(Marker);

class Sleeper : public Behaviour {
public:
    Routine Sleep() {
        for (;;) co_await WaitForSeconds{1.0f};
    }
    // Waits of 1 to 4 s, so the waits begun in one frame end out of order.
    Routine SleepFor(float seconds, std::int64_t& resumes) {
        for (;;) {
            co_await WaitForSeconds{seconds};
            ++resumes;
        }
    }
    // A routine that shows something for a moment and ends, as each damage text does.
    Routine Flash(std::int64_t& ended) {
        co_await WaitForSeconds{0.5f};
        ++ended;
    }
};

std::filesystem::path EmptyFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench";
    std::filesystem::create_directories(path);
    return path;
}

void BM_StepEmptyUpdates(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    for (int i = 0; i < count; ++i) engine.CreateGameObject("b")->AddComponent<EmptyUpdate>();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepEmptyUpdates)->Arg(10000);

// Every frame step is one second, so each routine resumes once per frame.
void BM_ResumeWaitingRoutines(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    Time::maximumDeltaTime = 2.0f;
    for (int i = 0; i < count; ++i) {
        auto* sleeper = engine.CreateGameObject("s")->AddComponent<Sleeper>();
        sleeper->StartCoroutine(sleeper->Sleep());
    }
    for (auto _ : state) engine.Step(1.0f);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000);

void BM_ResumeRoutinesOfMixedWaits(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    Time::maximumDeltaTime = 2.0f;
    std::int64_t resumes = 0;
    for (int i = 0; i < count; ++i) {
        auto* sleeper = engine.CreateGameObject("s")->AddComponent<Sleeper>();
        sleeper->StartCoroutine(sleeper->SleepFor(static_cast<float>(1 + i % 4), resumes));
    }
    for (auto _ : state) engine.Step(1.0f);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(resumes),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeRoutinesOfMixedWaits)->Arg(10000);

// Each frame of 1/30 s starts `count` routines on one host that end 0.5 s later, so about 15 times
// `count` are alive and `count` end each frame.
void BM_StartAndEndShortRoutines(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    auto* host = engine.CreateGameObject("s")->AddComponent<Sleeper>();
    std::int64_t ended = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) host->StartCoroutine(host->Flash(ended));
        engine.Step(1.0f / 30.0f);
    }
    state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(ended);
}
BENCHMARK(BM_StartAndEndShortRoutines)->Arg(1000);

void BM_LoadSceneOf5000Objects(benchmark::State& state) {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i)
        objects.push_back(
            {{"name", "Object" + std::to_string(i)},
             {"transform", {{"position", {i, 0, 0}}}},
             {"components", nlohmann::json::array({{{"type", "Marker"}, {"label", "m"}, {"weight", 2}}})}});
    const nlohmann::json scene{{"name", "Big"}, {"objects", objects}};
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    for (auto _ : state) engine.LoadSceneFromJson(scene, "scenes/Big.json");
    state.SetLabel("ms per load = ns/1e6");
}
BENCHMARK(BM_LoadSceneOf5000Objects)->Unit(benchmark::kMillisecond);

// A scene holding one copy of a template that is a chain of `depth` objects: the build walks the
// copy once, so the cost grows with the depth, not with its square.
void BM_InstanceOfADeepTemplate(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    const auto data = std::filesystem::temp_directory_path() / "game-bench-deep";
    std::filesystem::create_directories(data / "templates");
    std::string chain;
    for (int i = 1; i < depth; ++i) chain += R"({"name": "Link", "children": [)";
    chain += R"({"name": "End"})";
    for (int i = 1; i < depth; ++i) chain += "]}";
    std::ofstream(data / "templates/Deep.json") << chain;
    const nlohmann::json scene{{"objects", {{{"template", "Deep"}}}}};
    Engine engine({data, EmptyFolder(), 0});
    for (auto _ : state) engine.LoadSceneFromJson(scene, "scenes/Deep.json");
    state.SetComplexityN(depth);
}
BENCHMARK(BM_InstanceOfADeepTemplate)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
