// The game program: plays the bundled game headless from its first scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/game_runner.h"
#include "engine/debug.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    options.assets = GAME_DEFAULT_ASSETS;
    CLI::App cli{"Plays the game headless from its first scene."};
    cli.add_option("--data", options.assets, "folder of scenes, templates and resources");
    cli.add_option("--save-dir", options.saveDir, "folder of the preference store and saved files");
    auto* seconds = cli.add_option("--seconds", options.seconds, "game seconds to play");
    cli.add_option("--frames", options.frames, "frames to play")->excludes(seconds);
    cli.add_option("--seed", options.seed, "random seed");
    cli.add_option("--scene", options.scene, "scene to start at instead of the first");
    cli.add_option("--script", options.script, "timed input script (JSON)");
    cli.add_flag("--trace", options.trace, "print scene loads, log lines and events, one per line");
    CLI11_PARSE(cli, argc, argv);
    if (options.saveDir.empty()) options.saveDir = app::DefaultSaveDir();
    std::string error;
    const int code = app::RunGame(options, std::cout, error);
    // A refused scene is a log line, already on stderr unless the trace took it to stdout.
    const bool shown = code == app::kSceneRefused && !options.trace;
    if (code != 0 && !shown) std::cerr << "game: " << engine::OneLine(error) << "\n";
    return code;
}
