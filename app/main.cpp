// The game program: plays the bundled game headless from its first scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/game_runner.h"
#include "engine/debug.h"

namespace {

// The clock's float time still moves by whole frames within a day of play.
constexpr double kMostSeconds = 86400.0;

// A duration the clock can reach: above 0 and at most a day; NaN and infinity are refused.
CLI::Validator PlayableSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (!text.empty() && *end == '\0' && value > 0.0 && value <= kMostSeconds) return {};
            return fmt::format("must be above 0 and at most {:g}", kMostSeconds);
        },
        "", "");
}

}  // namespace

int main(int argc, char** argv) {
    app::RunOptions options;
    options.assets = GAME_DEFAULT_ASSETS;
    CLI::App cli{"Plays the game headless from its first scene."};
    cli.add_option("--data", options.assets,
                   fmt::format("folder of scenes, templates and resources (default: {})", options.assets.string()));
    cli.add_option(
        "--save-dir", options.saveDir,
        fmt::format("folder of the preference store and saved files (default: {})", app::DefaultSaveDir().string()));
    auto* seconds = cli.add_option("--seconds", options.seconds,
                                   fmt::format("seconds to play, counted in frames of the fixed step (pauses and slow "
                                               "motion do not stretch it), at most {:g} "
                                               "(default: {:g} when neither --seconds nor --frames is given)",
                                               kMostSeconds, app::kDefaultSeconds))
                        ->check(PlayableSeconds());
    cli.add_option("--frames", options.frames, "frames to play (default: by --seconds)")
        ->excludes(seconds)
        ->check(CLI::Range(1, static_cast<int>(kMostSeconds * 60.0)));  // a day at 60 frames a second
    cli.add_option("--seed", options.seed, fmt::format("random seed (default: {})", options.seed));
    cli.add_option("--scene", options.scene, "scene to start at (default: the data's first)");
    cli.add_option("--script", options.script, "timed input script (JSON; default: none)");
    cli.add_flag("--trace", options.trace, "print scene loads, log lines and events, one per line (default: off)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& bad) {
        std::cerr << "game: " << engine::OneLine(bad.what()) << " (see --help)\n";
        return app::kBadArguments;
    }
    if (options.saveDir.empty()) options.saveDir = app::DefaultSaveDir();
    std::string error;
    const int code = app::RunGame(options, std::cout, error);
    // A refused scene is a log line, already on stderr unless the trace took it to stdout.
    const bool shown = code == app::kSceneRefused && !options.trace;
    if (code != 0 && !shown) std::cerr << "game: " << engine::OneLine(error) << "\n";
    return code;
}
