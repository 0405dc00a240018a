// Input-script floods: many fingers pressed at once must cost in proportion to their number.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/input_script.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace {

// The timed body spans building the engine, parsing the script and running ten frames, so the
// reported growth covers parsing as well as feeding.
void BM_SimultaneousPointerPresses(benchmark::State& state) {
    const auto presses = static_cast<int>(state.range(0));
    nlohmann::json document = nlohmann::json::array();
    // The x wraps at 1920: press 2000 lands at x 80, the same point as press 80.
    for (int i = 0; i < presses; ++i) document.push_back({{"at", 0}, {"pointer", {i % 1920, 540}}, {"for", 0.1}});
    const auto save = std::filesystem::temp_directory_path() / "input_script_bench";
    for (auto _ : state) {
        engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "bench/no_assets", save});
        app::InputScript script = app::InputScript::Parse(document, "flood");
        for (int frame = 0; frame < 10; ++frame) {
            // Feeding comes before the step and looks one frame ahead of the clock, so presses due
            // in the coming frame are handed over before it runs.
            script.Feed(engine::Time::unscaledTimeAsDouble + engine.frameStep());
            engine.Step();
        }
    }
    state.SetComplexityN(presses);
}
BENCHMARK(BM_SimultaneousPointerPresses)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
