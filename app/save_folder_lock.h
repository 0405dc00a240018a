#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Exclusive use of a save folder for one game process: two games writing one store would
// publish each other's stores in turn. The lock is a file in the folder, held while the
// object lives and released by the system if the process dies.
class SaveFolderLock {
public:
    enum class Refusal { InUse, Unusable };

    // Makes the folder if needed and takes the lock; on failure `error` says why and `refusal`
    // whether another game holds it or the folder cannot be used at all (a file, not creatable,
    // not writable).
    static std::optional<SaveFolderLock> Take(const std::filesystem::path& folder, std::string& error,
                                              Refusal* refusal = nullptr);

    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&&) = delete;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    explicit SaveFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace app
