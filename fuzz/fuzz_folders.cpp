/*
 * Builds the scratch folders on the first Get, shares them for the rest of the process and removes
 * them at exit.
 */
#include "fuzz/fuzz_folders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/fields_json.h"
#include "engine/debug.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

fs::path ScratchRoot() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's folders.
    return base / ("game_fuzz-" + std::to_string(::getpid()));
}

void RemoveAtExit(const fs::path& root) {
    // The exit handler takes no captures, so the path has to be static. It is constructed before
    // the handler is registered, and therefore outlives the handler's run.
    static fs::path removed;
    removed = root;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(removed, ec);
    });
}

}  // namespace

const FuzzFolders& FuzzFolders::Get() {
    static const FuzzFolders folders;
    return folders;
}

FuzzFolders::FuzzFolders() : root_(ScratchRoot()), data_(root_ / "data"), save_(root_ / "save") {
    const fs::path bundled = fs::path(GAME_SOURCE_DIR) / "assets";
    // Clears what an earlier process with the same id may have left; copy_file would throw on an
    // existing project.json.
    fs::remove_all(root_);
    fs::create_directories(data_ / "scenes");
    fs::create_directories(save_);
    fs::copy_file(bundled / "project.json", data_ / "project.json");
    fs::copy(bundled / "templates", data_ / "templates", fs::copy_options::recursive);
    // Linked rather than copied; remove_all deletes the link itself and leaves the bundled
    // resources alone.
    fs::create_directory_symlink(bundled / "resources", data_ / "resources");
    RemoveAtExit(root_);
}

void FuzzFolders::ClearSave() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(save_, ec)) fs::remove_all(entry.path(), ec);
}

void FuzzFolders::WriteData(const fs::path& relative, std::string_view bytes) const {
    std::ofstream(data_ / relative, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The listener drops every line; its token lets the destructor remove exactly this one.
QuietLog::QuietLog() : token_(engine::Debug::AddListener([](engine::LogType, const std::string&) {})) {}

QuietLog::~QuietLog() { engine::Debug::RemoveListener(token_); }

}  // namespace fuzz
