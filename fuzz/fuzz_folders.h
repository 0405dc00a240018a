#pragma once
#include <filesystem>
#include <string_view>

namespace fuzz {

// Scratch folders for one fuzz process: a data folder holding the bundled project file,
// resources and templates (the input is added to it), and an empty save folder. Made once,
// in memory-backed storage where there is one, and removed at exit.
class FuzzFolders {
public:
    static const FuzzFolders& Get();

    const std::filesystem::path& data() const { return data_; }
    const std::filesystem::path& save() const { return save_; }
    // Empties the save folder, so no input sees what an earlier one stored.
    void ClearSave() const;
    void WriteData(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    FuzzFolders();
    std::filesystem::path root_;
    std::filesystem::path data_;
    std::filesystem::path save_;
};

// Keeps log lines off stderr while it lives: refusals are the expected answer to most inputs.
class QuietLog {
public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    unsigned long long token_;
};

}  // namespace fuzz
