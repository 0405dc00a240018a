/*
 * Holds typed preferences in memory and keeps them in one JSON file. Load reads and checks the
 * file, and the setters go through Put, which marks the store dirty only on a real change.
 * FlushIfDirty calls Save when there is something to write and no retry delay is running; Save
 * serializes the whole map and replaces the file. Two states guard an existing file: memoryOnly_
 * stops saving after a file could not be read, and badFile_ makes Save move a malformed file aside
 * before it writes.
 */
#include "engine/store/pref_store.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/debug.h"
#include "engine/store/durable_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Floats are read and written at float precision, so the file shows 0.1, not 0.100000001.
using json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Written by Serialize and required by ParseStore; a file with another value here is treated as
// bad.
constexpr std::string_view kFormat = "prefs-1";
constexpr std::string_view kTempMark = ".tmp";
constexpr double kFirstRetry = 1.0;
constexpr double kLongestRetry = 30.0;

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    // Appends to the file name itself, where the / operator would add a new path component.
    result += std::string(suffix);
    return result;
}

// Log text for a key: quoted and escaped, so any key stays on one line.
std::string Quoted(std::string_view text) { return json(text).dump(-1, ' ', false, json::error_handler_t::replace); }

// The file is JSON, which cannot hold other bytes.
bool IsUtf8(std::string_view text) {
    // The library's default dump is strict and throws a type_error on invalid UTF-8, which serves
    // as the test.
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// Floats compare by bits so that -0 replaces 0.
bool SameValue(const Value& a, const Value& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    // Variants that hold different types are unequal, so storing int 1 over float 1 counts as a
    // change.
    return a == b;
}

// Says only whether bytes could be obtained. An empty file counts as Read and is turned down later
// by ParseStore, while Missing is the normal state before the first save.
enum class ReadResult { Missing, Read, Unreadable };

const char* KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "not a regular file";
}

std::string FolderIsAFile(const fs::path& folder) {
    return fmt::format("the save folder '{}' is a file, not a folder", folder.string());
}

// Opens without blocking, so a FIFO in the store's place cannot hang the start, and reads
// only a regular file.
ReadResult ReadAll(const fs::path& file, std::string& text, std::string& error) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT) return ReadResult::Missing;
        // Some part of the path above the file is not a folder, which the plain system message
        // would not make clear.
        if (errno == ENOTDIR) {
            error = FolderIsAFile(FolderOf(file));
        } else {
            FailedWithErrno(error, "cannot open");
        }
        return ReadResult::Unreadable;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the type checked is that of the very file
    // read below.
    if (::fstat(fd.get(), &info) != 0) {
        FailedWithErrno(error, "cannot inspect");
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        error = fmt::format("it is {}, not a store file", KindOfFile(info.st_mode));
        return ReadResult::Unreadable;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return ReadResult::Read;
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            FailedWithErrno(error, "cannot read");
            return ReadResult::Unreadable;
        }
    }
}

std::optional<Value> ParseInt(const json& value) {
    // The parser stores non-negative integers as unsigned, so they are tested first. Read as a
    // signed 64-bit number, 9223372036854775808 would turn negative; here anything above
    // 2147483647 is rejected.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    // A number written with a fraction, such as 1.0, is not an integer to the library and is
    // rejected for an int entry.
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<std::int64_t>();
    if (n < INT_MIN || n > INT_MAX) return std::nullopt;
    return Value(static_cast<int>(n));
}

std::optional<Value> ParseFloat(const json& value) {
    // Integers are accepted too, so a float entry holding a plain 1 loads as 1.0.
    if (!value.is_number()) return std::nullopt;
    const auto n = value.get<float>();
    if (!std::isfinite(n)) return std::nullopt;
    return Value(n);
}

std::optional<Value> ParseEntry(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const auto& name = type->get_ref<const std::string&>();
    if (name == "int") return ParseInt(*value);
    if (name == "float") return ParseFloat(*value);
    if (name == "string" && value->is_string()) return Value(value->get<std::string>());
    return std::nullopt;
}

// All or nothing: one bad entry makes the whole file bad.
bool ParseStore(const std::string& text, Entries& out, std::string& error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        error = fmt::format("not parsable as JSON: {}", e.what());
        return false;
    }
    // On a document that is not an object, find gives end(), so an array or a bare number ends in
    // this same error.
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat) {
        error = fmt::format("not a {} store", kFormat);
        return false;
    }
    const auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) {
        error = "no entries object";
        return false;
    }
    // Filled separately and moved over at the end, so a bad entry halfway through leaves `out` as
    // it was.
    Entries loaded;
    for (const auto& [key, entry] : entries->items()) {
        auto value = ParseEntry(entry);
        if (!value) {
            error = fmt::format("entry {} has the wrong shape", Quoted(key));
            return false;
        }
        loaded.emplace(key, std::move(*value));
    }
    out = std::move(loaded);
    return true;
}

// Writes the type beside the value in the shape ParseEntry expects. Int 5 becomes an object with
// type "int" and value 5, which keeps it apart from a float 5 on the next load.
struct EntryJson {
    json operator()(int value) const { return {{"type", "int"}, {"value", value}}; }
    json operator()(float value) const { return {{"type", "float"}, {"value", value}}; }
    json operator()(const std::string& value) const { return {{"type", "string"}, {"value", value}}; }
};

std::string Serialize(const Entries& entries) {
    // Starts as an explicit object because a default json value is null: an empty store would then
    // be written with null entries, which ParseStore refuses. The map's key order keeps the output
    // the same for the same contents.
    json out = json::object();
    for (const auto& [key, value] : entries) out[key] = std::visit(EntryJson{}, value);
    return json{{"format", kFormat}, {"entries", std::move(out)}}.dump(2) + "\n";
}

// The first free name, so an earlier bad file set aside is never clobbered.
fs::path AsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = WithSuffix(file, fmt::format(".corrupt-{}", n));
        std::error_code ec;
        // Looks at the link itself, so a symbolic link whose target is gone still counts as a
        // taken name.
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

}  // namespace

PrefStore::PrefStore(fs::path file) : file_(std::move(file)) {}

void PrefStore::Load() {
    // Everything from an earlier load is dropped, including changes not yet saved.
    entries_.clear();
    dirty_ = false;
    badFile_.reset();
    memoryOnly_.reset();
    std::string text;
    std::string reason;
    const ReadResult read = ReadAll(file_, text, reason);
    if (read == ReadResult::Unreadable) {
        // From here until another Load, Save and FlushIfDirty do nothing, so the file that could
        // not be read is not replaced.
        memoryOnly_ = reason;
        Debug::LogError(
            fmt::format("PlayerPrefs: store file '{}' cannot be read ({}); it is left as it is and "
                        "this run keeps its preferences in memory only",
                        file_.string(), reason));
        return;
    }
    // Temp files left by a crash during a save: the store is the old one until the rename.
    RemoveStaleTemps(FolderOf(file_), kTempMark,
                     [name = file_.filename().string()](std::string_view target) { return target == name; });
    // Checked after the cleanup, since a crash during the very first save can leave a temporary
    // file and no store.
    if (read == ReadResult::Missing) return;
    if (ParseStore(text, entries_, reason)) return;
    // Set before SetAside, which quotes the reason in its log line and clears it on success. If
    // the move fails it stays set, and Save tries the move again.
    badFile_ = reason;
    std::string error;
    if (SetAside(error)) return;
    Debug::LogError(
        fmt::format("PlayerPrefs: store file '{}' is unreadable ({}); it could not be set aside ({}), so it is "
                    "left in place, not saved over, and the store starts empty",
                    file_.string(), reason, error));
}

// Needs badFile_ to hold a reason, as the log line below reads it without checking.
bool PrefStore::SetAside(std::string& error) {
    const fs::path aside = AsideName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    Debug::LogError(fmt::format("PlayerPrefs: store file '{}' is unreadable ({}); set aside as '{}' and starting empty",
                                file_.string(), *badFile_, aside.string()));
    badFile_.reset();
    return true;
}

void PrefStore::Put(std::string_view key, Value value) {
    if (!IsUtf8(key)) {
        // Quoted replaces the invalid bytes, so logging such a key does not throw in turn.
        Debug::LogError(fmt::format("PlayerPrefs: key {} is not valid UTF-8; not stored", Quoted(key)));
        return;
    }
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else if (SameValue(it->second, value)) {
        // Writing the value already held leaves dirty_ alone, so repeating a setting each frame
        // causes no disk writes.
        return;
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

void PrefStore::SetInt(std::string_view key, int value) { Put(key, value); }

void PrefStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; stored, it would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Debug::LogError(fmt::format("PlayerPrefs: float for key {} is not finite; not stored", Quoted(key)));
        return;
    }
    Put(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    if (!IsUtf8(value)) {
        Debug::LogError(fmt::format("PlayerPrefs: string for key {} is not valid UTF-8; not stored", Quoted(key)));
        return;
    }
    Put(key, std::string(value));
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // There is no conversion between types: after SetFloat stores 2.0, GetInt with a default of 7
    // returns 7. The other getters work the same way.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

// True for a value of whichever type, so a getter for another type may still return its default.
bool PrefStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    // Removing a key that is not there changes nothing and must not cause a write.
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

// Returns copies in the map's sorted order, so later changes to the store do not affect the list.
std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

bool PrefStore::Save() {
    if (memoryOnly_) return false;
    std::string error;
    // The malformed file must be moved away before Write, whose rename would otherwise replace it
    // and lose its contents.
    if (badFile_ && !SetAside(error)) return SaveFailed("the unreadable file there could not be set aside: " + error);
    if (!Write(Serialize(entries_), error)) return SaveFailed(error);
    // Reached only after a successful write. A failed one leaves dirty_ as it was, which is how
    // FlushIfDirty knows to try again.
    dirty_ = false;
    retryDelay_ = 0.0;
    retryAt_ = 0.0;
    // Logs the recovery only if the previous attempt had failed, and forgets that failure so that
    // a later one is reported anew.
    if (std::exchange(lastFailure_, std::nullopt))
        Debug::Log(fmt::format("PlayerPrefs: saving store file '{}' works again", file_.string()));
    return true;
}

void PrefStore::FlushIfDirty(double now) {
    // The retry time holds back only this method; a direct call to Save tries at once.
    if (!dirty_ || memoryOnly_ || now < retryAt_) return;
    if (Save()) return;
    // The delays run 1, 2, 4, 8, 16 and then 30 seconds. A failure at 10 allows the next try at
    // 11, and a failure there moves it to 13.
    retryDelay_ = retryDelay_ > 0.0 ? std::min(retryDelay_ * 2.0, kLongestRetry) : kFirstRetry;
    retryAt_ = now + retryDelay_;
}

bool PrefStore::SaveFailed(const std::string& error) {
    // A repeated failure with the same text is logged once. This depends on error texts staying
    // the same between tries, so they must not contain the random part of a temporary name.
    if (lastFailure_ == error) return false;
    lastFailure_ = error;
    Debug::LogError(
        fmt::format("PlayerPrefs: could not save store file '{}' ({}); changes kept in memory", file_.string(), error));
    return false;
}

// The whole store goes to a synced temp file that then replaces the target in one rename, so a
// crash leaves the old store or the new one.
bool PrefStore::Write(const std::string& text, std::string& error) const {
    const fs::path folder = FolderOf(file_);
    std::error_code ec;
    // Tested before creating folders so that the error can say plainly that a file is in the way.
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        error = FolderIsAFile(folder);
        return false;
    }
    // ReplaceFileDurably needs the folder to exist. Folders already there are not an error, so
    // this can run on each save.
    fs::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot create folder '{}': {}", folder.string(), ec.message());
        return false;
    }
    return ReplaceFileDurably(file_, text, kTempMark, error);
}

}  // namespace engine
