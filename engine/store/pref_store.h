#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// `text` as a JSON string, quoted and escaped (bytes that are not UTF-8 replaced), so any text
// stays on one line in a log line or a message.
std::string Quoted(std::string_view text);

// The file behind the player preferences: typed values by key, kept in memory and written
// whole to a JSON file so that a crash at any moment leaves either the old or the new store.
class PrefStore {
public:
    explicit PrefStore(std::filesystem::path file);

    // Replaces the contents with the file's. A missing file is an empty store; a bad one is
    // set aside under a new name, logged, and the store starts empty. A file that cannot be
    // read (no permission, not a regular file, a save folder that is a file) is left as it is
    // and reported; the store then lives in memory only and never saves over it.
    void Load();

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A key holding another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store now. On failure keeps the changes and stays dirty; each distinct failure
    // is logged once, and the first save that works after one says so.
    bool Save();
    // Saves if changed, at `now` seconds of real time; after a failure, waits before trying
    // again, twice as long each time up to half a minute.
    void FlushIfDirty(double now);
    bool dirty() const { return dirty_; }
    // Why the store lives in memory only, when it does.
    const std::optional<std::string>& memoryOnly() const { return memoryOnly_; }

    // Byte order of the key text.
    std::vector<std::string> Keys() const;
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Put(std::string_view key, Value value);
    bool SetAside(std::string& error);
    bool Write(const std::string& text, std::string& error) const;
    bool SaveFailed(const std::string& error);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> entries_;
    bool dirty_ = false;
    // Why the file on disk is bad, while it is still there: a save must not overwrite it.
    std::optional<std::string> badFile_;
    std::optional<std::string> memoryOnly_;
    std::optional<std::string> lastFailure_;
    double retryDelay_ = 0.0;
    double retryAt_ = 0.0;
};

}  // namespace engine
