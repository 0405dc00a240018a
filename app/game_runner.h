#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace app {

// Game seconds played when neither a duration nor a frame count is given.
inline constexpr float kDefaultSeconds = 600.0f;

struct RunOptions {
    std::filesystem::path assets;
    std::filesystem::path saveDir;
    std::filesystem::path script;
    std::string scene;     // empty: the data's first scene
    float seconds = 0.0f;  // 0: until the game quits or `frames` are played
    int frames = 0;
    int seed = 0;
    bool trace = false;
};

// Where the store lives when no folder is given: under the user's data folder.
std::filesystem::path DefaultSaveDir();

// Plays the game; 0 on a normal end, else non-zero with the reason in `error` (4: the save
// folder is not usable or another game holds it).
int RunGame(const RunOptions& options, std::ostream& out, std::string& error);

}  // namespace app
