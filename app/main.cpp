// The game program: plays the bundled game headless from its first scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/game_runner.h"
#include "engine/debug.h"

// The exit code is whatever RunGame returns, including for a refused scene whose reason is not
// printed again here.
int main(int argc, char** argv) {
    app::RunOptions options;
    // Set before the options are declared: the --data help text below formats this value, and
    // CLI11 leaves the field untouched when the flag is not given.
    options.assets = GAME_DEFAULT_ASSETS;
    CLI::App cli{"Plays the game headless from its first scene."};
    cli.add_option("--data", options.assets,
                   fmt::format("folder of scenes, templates and resources (default: {})", options.assets.string()));
    cli.add_option("--save-dir", options.saveDir,
                   fmt::format("folder of the preference store and saved files (default: {})",
                               app::DefaultSaveDir().string()));
    auto* seconds = cli.add_option(
        "--seconds", options.seconds,
        fmt::format("seconds to play in real time, as frames of the fixed step; pauses and slow motion do not stretch it (default: {:g} when neither --seconds nor --frames is given)",
                    app::kDefaultSeconds));
    // Giving both --seconds and --frames is a parse error, so RunGame does not have to rank one
    // against the other when they come from the command line.
    cli.add_option("--frames", options.frames, "frames to play (default: by --seconds)")->excludes(seconds);
    cli.add_option("--seed", options.seed, fmt::format("random seed (default: {})", options.seed));
    cli.add_option("--scene", options.scene, "scene to start at (default: the data's first)");
    cli.add_option("--script", options.script, "timed input script (JSON; default: none)");
    cli.add_flag("--trace", options.trace, "print scene loads, log lines and events, one per line (default: off)");
    // On --help or a bad argument this macro prints the message and returns from main, so nothing
    // below it runs.
    CLI11_PARSE(cli, argc, argv);
    // Without --save-dir the field is still empty here; the help text above only names the default
    // and does not store it.
    if (options.saveDir.empty()) options.saveDir = app::DefaultSaveDir();
    std::string error;
    const int code = app::RunGame(options, std::cout, error);
    // A refused scene is a log line, already on stderr unless the trace took it to stdout.
    const bool shown = code == app::kSceneRefused && !options.trace;
    if (code != 0 && !shown) std::cerr << "game: " << engine::OneLine(error) << "\n";
    return code;
}
