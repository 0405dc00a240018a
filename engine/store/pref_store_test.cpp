/*
 * Runs PrefStore against real files and checks what it keeps in memory, what it leaves on disk and
 * what it logs. The fixture gives each test a fresh temporary folder and gathers error lines from
 * a Debug listener, so tests can count them as well as search their text. Reload checks use a
 * second PrefStore on the same path, which shares nothing with the first but the file. The tests
 * go from typed access and change tracking, through exact round trips, to bad files, failing saves
 * and retry timing. Time is passed in as plain numbers, so no test waits for a clock.
 */
#include "engine/store/pref_store.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <variant>

#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Derived tests use dir_ for whatever they put on disk and file_ as the usual store path. The
// listener captures this, so it has to be removed before the fixture is destroyed.
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running at the same time out of each other's
        // folders; the suite and test names do the same for tests within one process.
        std::string name = fmt::format("pref_store_test-{}-{}-{}", ::getpid(), test->test_suite_name(), test->name());
        // Parameterized googletest names contain '/', which would otherwise turn the name into
        // nested folders.
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / name;
        // Process ids get reused, so a folder left by an earlier run could have the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.json";
        token_ = Debug::AddListener([this](LogType type, const std::string& line) {
            if (type == LogType::Error) errors_.push_back(line);
        });
    }

    void TearDown() override {
        Debug::RemoveListener(token_);
        std::error_code ec;
        // A test may have taken write permission from the folder, and its contents could not then
        // be deleted. The error_code overloads keep a failed cleanup from throwing out of
        // TearDown.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    // Binary mode returns the bytes unchanged, so the result can be compared with what was
    // written. A file that cannot be opened reads as an empty string.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the caller's next line runs.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Path += appends text without a separator, where / would add a component: prefs.json becomes
    // prefs.json.corrupt-1. The by-value parameter leaves the caller's path alone.
    static fs::path WithCorruptSuffix(fs::path file) { return file += ".corrupt-1"; }

    fs::path dir_;
    fs::path file_;
    std::vector<std::string> errors_;
    std::uint64_t token_ = 0;
};

// Compares floats by bit pattern, because == calls 0.0f and -0.0f equal although their bits are
// 0x00000000 and 0x80000000.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST_F(PrefStoreTest, GetReturnsTheValueOnlyForItsTypeElseTheDefault) {
    PrefStore store(file_);
    store.SetInt("i", 7);
    store.SetFloat("f", 0.25f);
    store.SetString("s", "hi");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // The defaults -1, -1.5f and "d" differ from the stored values, so a default cannot pass for a
    // hit. Numbers are not converted: the int 7 read as a float gives -1.5f, not 7.0f. The "I" row
    // shows that keys are case sensitive.
    const Case cases[] = {
        {"i", 7, -1.5f, "d"},        {"f", -1, 0.25f, "d"}, {"s", -1, -1.5f, "hi"},
        {"missing", -1, -1.5f, "d"}, {"I", -1, -1.5f, "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "d"), c.asString);
    }
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(PrefStoreTest, SetOfAnotherTypeReplacesValueAndType) {
    PrefStore store(file_);
    store.SetInt("k", 1);
    store.SetString("k", "x");
    ASSERT_TRUE(store.Save());

    PrefStore reloaded(file_);
    reloaded.Load();
    EXPECT_EQ(reloaded.Keys(), std::vector<std::string>{"k"});
    // A default here, rather than the old 1, shows that a key has one value in total and not one
    // for each type.
    EXPECT_EQ(reloaded.GetInt("k", -1), -1);
    EXPECT_EQ(reloaded.GetString("k"), "x");
}

TEST_F(PrefStoreTest, HasKeyDeleteKeyDeleteAllAndDirty) {
    PrefStore store(file_);
    // Nothing has changed yet, so the flush must not even create an empty store file.
    store.FlushIfDirty(0.0);
    EXPECT_FALSE(fs::exists(file_));

    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.dirty());
    store.FlushIfDirty(0.0);
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(fs::exists(file_));

    // A game that sets the same value every frame must not cause a write every frame.
    store.SetInt("a", 1);
    // Deleting an absent key changes nothing, so it must not cause a write either.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.dirty());

    store.DeleteKey("a");
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));

    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    // The earlier flush put "b" on disk, so the empty reload below proves that saving an empty
    // store replaces the old file instead of being skipped.
    ASSERT_TRUE(store.Save());
    PrefStore reloaded(file_);
    reloaded.Load();
    EXPECT_TRUE(reloaded.Keys().empty());
}

TEST_F(PrefStoreTest, NegativeZeroReplacesZero) {
    PrefStore store(file_);
    store.SetFloat("f", 0.0f);
    ASSERT_TRUE(store.Save());
    // 0.0f == -0.0f is true, so a test for change made with == would drop this set and leave the
    // store clean.
    store.SetFloat("f", -0.0f);
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(Bits(store.GetFloat("f")), Bits(-0.0f));
}

// Lists the same alternatives in the same order as the store's own value type, which is private to
// it.
struct Entry {
    std::string key;
    std::variant<int, float, std::string> value;
};

std::string TypeName(const Entry& e) {
    // Indexed by the variant's alternative number, so the order must match Entry::value: a float
    // has index 1 and gives "float". These are also the type names expected in the file.
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[e.value.index()];
}

// Keys must be unique, since tests compare the number of entries with this list's size. The s
// suffix keeps the bytes after an embedded NUL, which a plain C string would cut off. One key is
// split into two literals because a hex escape takes every hex digit that follows, so the "de"
// would join \xb6. The floats cover a short decimal, the smallest denormal, the largest magnitude,
// negative zero and a repeating fraction.
std::vector<Entry> TrickyEntries() {
    return {
        {"TotalCoinsEarned", 50},
        {"totalcoinsearned", -3},
        {"", "empty key"s},
        {"with space", INT_MIN},
        {"quote\"back\\slash\nnewline\ttab", INT_MAX},
        {"nul\0inside"s, "nul\0value"s},
        {"\xc3\xbcnic\xc3\xb6"
         "de \xf0\x9f\x8e\xae",
         "\xe2\x82\xac 5"s},
        {"Volume", 0.5f},
        {"Tenth", 0.1f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Max", -FLT_MAX},
        {"NegZero", -0.0f},
        {"Third", 1.0f / 3.0f},
    };
}

// A variant holds one alternative, so just one of the three tests succeeds and each entry is set
// once with its own type.
void Fill(PrefStore& store, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        if (const int* i = std::get_if<int>(&e.value)) store.SetInt(e.key, *i);
        if (const float* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
        if (const std::string* s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
    }
}

TEST_F(PrefStoreTest, ReloadGivesBackEveryKeyAndValueExactly) {
    const auto entries = TrickyEntries();
    // None of these folders exist, so the save has to create the whole chain.
    const fs::path file = dir_ / "not" / "yet" / "there" / "prefs.json";
    {
        PrefStore store(file);
        Fill(store, entries);
        ASSERT_TRUE(store.Save());
    }
    PrefStore store(file);
    store.Load();

    std::vector<std::string> keys;
    for (const Entry& e : entries) keys.push_back(e.key);
    // std::string compares chars as unsigned bytes, which is the order Keys() promises: the empty
    // key comes first, "TotalCoinsEarned" before "totalcoinsearned" ('T' is 0x54, 't' is 0x74),
    // and the key starting with 0xc3 last.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(store.Keys(), keys);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.key);
        if (const int* i = std::get_if<int>(&e.value)) {
            // 12345 is not in the table, so a lost key or a wrong type cannot pass by returning
            // its default.
            EXPECT_EQ(store.GetInt(e.key, 12345), *i);
        } else if (const float* f = std::get_if<float>(&e.value)) {
            EXPECT_EQ(Bits(store.GetFloat(e.key, 12345.0f)), Bits(*f));
        } else {
            EXPECT_EQ(store.GetString(e.key, "default"), std::get<std::string>(e.value));
        }
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, FileShowsEachKeyTextAndType) {
    const auto entries = TrickyEntries();
    PrefStore store(file_);
    Fill(store, entries);
    ASSERT_TRUE(store.Save());

    const std::string text = Read(file_);
    EXPECT_NE(text.find("\"TotalCoinsEarned\": {"), std::string::npos) << text;
    // 0.1f widened to double would print as 0.10000000149011612. Finding 0.1 followed by a newline
    // shows that the short form is written, and that the file is laid out over several lines.
    EXPECT_NE(text.find("\"value\": 0.1\n"), std::string::npos) << text;
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc.at("format"), "prefs-1");
    ASSERT_EQ(doc.at("entries").size(), entries.size());
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.key);
        const auto& entry = doc.at("entries").at(e.key);
        EXPECT_EQ(entry.at("type"), TypeName(e));
        if (const int* i = std::get_if<int>(&e.value)) {
            EXPECT_EQ(entry.at("value"), *i);
        } else if (const float* f = std::get_if<float>(&e.value)) {
            // The parser reads a double and get<float> narrows it; the short decimal must still
            // land on the same float, bit for bit.
            EXPECT_EQ(Bits(entry.at("value").get<float>()), Bits(*f));
        } else {
            EXPECT_EQ(entry.at("value"), std::get<std::string>(e.value));
        }
    }
}

TEST_F(PrefStoreTest, BadFileIsSetAsideLoggedAndNeverSavedOver) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Covers broken JSON, a wrong overall shape and bad single entries. 2147483648 is INT_MAX + 1,
    // and 1e300 is far beyond FLT_MAX, about 3.4e38. In the last case a valid entry comes before a
    // bad one, and the empty store expected below means that nothing of a bad file is kept.
    const Case cases[] = {
        {"truncated", R"({"format": "prefs-1", "entries": {"a": {"type": "int", "val)"},
        {"empty", ""},
        {"not json",
         "\x7f"
         "ELF\x01\x00\xff"s},
        {"array", "[1, 2]"},
        {"other format", R"({"format": "prefs-2", "entries": {}})"},
        {"no entries", R"({"format": "prefs-1"})"},
        {"entry not an object", R"({"format": "prefs-1", "entries": {"a": 5}})"},
        {"unknown type", R"({"format": "prefs-1", "entries": {"a": {"type": "bool", "value": true}}})"},
        {"int as text", R"({"format": "prefs-1", "entries": {"a": {"type": "int", "value": "5"}}})"},
        {"int too big", R"({"format": "prefs-1", "entries": {"a": {"type": "int", "value": 2147483648}}})"},
        {"int with fraction", R"({"format": "prefs-1", "entries": {"a": {"type": "int", "value": 1.5}}})"},
        {"float null", R"({"format": "prefs-1", "entries": {"a": {"type": "float", "value": null}}})"},
        {"float too big", R"({"format": "prefs-1", "entries": {"a": {"type": "float", "value": 1e300}}})"},
        {"string as number", R"({"format": "prefs-1", "entries": {"a": {"type": "string", "value": 5}}})"},
        {"no value", R"({"format": "prefs-1", "entries": {"a": {"type": "int"}}})"},
        {"good then bad", R"({"format": "prefs-1", "entries": {"good": {"type": "int", "value": 1},
                                                               "zbad": {"type": "int"}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The listener lives for the whole test, so the previous case's line must go before this
        // case counts its own.
        errors_.clear();
        // A folder for each case keeps the number 1 free, so the set-aside name is known in
        // advance.
        const fs::path folder = dir_ / c.name;
        fs::create_directory(folder);
        const fs::path file = folder / "prefs.json";
        const fs::path aside = folder / "prefs.json.corrupt-1";
        Write(file, c.text);

        PrefStore store(file);
        store.Load();
        EXPECT_TRUE(store.Keys().empty());
        // Starting empty is not a change: a dirty store would write a new file before the game had
        // set anything.
        EXPECT_FALSE(store.dirty());
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("PlayerPrefs: store file '" + file.string() + "' is unreadable ("), std::string::npos)
            << errors_[0];
        EXPECT_NE(errors_[0].find("set aside as '" + aside.string() + "' and starting empty"), std::string::npos)
            << errors_[0];
        // Some case texts hold control and non-text bytes, and the reason given in the message
        // must not break the log line.
        EXPECT_EQ(errors_[0].find('\n'), std::string::npos);
        EXPECT_EQ(Read(aside), c.text);

        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Read(aside), c.text);
    }
}

TEST_F(PrefStoreTest, SetAsideKeepsAnEarlierSetAsideFile) {
    Write(dir_ / "prefs.json.corrupt-1", "earlier");
    Write(file_, "later");
    PrefStore store(file_);
    store.Load();
    // The number moves on to a free one: with corrupt-1 taken, the new file becomes corrupt-2 and
    // the older evidence survives.
    EXPECT_EQ(Read(dir_ / "prefs.json.corrupt-1"), "earlier");
    EXPECT_EQ(Read(dir_ / "prefs.json.corrupt-2"), "later");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("prefs.json.corrupt-2"), std::string::npos);
}

// A crash during a save leaves the temp file; the store is the old one until the rename.
TEST_F(PrefStoreTest, LeftoverTempFileIsIgnoredAndReplaced) {
    const fs::path temp = dir_ / "prefs.json.tmp";
    struct Case {
        const char* name;
        bool oldStore;
        std::string temp;
    };
    const Case cases[] = {
        {"partial write over an old store", true, R"({"format": "prefs-1", "entries": {"Coins": {"ty)"},
        {"full temp before the first rename", false,
         R"({"format": "prefs-1", "entries": {"Coins": {"type": "int", "value": 99}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the store saved by the previous case, since the second case needs a temp file
        // with no store beside it. On the first pass there is nothing to remove, which is not an
        // error.
        fs::remove(file_);
        if (c.oldStore) {
            PrefStore old(file_);
            old.SetInt("Coins", 5);
            ASSERT_TRUE(old.Save());
        }
        Write(temp, c.temp);

        PrefStore store(file_);
        store.Load();
        // The second case's temp file is complete and holds 99, yet -1 is expected: without the
        // rename, the save never took place.
        EXPECT_EQ(store.GetInt("Coins", -1), c.oldStore ? 5 : -1);
        store.SetInt("Coins", 6);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(fs::exists(temp));
        EXPECT_TRUE(errors_.empty());

        PrefStore reloaded(file_);
        reloaded.Load();
        EXPECT_EQ(reloaded.GetInt("Coins"), 6);
    }
}

TEST_F(PrefStoreTest, SaveIntoUncreatableFolderFailsLogsAndRetriesLater) {
    // A regular file in the folder's place blocks the save for root too, unlike a permission bit.
    const fs::path blocker = dir_ / "data";
    Write(blocker, "a file where the folder should be");
    // Load() is not called: with this path it would make the store memory-only, and the flush
    // after the blocker is gone could not write.
    PrefStore store(blocker / "prefs.json");
    store.SetInt("Coins", 5);

    EXPECT_FALSE(store.Save());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("PlayerPrefs: could not save store file '" + store.file().string() + "'"),
              std::string::npos)
        << errors_[0];
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("Coins"), 5);

    fs::remove(blocker);
    // The failed Save() was given no time to count a wait from, so a flush at 0.0 is expected to
    // try at once.
    store.FlushIfDirty(0.0);
    EXPECT_FALSE(store.dirty());
    PrefStore reloaded(store.file());
    reloaded.Load();
    EXPECT_EQ(reloaded.GetInt("Coins"), 5);
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(PrefStoreTest, SaveIntoReadOnlyFolderFailsAndLeavesTheOldStore) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    PrefStore store(file_);
    store.SetInt("Coins", 5);
    ASSERT_TRUE(store.Save());
    // Write permission is taken from the folder, not the file. Creating a temp file and renaming
    // it need the folder's permission, while writing straight into the old file would still
    // succeed and lose the 5.
    fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    store.SetInt("Coins", 6);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(store.dirty());
    PrefStore reloaded(file_);
    reloaded.Load();
    EXPECT_EQ(reloaded.GetInt("Coins"), 5);
}

// A name at the length limit leaves no room for the set-aside suffix.
TEST_F(PrefStoreTest, BadFileThatCannotBeSetAsideIsNotSavedOver) {
    // The suffix .corrupt-1 adds 10 characters, and 250 + 10 = 260 is over the usual limit of 255
    // bytes for a file name, so the rename fails.
    const fs::path file = dir_ / std::string(250, 'p');
    Write(file, "not a store");
    PrefStore store(file);
    store.Load();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("could not be set aside"), std::string::npos) << errors_[0];

    store.SetInt("Coins", 5);
    EXPECT_FALSE(store.Save());
    // The refused save is a different failure from the one Load() reported, so it gets its own
    // line.
    EXPECT_EQ(errors_.size(), 2u);
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(Read(file), "not a store");
}

TEST_F(PrefStoreTest, ValuesTheFileCannotHoldAreRejectedWithALogLine) {
    PrefStore store(file_);
    store.SetFloat("Volume", 0.5f);
    // Saving first leaves the store clean, so the dirty checks below show that a rejected set
    // changes nothing.
    ASSERT_TRUE(store.Save());

    struct Case {
        const char* name;
        void (*set)(PrefStore&);
    };
    // JSON has no number for NaN or infinity, and its text must be valid UTF-8. 0xff never occurs
    // in UTF-8, and 0xc3 starts a two-byte character whose second byte is absent here.
    const Case cases[] = {
        {"nan", [](PrefStore& s) { s.SetFloat("Volume", std::nanf("")); }},
        {"infinity", [](PrefStore& s) { s.SetFloat("Volume", INFINITY); }},
        {"bad utf-8 key", [](PrefStore& s) { s.SetInt("\xff\xfe", 1); }},
        {"bad utf-8 string", [](PrefStore& s) { s.SetString("Name", "\xc3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        c.set(store);
        EXPECT_EQ(errors_.size(), 1u);
        EXPECT_FALSE(store.dirty());
    }
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"Volume"});
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
}

// What cannot be read is not corrupt: it stays as it is, and the run keeps its store in memory.
TEST_F(PrefStoreTest, UnreadableFileIsLeftReportedAndNeverSavedOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // Opening a FIFO for reading normally blocks until a writer appears, so the store has to look
    // at the file type first. /proc/self/mem on Linux opens, but reading at address 0 fails, which
    // gives a read error after a successful open.
    const Case cases[] = {
        {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "it is a FIFO, not a store file"},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a folder, not a store file"},
        {"read error", [](const fs::path& f) { fs::create_symlink("/proc/self/mem", f); }, "cannot read: "},
        {"save folder is a file", [](const fs::path&) {}, "is a file, not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        const fs::path folder = dir_ / c.name;
        fs::create_directory(folder);
        fs::path file = folder / "prefs.json";
        if (std::string(c.name) == "save folder is a file") {
            Write(folder / "data", "a file where the folder should be");
            file = folder / "data" / "prefs.json";
        }
        c.make(file);
        // symlink_status looks at the link itself, so replacing the link with a regular file would
        // show up as a changed type. In the last case the path leads through a file, and the type
        // is not_found both times.
        const auto before = fs::symlink_status(file).type();

        PrefStore store(file);
        store.Load();
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(c.reason), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find("left as it is and this run keeps its preferences in memory only"), std::string::npos)
            << errors_[0];
        ASSERT_TRUE(store.memoryOnly());

        store.SetInt("Coins", 5);
        EXPECT_FALSE(store.Save());
        store.FlushIfDirty(100.0);
        EXPECT_EQ(store.GetInt("Coins"), 5) << "the run goes on with its changes in memory";
        // Still the one line from Load(): neither the refused save nor the flush reports the same
        // state again.
        EXPECT_EQ(errors_.size(), 1u);
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        EXPECT_FALSE(fs::exists(fs::symlink_status(WithCorruptSuffix(file))));
    }
}

TEST_F(PrefStoreTest, PermissionDeniedIsAReadErrorNotCorruption) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Write(file_, R"({"format": "prefs-1", "entries": {"Coins": {"type": "int", "value": 9}}})");
    // The folder stays writable, so a rename could still replace the file. Only the store's own
    // refusal keeps the 9.
    fs::permissions(file_, fs::perms::none);
    PrefStore store(file_);
    store.Load();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("cannot open: Permission denied"), std::string::npos) << errors_[0];
    store.SetInt("Coins", 1);
    EXPECT_FALSE(store.Save());
    // Reading has to be allowed again before the second store can show that the contents survived.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    PrefStore reloaded(file_);
    reloaded.Load();
    EXPECT_EQ(reloaded.GetInt("Coins"), 9);
}

// A save that keeps failing is reported once and retried after 1, 2, 4... seconds, at most 30.
TEST_F(PrefStoreTest, FailingSavesBackOffAndSayWhenSavingWorksAgain) {
    const fs::path blocker = dir_ / "data";
    Write(blocker, "a file where the folder should be");
    PrefStore store(blocker / "prefs.json");
    store.SetInt("Coins", 5);
    // Flushes every quarter second from 0 to 99.75 s. Quarters are exact in binary, so no try
    // slips past its due time through rounding. The waits are 1, 2, 4, 8, 16, 30 and 30 s, which
    // makes eight failed tries and one error line.
    for (int quarter = 0; quarter < 400; ++quarter) store.FlushIfDirty(quarter * 0.25);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("the save folder '" + blocker.string() + "' is a file, not a folder"), std::string::npos)
        << errors_[0];

    fs::remove(blocker);
    std::vector<std::string> infos;
    // The fixture keeps errors only, so a second listener gathers the ordinary line that reports
    // recovery. It refers to a local vector and is removed before that vector goes away.
    const auto token = Debug::AddListener([&infos](LogType type, const std::string& line) {
        if (type == LogType::Log) infos.push_back(line);
    });
    // The folder could be created by now, but the wait set by the failure at 91 s still holds: 91
    // + 30 = 121.
    store.FlushIfDirty(120.9);
    EXPECT_TRUE(store.dirty()) << "failures at 0, 1, 3, 7, 15, 31, 61 and 91 s: the next try is at 121 s";
    store.FlushIfDirty(121.0);
    Debug::RemoveListener(token);
    EXPECT_FALSE(store.dirty());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("works again"), std::string::npos);
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(PrefStoreTest, SavesUseTheirOwnTempNamesAndLoadClearsOldOnes) {
    Write(dir_ / "prefs.json.tmp", "left by a crash");
    Write(dir_ / "prefs.json.tmp-Ab12Cd", "left by a crash");
    Write(dir_ / "other.tmp", "not ours");
    PrefStore first(file_);
    // Clears both leftovers, with and without a suffix, but must leave other.tmp, which does not
    // start with the store's file name.
    first.Load();
    // Two live stores on one path: each save must finish without needing or leaving behind the
    // other's temp file.
    PrefStore second(file_);
    first.SetInt("Coins", 1);
    second.SetInt("Coins", 2);
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(second.Save());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before they are compared with
    // the exact list.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.tmp", "prefs.json"}));
}

}  // namespace
}  // namespace engine
