/*
 * Replaces a file by writing a temporary sibling, syncing it, renaming it over the target and then
 * syncing the folder. ReplaceFileDurably runs these steps and removes the temporary file when
 * writing or renaming fails; RemoveStaleTemps clears those a crash left behind. Failures are
 * passed up as false with a text in `error`.
 */
#include "engine/store/durable_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

bool FailedWithErrno(std::string& error, std::string_view what) {
    error = fmt::format("{}: {}", what, std::error_code(errno, std::generic_category()).message());
    return false;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

void RemoveStaleTemps(const fs::path& folder, std::string_view tempMark,
                      const std::function<bool(std::string_view target)>& isOurs) {
    std::error_code ec;
    // Given an error code, the iterator comes out empty for a folder that cannot be opened instead
    // of throwing.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The last mark counts, since the target's own name may contain one: with ".tmp",
        // "a.tmp.tmp-x1y2z3" belongs to "a.tmp".
        const std::size_t mark = name.rfind(tempMark);
        if (mark == std::string::npos || !isOurs(std::string_view(name).substr(0, mark))) continue;
        if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    }
}

namespace {

// A temp name of its own for each write, so two writers never share one.
bool WriteTemp(const fs::path& file, std::string_view text, std::string_view tempMark, fs::path& temp,
               std::string& error) {
    std::string pattern = file.string() + std::string(tempMark) + "-XXXXXX";
    FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd) return FailedWithErrno(error, fmt::format("cannot create a temporary file beside '{}'", file.string()));
    // Set only once the file exists. An empty `temp` tells ReplaceFileDurably that there is
    // nothing to remove.
    temp = pattern;
    // The errors name no random part, so a failure that repeats reads the same each time.
    if (::fchmod(fd.get(), 0644) != 0) return FailedWithErrno(error, "cannot set the mode of the temporary file");
    // One write may take only part of the text, so the rest is offered again; an interrupted call
    // is simply repeated.
    while (!text.empty()) {
        const ssize_t n = ::write(fd.get(), text.data(), text.size());
        if (n >= 0) {
            text.remove_prefix(static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            return FailedWithErrno(error, "cannot write the temporary file");
        }
    }
    // The data has to be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd.get()) != 0) return FailedWithErrno(error, "cannot sync the temporary file");
    // Closed by hand because the destructor would discard an error from close.
    if (fd.Close() != 0) return FailedWithErrno(error, "cannot close the temporary file");
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; that is no fault.
bool SyncFolder(const fs::path& folder, std::string& error) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return FailedWithErrno(error, "cannot open the folder to sync it");
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return FailedWithErrno(error, "cannot sync the folder");
    return true;
}

}  // namespace

bool ReplaceFileDurably(const fs::path& file, std::string_view text, std::string_view tempMark, std::string& error) {
    std::error_code ec;
    fs::path temp;
    if (!WriteTemp(file, text, tempMark, temp, error)) {
        if (!temp.empty()) fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // The message is built first, as the remove below overwrites `ec`.
        error = fmt::format("cannot replace the file: {}", ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return SyncFolder(FolderOf(file), error);
}

}  // namespace engine
