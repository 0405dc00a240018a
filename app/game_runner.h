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

// The program's exit codes besides 0, a normal end.
inline constexpr int kBadArguments = 2;      // bad arguments or data outside the scenes
inline constexpr int kSceneRefused = 3;      // a scene refused, at the start or during play
inline constexpr int kSaveFolderInUse = 4;   // another game holds the save folder
inline constexpr int kSaveFolderUnusable = 5;  // a file, cannot be created or written

// Plays the game; 0 on a normal end, else one of the codes above with the reason in `error`.
// A scene refused during play ends nothing: the game plays on and the code says so at the end.
int RunGame(const RunOptions& options, std::ostream& out, std::string& error);

}  // namespace app
