#pragma once
// The thousand-box heap shared by the engine benchmark and its raw-library twin, so both build
// the same scene and time it the same way.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace bench {

// 1,000 boxes fall onto a floor and come to rest: in one layer dropped from 1 to 3 m, or in
// `state.range(0)` staggered layers that topple into a heap. Each run builds a world with
// `make()`, fills it with `add(world, at, size, dynamic)` and steps it with `step(world)`.
// Timed: the first three seconds, from the drop to rest, then two more seconds at rest.
template <class Make, class Add, class Step>
void SettleThousandBoxes(benchmark::State& state, Make make, Add add, Step step) {
    using Clock = std::chrono::steady_clock;
    using Vec = std::array<float, 3>;
    constexpr int kSettling = 150;
    constexpr int kResting = 100;
    const int layers = static_cast<int>(state.range(0));
    const int rows = layers == 1 ? 25 : 10;
    const int columns = 1000 / layers / rows;
    double settling = 0.0, resting = 0.0;
    for (auto _ : state) {
        auto world = make();
        add(world, Vec{0.0f, -0.5f, 0.0f}, Vec{200.0f, 1.0f, 200.0f}, false);
        for (int layer = 0; layer < layers; ++layer)
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column) {
                    const float shift = (layer % 2) * 0.4f;
                    const float height = layers == 1 ? 1.5f + (row + column) % 3 : 0.6f + layer * 1.2f;
                    add(world, Vec{column * 1.3f + shift, height, row * 1.3f + shift}, Vec{1.0f, 1.0f, 1.0f}, true);
                }
        step(world);
        const auto start = Clock::now();
        for (int i = 0; i < kSettling; ++i) step(world);
        const auto settled = Clock::now();
        for (int i = 0; i < kResting; ++i) step(world);
        settling += std::chrono::duration<double, std::milli>(settled - start).count();
        resting += std::chrono::duration<double, std::milli>(Clock::now() - settled).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_per_step_settling"] = settling / (runs * kSettling);
    state.counters["ms_per_step_at_rest"] = resting / (runs * kResting);
}

}  // namespace bench
