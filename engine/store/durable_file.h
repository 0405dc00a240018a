#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace engine {

// Closes its file descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// Sets `error` to `what` and the reason errno gives; false, so a failing step can return it.
bool FailedWithErrno(std::string& error, std::string_view what);

// The folder a file sits in; "." for a bare file name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Puts the text in place of the file through a synced temporary file beside it (named after the
// file, then `tempMark`, then a random part) and one rename, so a crash leaves the old file or
// the new one, never a torn one. The folder must exist. False, with the reason in `error`, when
// it cannot; the old file is then untouched and no temporary file is left.
bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view text, std::string_view tempMark,
                        std::string& error);

// Removes the temporary files that a crash during ReplaceFileDurably leaves in `folder`: regular
// files named `<target><tempMark>...` whose target name `isOurs` accepts. The files they were
// meant to replace are untouched, so each is still the old one or the new one.
void RemoveStaleTemps(const std::filesystem::path& folder, std::string_view tempMark,
                      const std::function<bool(std::string_view target)>& isOurs);

}  // namespace engine
