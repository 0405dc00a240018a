/*
 * Guards a save folder with an exclusive flock on a file inside it. Take makes the folder, opens
 * the file, tries the lock without waiting and returns an object that owns the descriptor; closing
 * that descriptor releases the lock. The file stays on disk afterwards, so its presence means
 * nothing: only the flock counts, and the process id inside serves just the error message.
 */
#include "app/save_folder_lock.h"

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLockName = ".lock";

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// The process id the holder wrote, for the reason; empty when it cannot be read.
std::string Holder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    // Trailing line ends and spaces are dropped, so "4321\n" gives "4321".
    std::string pid(text, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid;
}

bool MakeFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    // Checked first to give a plainer reason than the system's. An error left in ec by these calls
    // does not linger, since create_directories clears it on success, also when the folder already
    // exists.
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        error = fmt::format("the save folder '{}' is a file, not a folder", folder.string());
        return false;
    }
    fs::create_directories(folder, ec);
    if (!ec) return true;
    error = fmt::format("cannot create the save folder '{}': {}", folder.string(), ec.message());
    return false;
}

}  // namespace

std::optional<SaveFolderLock> SaveFolderLock::Take(const fs::path& folder, std::string& error, Refusal* refusal) {
    // Lets each failure path set the reason and return an empty optional in one statement; callers
    // that pass no refusal pointer are allowed.
    const auto refuse = [refusal](Refusal why) {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    if (!MakeFolder(folder, error)) return refuse(Refusal::Unusable);
    const fs::path file = folder / kLockName;
    // There is no O_TRUNC because the file may belong to a running holder, whose process id must
    // survive for the message. O_CLOEXEC keeps the descriptor out of programs started from this
    // one, which would otherwise hold the lock after this process ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("the save folder '{}' cannot be written: {}", folder.string(), ErrnoText());
        return refuse(Refusal::Unusable);
    }
    // Owns the descriptor from here on, so every return below closes it.
    SaveFolderLock lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (cause != EWOULDBLOCK) {
            error = fmt::format("cannot lock the save folder '{}': {}", folder.string(), ErrnoText());
            return refuse(Refusal::Unusable);
        }
        const std::string holder = Holder(fd);
        error = fmt::format("the save folder '{}' is in use by another game{}", folder.string(),
                            holder.empty() ? "" : fmt::format(" (process {})", holder));
        return refuse(Refusal::InUse);
    }
    const std::string pid = fmt::format("{}\n", ::getpid());
    // Truncated first because a shorter id would leave the old tail: "99\n" over "12345\n" reads
    // "99\n45\n". A failed write is ignored, as the lock holds without it.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    return lock;
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock
// that was just handed over.
SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
