/*
 * Drives a save manager through whole save and load cycles in a small world built from temporary
 * files, then checks the world's state, the save file's bytes and the log. Most tests share a
 * fixture that loads the arena, and follow one path: set a value, save, change the live objects,
 * load, step frames, compare. The saved text is JSON holding further JSON as strings, so the tests
 * parse it level by level to inspect or alter it. The manager is reached through one static
 * pointer, so a scene has to be loaded before it is used.
 */
#include "combat/core/save/qor_save_manager.h"

#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_weapon_pick_up.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/fields_json.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kKey = "Qx7#mR2!vL9@pT4$wK8%zN3&bH6*cF1^";
constexpr const char* kIV = "4829173650194827";

// Two scenes of a small game: the arena with the hero, two enemies of one name and loot, and a
// rooftop without the hero. Each scene places a save manager; the one that came first stays.
const engine::testing::TempDir& WithScenes(const engine::testing::TempDir& assets) {
    // The text goes through fmt::format, so each literal JSON brace is doubled and the two single
    // `{}` take the key and the vector. The scene files below are written raw and keep single
    // braces.
    assets.Write("project.json", fmt::format(R"({{"scenes": ["Arena", "Rooftop"],
        "QOR_SaveManager": {{"key32Char": "{}", "initializationVector": "{}"}}}})",
                                             kKey, kIV));
    assets.Write("scenes/Arena.json", R"({"name": "Arena", "objects": [
      {"name": "SaveManager", "components": [{"type": "QOR_SaveManager", "key32Char": ""}]},
      {"name": "Hero", "transform": {"position": [1, 0, 2]}, "components": [
        {"type": "QOR_StateManager", "QORTag": ["Hero"]}, {"type": "QOR_Controller"}]},
      {"name": "Enemy", "transform": {"position": [10, 0, 0]}, "components": [{"type": "QOR_StateManager"}]},
      {"name": "Enemy", "transform": {"position": [20, 0, 0]}, "components": [{"type": "QOR_StateManager"}]},
      {"name": "Crate", "tag": "Loot", "transform": {"position": [5, 0, 5]}},
      {"name": "Lamp", "transform": {"position": [7, 0, 7]}}
    ]})");
    assets.Write("scenes/Rooftop.json", R"({"name": "Rooftop", "objects": [
      {"name": "SaveManager", "components": [{"type": "QOR_SaveManager", "key32Char": "Other"}]},
      {"name": "Sniper", "components": [{"type": "QOR_StateManager"}]}
    ]})");
    // Returning the argument lets the files be written inside an initialiser, as the fixture does:
    // by the time `path()` is read, the project and both scenes are on disk.
    return assets;
}

// Reads in binary so that the text equals the bytes on disk, which the byte comparisons and the
// Base64 decoding need. A file that can't be opened gives an empty string and no failure here, so
// callers that care check that it exists first.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// GoogleTest builds a new fixture for each test, so each one gets its own temporary folder and
// world, and no save file carries over from one test to the next.
class SaveManagerTest : public ::testing::Test {
protected:
    // Loading the scene is what makes `manager()` usable. The tag is set here and not in the scene
    // file; without it the crate, which has neither state manager nor controller, would not be
    // saved, and the checks on its position and on four records would not hold.
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("Arena"));
        world.StepFrames(1);
        manager().includeObjTags = {"Loot"};
    }

    // Reads the static pointer again at each call, so it still gives the manager in charge after a
    // scene change.
    QOR_SaveManager& manager() { return *QOR_SaveManager::Manager; }
    // The name must belong to a live object that carries a state manager, since neither pointer is
    // checked. The two enemies share a name, so tests that need a particular one go through
    // Enemies() instead.
    QOR_StateManager& Health(const std::string& name) { return *world.Find(name)->GetComponent<QOR_StateManager>(); }
    std::vector<engine::GameObject*> Enemies() {
        std::vector<engine::GameObject*> found;
        // Only root objects of the active scene are looked at. Collecting all matches in root
        // order gives the tests a stable first and second enemy, which a search by name can't.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name == "Enemy") found.push_back(root);
        return found;
    }
    // Rebuilds the path on its own, so the tests also pin where saves go: "Save1" becomes
    // Saves/Save1-QORSave.json under the world's save folder.
    fs::path SaveFile(const std::string& name = "Save1") {
        return world.saveDir() / "Saves" / (name + QOR_SaveManager::kFileSuffix);
    }
    // Changes what a save holds, so a load can be seen to bring it back.
    void Disturb() {
        // Each value here differs from what ExpectRestored() looks for, so a load that does
        // nothing can't pass. Tests of refused loads rely on the opposite: health still at 120
        // means that nothing was applied.
        Health("Hero").currentHealth(120.0f);
        world.Find("Hero")->transform()->SetPosition({9, 9, 9});
        world.Find("Crate")->transform()->SetPosition({0, 0, 0});
        world.Find("Lamp")->transform()->SetPosition({0, 0, 0});
    }
    // Holds only if the hero's health was 345 when the save was made, as SaveThenDisturb()
    // arranges. The lamp is the control: it has no tag and no components, so it must stay at the
    // origin where Disturb() put it.
    void ExpectRestored() {
        EXPECT_EQ(Health("Hero").currentHealth(), 345.0f);
        EXPECT_EQ(world.Find("Hero")->transform()->position(), engine::Vector3(1, 0, 2));
        EXPECT_EQ(world.Find("Crate")->transform()->position(), engine::Vector3(5, 0, 5)) << "saved by its tag";
        EXPECT_EQ(world.Find("Lamp")->transform()->position(), engine::Vector3(0, 0, 0)) << "never saved";
    }
    // The order matters: health is set before the save so that 345 is in the file, and the
    // disturbance comes after it so that live state and file differ.
    void SaveThenDisturb() {
        Health("Hero").currentHealth(345.0f);
        manager().SaveGameLocally();
        Disturb();
    }
    // A load that changes scene is not finished when the call returns, so a few frames are stepped
    // before anything is checked. With `persistentOnly` true, only records of persistent entities
    // are asked for.
    void LoadAndSettle(bool persistentOnly = false) {
        manager().LoadGameLocally(persistentOnly);
        world.StepFrames(4);
    }

    // Must stay declared before `world`: members are built in declaration order, and the world's
    // initialiser writes into this folder and takes its path. It is also destroyed last, after the
    // world that uses it.
    engine::testing::TempDir assets;
    engine::testing::World world{WithScenes(assets).path()};
};

TEST_F(SaveManagerTest, PlainSaveIsTheMasterRecordWithItsDataAsJsonText) {
    SaveThenDisturb();
    ASSERT_TRUE(fs::exists(SaveFile()));
    EXPECT_TRUE(world.log().Contains("Game Saved Locally to: " + (world.saveDir() / "Saves").string()));
    const json master = json::parse(ReadFile(SaveFile()));
    // The plain `json` type sorts object members by name, so the order in which the file lists
    // them is visible only through `ordered_json`.
    const nlohmann::ordered_json inOrder = nlohmann::ordered_json::parse(ReadFile(SaveFile()));
    std::vector<std::string> members;
    for (const auto& [key, value] : inOrder.items()) members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<std::string>{"saveName", "saveDate", "sceneName", "savedData", "includeObjTags",
                                        "persistantEntityNames", "loadTransform", "loadEnableState", "loadScene"}));
    EXPECT_EQ(master["saveName"], "Save1");
    EXPECT_EQ(master["sceneName"], "Arena");
    // `savedData` is a string member that itself contains JSON, so it takes a second parse. The
    // component members inside each record are strings again and take a third.
    const json data = json::parse(master["savedData"].get<std::string>());
    ASSERT_EQ(data["saveData"].size(), 4u) << "hero, two enemies and the tagged crate";
    const json& hero = data["saveData"][0];
    EXPECT_EQ(hero["objName"], "Hero");
    EXPECT_EQ(hero["transformPosition"], json({{"x", 1}, {"y", 0}, {"z", 2}}));
    EXPECT_EQ(json::parse(hero["dataQOR_StateManager"].get<std::string>())["healthQOR"], 345.0f);
    EXPECT_FALSE(hero["dataQOR_Controller"].get<std::string>().empty());
    EXPECT_EQ(data["saveData"][3]["dataQOR_StateManager"], "") << "the crate carries no state manager";
}

// The save's own writer must spell text as the JSON library does at every level of nesting, so
// one state always saves to the same bytes.
TEST_F(SaveManagerTest, PlainSaveIsCompactJsonAtEveryLevel) {
    // Collects the characters on which JSON writers tend to differ: the quote and backslash, the
    // slash and 0x7f, which the library leaves as they are by default, and all control characters
    // from 1 to 0x1f, which must be escaped. Zero is left out by starting the loop at 1.
    std::string awkward = "q\"b\\c/\x7f";
    for (char c = 1; c < 0x20; ++c) awkward += c;
    Health("Hero").QORTag = {"Hero", awkward};
    Health("Hero").currentHealth(12.5f);
    manager().SaveGameLocally();
    // Parsing and dumping again gives the library's own spelling without spaces. `ordered_json`
    // keeps the members in file order, so a mismatch can come only from how values, strings or
    // spacing were written, not from sorting.
    const auto compact = [](const std::string& text) { return nlohmann::ordered_json::parse(text).dump(); };
    const std::string file = ReadFile(SaveFile());
    EXPECT_EQ(compact(file), file);
    // Each parse takes off one layer of string escaping, so the same comparison runs on the file,
    // then on the data inside it, then on the component inside that.
    const std::string data = json::parse(file)["savedData"];
    EXPECT_EQ(compact(data), data);
    const std::string hero = json::parse(data)["saveData"][0]["dataQOR_StateManager"];
    EXPECT_EQ(compact(hero), hero);
    EXPECT_EQ(json::parse(hero)["QORTag"][1], awkward);
}

TEST_F(SaveManagerTest, RoundTripRestoresTheSavedStatePlainAndEncrypted) {
    auto& controller = *world.Find("Hero")->GetComponent<QOR_Controller>();
    for (const std::string key : {"", kKey}) {
        manager().key32Char = key;
        Health("Hero").currentHealth(345.0f);
        Health("Hero").QORTag = {"Hero", "Flying"};
        controller.manaQOR = 123.0f;
        // Both components are captured whole as JSON before the save. Comparing the same form
        // after the load covers all fields they write, not just the few changed below.
        const json stateManager = engine::Json::ToJson(Health("Hero"));
        const json combat = engine::Json::ToJson(controller);
        manager().SaveGameLocally();
        Disturb();
        // Disturb() touches only health and positions, so tags, maximum health, mana and miss
        // chance are changed here to show that they come back too.
        Health("Hero").QORTag.clear();
        Health("Hero").maxHealth = 9.0f;
        controller.manaQOR = 7.0f;
        controller.globalAbilityMissChance = 50.0f;
        const std::string file = ReadFile(SaveFile());
        // With a key in use the file is Base64 text, which must not parse as JSON; without one it
        // must. The expectation therefore follows `key.empty()` in both passes of the loop.
        EXPECT_EQ(json::accept(file), key.empty()) << "key '" << key << "'";
        world.log().Clear();
        LoadAndSettle();
        ExpectRestored();
        EXPECT_EQ(engine::Json::ToJson(Health("Hero")), stateManager);
        EXPECT_EQ(engine::Json::ToJson(controller), combat);
        EXPECT_TRUE(world.log().Contains("Game Loading Completed"));
        EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 0) << world.log().Dump();
    }
}

TEST_F(SaveManagerTest, EncryptedFileHidesTheInnerDataToo) {
    manager().key32Char = kKey;
    manager().SaveGameLocally();
    const auto outer = QOR_SaveManager::FromBase64(ReadFile(SaveFile()));
    ASSERT_TRUE(outer);
    // Taking off the outer encryption gives a readable master record whose `savedData` must still
    // not be JSON. This pins that the inner text is encrypted separately, so a reader has to
    // decrypt twice.
    const json master = json::parse(QOR_SaveManager::Decrypt(*outer, kKey));
    EXPECT_FALSE(json::accept(master["savedData"].get<std::string>()));
}

// Known answers from `openssl enc -aes-NNN-cbc -K <hex of key> -iv <hex of iv> -base64 -A`.
TEST(SaveManagerCipher, MatchesAesCbcWithPkcs7AndBase64) {
    engine::testing::World world;
    struct Case {
        const char* key;
        const char* text;
        const char* base64;
    };
    // A 16-character key selects AES-128 and a 32-character one AES-256. The first text has 20
    // bytes and is padded to 32. The second has exactly 16, and PKCS#7 then adds a full block of
    // padding, so it too becomes 32 bytes, or 44 Base64 characters.
    const Case cases[] = {
        {"Sixteen-Char-Key", R"({"saveName":"Save1"})", "1S2tGqiCrOy6HmDFTh8tQOIeAbkfWFuuBfwfd8O240w="},
        {"Sixteen-Char-Key", "exactly sixteen!", "lLGOf2iuIT7/zQM9Z3gjr84aqLy9gh6wdxNPEO03UXE="},
        {kKey, R"({"saveName":"Save1"})", "e35xrVkQEd1JEt80YdzjNK9RL1Yh68+gUNePeWfCWo4="},
    };
    // The range stops after 16 characters, one AES block, so the string's terminating zero is not
    // part of the vector.
    const QOR_SaveManager::Bytes iv(kIV, kIV + 16);
    for (const Case& c : cases) {
        const std::string key = c.key;
        const auto bytes = QOR_SaveManager::EncryptStringToBytes(c.text, {key.begin(), key.end()}, iv);
        EXPECT_EQ(QOR_SaveManager::ToBase64(bytes), c.base64) << c.text;
        const auto decoded = QOR_SaveManager::FromBase64(c.base64);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(QOR_SaveManager::DecryptStringFromBytes(*decoded, {key.begin(), key.end()}, iv), c.text);
    }
    // Each text breaks a different rule: a length that is not a multiple of four, padding before
    // data, a character outside the alphabet, and padding with no data at all.
    for (const char* notBase64 : {"abc", "ab=c", "a*cd", "===="})
        EXPECT_FALSE(QOR_SaveManager::FromBase64(notBase64)) << notBase64;
    // Four characters usually carry three bytes; one `=` drops the last, so "TWE=" gives the two
    // bytes of "Ma".
    EXPECT_EQ(QOR_SaveManager::FromBase64("TWE=")->size(), 2u) << "padding is not data";
}

TEST(SaveManagerCipher, RefusesEmptyArgumentsByName) {
    // Three bytes are neither a valid key nor a valid vector length. The expected names therefore
    // appear only if all arguments are checked for emptiness before any length is.
    const QOR_SaveManager::Bytes some{1, 2, 3};
    const QOR_SaveManager::Bytes none;
    // Turns a call into the text of its `invalid_argument`. If nothing is thrown the result is
    // empty and matches none of the expected names, so a missing refusal fails the test; other
    // exception types pass through.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([&] { QOR_SaveManager::EncryptStringToBytes("", some, some); }), "plainText");
    EXPECT_EQ(message([&] { QOR_SaveManager::EncryptStringToBytes("x", none, some); }), "Key");
    EXPECT_EQ(message([&] { QOR_SaveManager::EncryptStringToBytes("x", some, none); }), "IV");
    EXPECT_EQ(message([&] { QOR_SaveManager::DecryptStringFromBytes(none, some, some); }), "cipherText");
}

TEST_F(SaveManagerTest, KeyOfAnotherLengthSavesNothing) {
    // Five characters match no AES key length, so the save has to stop before it creates a file.
    // The word does not occur in the expected error either, so finding it in the log would mean
    // that the key itself was written there.
    manager().key32Char = "short";
    manager().SaveGameLocally();
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_TRUE(world.log().Contains("Error: the key must be 16, 24 or 32 characters long"));
    EXPECT_FALSE(world.log().Contains("short")) << "the key is never logged";
}

// A file that cannot be read aborts the load: nothing changes, nothing of an earlier save is used.
TEST_F(SaveManagerTest, UnreadableFilesAbortTheLoad) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
        const char* keyAtLoad;
    };
    // Each case gets past an earlier stage or fails at a different one. Base64 comes in groups of
    // four, so cutting 24 characters leaves text that still decodes, and the loss has to be
    // noticed when decrypting.
    const Case cases[] = {
        {"wrong key", [](std::string&) {}, "Sixteen-Char-Key"},
        {"truncated", [](std::string& text) { text.resize(text.size() / 2); }, kKey},
        {"cut at a block", [](std::string& text) { text.resize(text.size() - 24); }, kKey},
        {"not the cipher's",
         [](std::string& text) {
             // Three bytes make valid Base64, but they are not a whole 16-byte AES block, so the
             // failure has to come from the cipher step and not from decoding.
             text = QOR_SaveManager::ToBase64({1, 2, 3});
         },
         kKey},
    };
    for (const Case& c : cases) {
        manager().key32Char = kKey;
        // Saving again in each round replaces the file spoilt by the round before, and it must
        // happen while the right key is still set. The key for the load is assigned only after the
        // spoilt text is written.
        SaveThenDisturb();
        std::string text = ReadFile(SaveFile());
        c.spoil(text);
        std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc) << text;
        manager().key32Char = c.keyAtLoad;
        world.log().Clear();
        LoadAndSettle();
        EXPECT_EQ(Health("Hero").currentHealth(), 120.0f) << c.what;
        EXPECT_TRUE(world.log().Contains("Game Loading Failed: ")) << c.what << "\n" << world.log().Dump();
        EXPECT_FALSE(world.log().Contains("Game Loading Completed")) << c.what;
        EXPECT_FALSE(world.log().Contains(kKey)) << c.what;
    }
    manager().key32Char = "";
    // The outer record parses and so does the inner text, but `saveData` is the number 5 where a
    // list of records belongs. Health must stay at the 120 left by the last Disturb().
    std::ofstream(SaveFile(), std::ios::trunc) << R"({"saveName": "Save1", "savedData": "{\"saveData\": 5}"})";
    LoadAndSettle();
    EXPECT_EQ(Health("Hero").currentHealth(), 120.0f) << "inner data of the wrong shape";
}

TEST_F(SaveManagerTest, SaveNamesThatLeaveTheSavesFolderAreRefused) {
    // The name of 65 characters is one past the limit; the same letter 64 times is accepted at the
    // end of the test, so both sides of the boundary are pinned.
    const std::string names[] = {"../escape",          "..",       "a/b", "/etc/passwd", "", "with space", "C:\\x",
                                 std::string(65, 'a'), "new\nline"};
    // Sits exactly where "../escape" would lead from the Saves folder once the suffix is added. A
    // delete that followed the name would remove it, which the check after the loop would show.
    std::ofstream(world.saveDir() / "escape-QORSave.json") << "keep";
    for (const std::string& name : names) {
        world.log().Clear();
        manager().NewSaveGameLocally(name);
        manager().NewLoadGameLocally(name, false);
        manager().DeleteLocalSaveFile(name);
        // Three lines per name, one each from save, load and delete, so none of the three may skip
        // the check or report it twice.
        EXPECT_EQ(world.log().Count("is not allowed"), 3) << name;
    }
    // The folder itself must not exist, so a name has to be refused before the save creates any
    // directory.
    EXPECT_FALSE(fs::exists(world.saveDir() / "Saves")) << "nothing was written";
    EXPECT_TRUE(fs::exists(world.saveDir() / "escape-QORSave.json"));
    manager().NewSaveGameLocally(std::string(64, 'a'));
    EXPECT_TRUE(fs::exists(SaveFile(std::string(64, 'a'))));
}

TEST_F(SaveManagerTest, LoadedSaveNameAndSceneAreChecked) {
    manager().key32Char = "";
    for (const char* spoilt : {R"("saveName":"../../x")", R"("sceneName":"NoSuchScene")"}) {
        // CreateSaveGame() returns the save as text, so the record can be altered and handed to
        // LoadGame() without a file. `update` then overwrites the one named member and leaves the
        // rest valid, so the failure can only come from that member.
        json master = json::parse(manager().CreateSaveGame());
        const json change = json::parse(std::string("{") + spoilt + "}");
        master.update(change);
        Disturb();
        world.log().Clear();
        manager().LoadGame(master.dump(), false);
        world.StepFrames(3);
        EXPECT_EQ(Health("Hero").currentHealth(), 120.0f) << spoilt;
        EXPECT_TRUE(world.log().Contains("Game Loading Failed: the ")) << world.log().Dump();
        // The name inside a refused save must not become the manager's current name, or the next
        // save would be written under it.
        EXPECT_EQ(manager().saveFileName, "Save1");
    }
}

TEST_F(SaveManagerTest, SavingAgainReplacesTheFileAndANewNameWritesAnother) {
    manager().SaveGameLocally();
    Health("Hero").currentHealth(10.0f);
    manager().SaveGameLocally();
    manager().NewSaveGameLocally("Slot_2");
    EXPECT_EQ(manager().saveFileName, "Slot_2");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(world.saveDir() / "Saves"))
        files.push_back(entry.path().filename().string());
    // `directory_iterator` gives entries in no fixed order, so the names are sorted before they
    // are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Save1-QORSave.json", "Slot_2-QORSave.json"}))
        << "no temporary file left";
    Health("Hero").currentHealth(400.0f);
    // Health was 10 at the second save under this name, so reading 10 shows that the second save
    // replaced the first. No frame is stepped: within the same scene the values are back when the
    // call returns.
    manager().NewLoadGameLocally("Save1", false);
    EXPECT_EQ(Health("Hero").currentHealth(), 10.0f);
}

// Temporary files of saves stopped by a kill go at the next start; the saves and others stay.
TEST(SaveManagerStart, RemovesTemporaryFilesOfStoppedSaves) {
    engine::testing::TempDir assets;
    engine::testing::World world{WithScenes(assets).path()};
    const fs::path saves = world.saveDir() / "Saves";
    // The files must be there before the scene loads, because the clean-up runs when the manager
    // starts. That is why this test builds its own world: the fixture would already have loaded
    // the arena. "notes.tmp" and the ".bak" file show that only names of a save plus the temporary
    // ending are removed.
    fs::create_directories(saves);
    for (const char* name : {"Save1-QORSave.json", "Save1-QORSave.json.tmp-Ab12Cd", "Slot_2-QORSave.json.tmp-x9Y8z7",
                             "notes.tmp", "Save1-QORSave.json.bak"})
        std::ofstream(saves / name) << "x";
    ASSERT_TRUE(world.LoadScene("Arena"));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(saves)) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Save1-QORSave.json", "Save1-QORSave.json.bak", "notes.tmp"}));
}

// Each way a save cannot be loaded says what is wrong, in one line.
TEST_F(SaveManagerTest, ALoadThatCannotBeDoneSaysWhyInOneLine) {
    const fs::path file = SaveFile();
    const std::string path = file.string();
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string line;
    };
    // The first three cases must be recognised by kind before the file is opened for reading. A
    // pipe shows why: opening one that has no writer normally blocks, so the load would hang
    // instead of reporting.
    const Case cases[] = {
        {"a symbolic link",
         [&] {
             std::ofstream(world.saveDir() / "elsewhere.json") << "{}";
             fs::create_symlink(world.saveDir() / "elsewhere.json", file);
         },
         "Loading Failed, the save file " + path + " is a symbolic link; saves are plain files"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "Loading Failed, " + path + " is not a plain file"},
        {"a folder", [&] { fs::create_directories(file); }, "Loading Failed, " + path + " is not a plain file"},
        {"an empty file", [&] { std::ofstream(file, std::ios::trunc); }, "Game Loading Failed: the text is empty"},
        {"another key",
         [&] {
             manager().key32Char = "Sixteen-Char-Key";
             manager().SaveGameLocally();
         },
         "Game Loading Failed: the text does not decrypt under this key"},
        {"another vector",
         [&] {
             // In CBC a different vector garbles only the first 16 bytes after decryption; the
             // padding in the last block still checks out. Decryption therefore succeeds and the
             // damage shows only in the content, hence a different message from the wrong-key
             // case.
             manager().initializationVector = "1111111111111111";
             manager().SaveGameLocally();
             manager().initializationVector = kIV;
         },
         "Game Loading Failed: the text does not decrypt to a save under this key and initialisation vector"},
    };
    // Most cases put something at the save's path directly, without a save that would create the
    // folder first.
    fs::create_directories(file.parent_path());
    for (const Case& c : cases) {
        // Clears whatever the previous case left, be it link, pipe, folder or file. For a link,
        // only the link goes and its target stays.
        fs::remove_all(file);
        manager().key32Char = kKey;
        c.spoil();
        // Set again because a case may have saved under another key. The log is cleared after that
        // too, so messages from preparing the file don't count towards the single error expected.
        manager().key32Char = kKey;
        world.log().Clear();
        LoadAndSettle();
        EXPECT_TRUE(world.log().Contains(c.line)) << c.what << "\n" << world.log().Dump();
        EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 1) << c.what << "\n" << world.log().Dump();
    }
}

TEST_F(SaveManagerTest, MissingFilesAreReportedOnLoadAndDelete) {
    manager().LoadGameLocally(false);
    const std::string folder = (world.saveDir() / "Saves").string();
    EXPECT_TRUE(world.log().Contains("Loading Failed, File Save1 does not exist in the following location: " + folder));
    manager().SaveGameLocally();
    manager().DeleteLocalSaveFile("Save1");
    EXPECT_FALSE(fs::exists(SaveFile()));
    // The file is already gone, so the second delete must report a missing file and not succeed
    // silently.
    manager().DeleteLocalSaveFile("Save1");
    EXPECT_TRUE(world.log().Contains("Delete Failed, File Save1 does not exist in the following location: " + folder));
}

TEST_F(SaveManagerTest, EnemiesOfOneNameAreMatchedByIdentityElseInOrder) {
    std::vector<engine::GameObject*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    // Different values per enemy make a mix-up visible: swapped records would exchange 11 and 22,
    // and one record used twice would give both the same health.
    enemies[0]->GetComponent<QOR_StateManager>()->currentHealth(11.0f);
    enemies[1]->GetComponent<QOR_StateManager>()->currentHealth(22.0f);
    manager().key32Char = "";
    const std::string save = manager().CreateSaveGame();
    enemies[0]->GetComponent<QOR_StateManager>()->currentHealth(1.0f);
    enemies[1]->GetComponent<QOR_StateManager>()->currentHealth(2.0f);
    manager().LoadGame(save, false);
    EXPECT_EQ(enemies[0]->GetComponent<QOR_StateManager>()->currentHealth(), 11.0f);
    EXPECT_EQ(enemies[1]->GetComponent<QOR_StateManager>()->currentHealth(), 22.0f);

    // Identities of another run: the records go onto the objects of that name in order.
    json master = json::parse(save);
    json data = json::parse(master["savedData"].get<std::string>());
    // No live object is expected to have this identity, and all records share it, so matching by
    // identity can't work and the fall-back by name and order is used.
    for (json& record : data["saveData"]) record["objID"] = 999999;
    // The inner data is text within the master record, so the changed records have to be written
    // back as a string before the whole is dumped.
    master["savedData"] = data.dump();
    manager().LoadGame(master.dump(), false);
    EXPECT_EQ(enemies[0]->GetComponent<QOR_StateManager>()->currentHealth(), 11.0f);
    EXPECT_EQ(enemies[1]->GetComponent<QOR_StateManager>()->currentHealth(), 22.0f);
}

TEST_F(SaveManagerTest, PersistentEntitiesOutliveSavesInOtherScenes) {
    manager().key32Char = kKey;
    manager().AddPersistantObject("Hero");
    manager().AddPersistantObject("");
    EXPECT_EQ(manager().persistantEntityNames, std::vector<std::string>{"Hero"}) << "an empty name is not added";
    Health("Hero").currentHealth(345.0f);
    manager().SaveGameLocally();
    ASSERT_TRUE(world.LoadScene("Rooftop"));
    world.StepFrames(1);
    // The rooftop scene's own manager is given a different key, so comparing keys tells which of
    // the two survived.
    ASSERT_EQ(manager().key32Char, kKey) << "the arena's manager survives; the rooftop's copy is gone";
    manager().SaveGameLocally();

    const auto outer = QOR_SaveManager::FromBase64(ReadFile(SaveFile()));
    const json master = json::parse(QOR_SaveManager::Decrypt(*outer, kKey));
    const json data = json::parse(
        QOR_SaveManager::Decrypt(*QOR_SaveManager::FromBase64(master["savedData"].get<std::string>()), kKey));
    // This save replaced the arena's file under the same name. The hero is not in the rooftop, so
    // the record must have been carried over from the earlier save, while the enemies, not listed
    // as persistent, are gone.
    std::vector<std::string> names;
    for (const json& record : data["saveData"]) names.push_back(record["objName"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Hero", "Sniper"})) << "the hero kept, the arena's enemies dropped";
    EXPECT_EQ(master["sceneName"], "Rooftop");

    // Loading only the persistent entities stays in the scene.
    ASSERT_TRUE(world.LoadScene("Arena"));
    world.StepFrames(1);
    Health("Hero").currentHealth(5.0f);
    // The file names the rooftop as its scene, yet a load of persistent entities only must not go
    // there. The hero's 345 comes from the carried-over record.
    LoadAndSettle(true);
    EXPECT_EQ(world.ActiveSceneName(), "Arena");
    EXPECT_EQ(Health("Hero").currentHealth(), 345.0f);
}

TEST_F(SaveManagerTest, TwoLiveObjectsOfOnePersistentNameBothKeepTheirRecords) {
    manager().key32Char = "";
    manager().AddPersistantObject("Enemy");
    // The result is dropped on purpose: the second save is the one under test, since by then there
    // are earlier records of "Enemy" that could be carried over. Adding them again would give four
    // enemies, and keeping one per name would give one.
    manager().CreateSaveGame();
    const json master = json::parse(manager().CreateSaveGame());
    const json data = json::parse(master["savedData"].get<std::string>());
    int enemies = 0;
    for (const json& record : data["saveData"]) enemies += record["objName"] == "Enemy";
    EXPECT_EQ(enemies, 2);
    EXPECT_EQ(data["saveData"].size(), 4u);
}

TEST_F(SaveManagerTest, LoadFromAnotherSceneChangesSceneFirst) {
    manager().key32Char = kKey;
    SaveThenDisturb();
    ASSERT_TRUE(world.LoadScene("Rooftop"));
    world.StepFrames(1);
    world.log().Clear();
    manager().LoadGameLocally(false);
    // The call only starts the work when the scene has to change, so completion must not be logged
    // yet; the frames stepped next carry it through.
    EXPECT_FALSE(world.log().Contains("Game Loading Completed"));
    world.StepFrames(5);
    EXPECT_EQ(world.ActiveSceneName(), "Arena");
    EXPECT_TRUE(world.log().Contains("Loading 0.00"));
    EXPECT_TRUE(world.log().Contains("Loading 0.45"));
    ASSERT_TRUE(world.log().Contains("Game Loading Completed")) << world.log().Dump();
    // Health is the telling check here. The hero's saved position equals the one in the scene
    // file, so a freshly loaded arena would show it even if no record were applied.
    EXPECT_EQ(Health("Hero").currentHealth(), 345.0f);
    EXPECT_EQ(world.Find("Hero")->transform()->position(), engine::Vector3(1, 0, 2));
}

TEST_F(SaveManagerTest, ReferencesInComponentsComeBackByTheirPath) {
    auto& hero = Health("Hero");
    engine::GameObject* enemy = Enemies()[0];
    hero.OnTakeDamageUEvents.SetPersistentCalls({{enemy, "QOR_StateManager", "RestoreHealth", {}, false}});
    manager().key32Char = "";
    const std::string save = manager().CreateSaveGame();
    // The component holds {"ref":"Enemy"}. Embedding it in the record turns each quote into \" and
    // embedding that in the master record turns it into \\\", which is the form searched for in
    // the raw text.
    EXPECT_NE(save.find(R"({\\\"ref\\\":\\\"Enemy\\\"})"), std::string::npos) << save.substr(0, 2000);
    hero.OnTakeDamageUEvents.SetPersistentCalls({});
    manager().LoadGame(save, false);
    ASSERT_EQ(hero.OnTakeDamageUEvents.GetPersistentEventCount(), 1);
    EXPECT_EQ(hero.OnTakeDamageUEvents.GetPersistentCall(0).target.get(), enemy);
}

// A plain save text of the arena with one of its records changed, as a hostile file would.
class HostileSaveTest : public SaveManagerTest {
protected:
    using Spoil = std::function<void(json& hero, json& heroState)>;
    // Unpacks the three levels, lets the caller change the hero's record or its state, and packs
    // them again from the inside out. `hero` refers into `data`, so the state has to be written
    // back before `data` is dumped.
    std::string SpoiltSave(const Spoil& spoil) {
        manager().key32Char = "";
        json master = json::parse(manager().CreateSaveGame());
        json data = json::parse(master["savedData"].get<std::string>());
        json& hero = data["saveData"][0];
        json state = json::parse(hero["dataQOR_StateManager"].get<std::string>());
        spoil(hero, state);
        // A caller that writes the component text itself sets `state` to null, so its text is not
        // overwritten; one that erases the member does not get it back.
        if (hero.contains("dataQOR_StateManager") && !state.is_null())
            hero["dataQOR_StateManager"] = state.dump();
        master["savedData"] = data.dump();
        return master.dump();
    }
    // The log is cleared first so that the error counts in the tests cover this load alone.
    void Load(const std::string& text) {
        world.log().Clear();
        manager().LoadGame(text, false);
        world.StepFrames(2);
    }
};

// A save that nests past the data files' limit is refused whole before anything walks it.
TEST_F(HostileSaveTest, DeepNestingRefusesTheWholeLoad) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    Health("Hero").currentHealth(345.0f);
    // The nesting goes in as a string, so the master record itself stays shallow and only the
    // component's text is too deep. The state is nulled to keep that string in place.
    const std::string inComponent = SpoiltSave([&](json& hero, json& state) {
        hero["dataQOR_StateManager"] = deep;
        state = nullptr;
    });
    std::string inMaster = SpoiltSave([](json&, json&) {});
    // Inserts the member just before the closing brace of the text, since the test has no need to
    // parse it. This puts the nesting in the outer record, so both levels must be measured before
    // parsing goes further.
    inMaster.insert(inMaster.size() - 1, ",\"deep\":" + deep);
    for (const std::string& text : {inComponent, inMaster}) {
        Disturb();
        Load(text);
        EXPECT_EQ(Health("Hero").currentHealth(), 120.0f);
        EXPECT_EQ(world.Find("Crate")->transform()->position(), engine::Vector3(0, 0, 0)) << "nothing changes";
        EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 1) << world.log().Dump();
        EXPECT_TRUE(world.log().Contains("Game Loading Failed: a save text nests deeper than 2064 levels"));
    }
}

// A record that does not read as data is left out with one line; the others load.
TEST_F(HostileSaveTest, RecordsThatDoNotReadAsDataAreLeftOut) {
    engine::GameObject* enemy = Enemies()[0];
    // Spells the identity of an object that is alive at this moment, so the record is refused for
    // naming its target by run-time id and not because that target is missing.
    const std::string liveId = fmt::format("[{},{}]", enemy->id().index, enemy->id().generation);
    struct Case {
        const char* what;
        Spoil spoil;
        const char* line;
    };
    // 1e39 is valid JSON but above the largest float, about 3.4e38. A bad position fails while the
    // list of records is read, so the message gives the record's index; a bad component fails when
    // that object's data is read, so it gives the hero's name.
    const Case cases[] = {
        {"a run-time id",
         [&](json&, json& state) {
             state["OnTakeDamageUEvents"] = json::parse(
                 R"([{"target": {"id": )" + liveId + R"(}, "component": "QOR_StateManager", "method": "RestoreHealth"}])");
         },
         "Loading: the saved record of \"Hero\" is left out: QOR_StateManager, field 'OnTakeDamageUEvents"},
        {"a health out of float range", [](json&, json& state) { state["healthQOR"] = 1e39; },
         "Loading: the saved record of \"Hero\" is left out: QOR_StateManager, field 'healthQOR': expected a number"},
        {"a position out of float range", [](json& hero, json&) { hero["transformPosition"]["x"] = 1e39; },
         "Save data: record 0 is left out: json, field 'transformPosition.x': expected a number"},
    };
    for (const Case& c : cases) {
        Health("Hero").currentHealth(345.0f);
        const std::string text = SpoiltSave(c.spoil);
        Disturb();
        Load(text);
        EXPECT_EQ(Health("Hero").currentHealth(), 120.0f) << c.what;
        // The saved position was valid in the first two cases, yet it must not be applied: a
        // record is taken whole or not at all, so components have to be checked before the
        // transform is moved.
        EXPECT_EQ(world.Find("Hero")->transform()->position(), engine::Vector3(9, 9, 9)) << c.what;
        EXPECT_EQ(Health("Hero").OnTakeDamageUEvents.GetPersistentEventCount(), 0) << c.what;
        EXPECT_EQ(world.Find("Crate")->transform()->position(), engine::Vector3(5, 0, 5)) << c.what << ": others load";
        EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 1) << c.what << "\n" << world.log().Dump();
        EXPECT_TRUE(world.log().Contains(c.line)) << c.what << "\n" << world.log().Dump();
        EXPECT_TRUE(world.log().Contains("Game Loading Completed")) << c.what;
    }
}

// Values JSON cannot spell are saved as the nearest finite number, so the save loads again.
TEST_F(HostileSaveTest, NonFiniteValuesAreSavedAsNumbersThatLoad) {
    auto& controller = *world.Find("Hero")->GetComponent<QOR_Controller>();
    controller.manaQOR = std::numeric_limits<float>::infinity();
    Health("Hero").maxHealth = std::numeric_limits<float>::quiet_NaN();
    world.Find("Hero")->transform()->SetPosition({-std::numeric_limits<float>::infinity(), 0, 0});
    // Here the callback changes nothing and only inspects: infinities become the largest float
    // with their sign, and NaN becomes 0. The returned text is the save as it was written.
    const std::string text = SpoiltSave([](json& hero, json& state) {
        EXPECT_EQ(state["maxHealth"], 0.0);
        EXPECT_EQ(hero["transformPosition"]["x"], -std::numeric_limits<float>::max());
        EXPECT_EQ(json::parse(hero["dataQOR_Controller"].get<std::string>())["manaQOR"],
                  std::numeric_limits<float>::max());
    });
    // Moves the live value away, so finding the largest float after the load shows that it came
    // from the save.
    controller.manaQOR = 1.0f;
    Load(text);
    EXPECT_EQ(world.log().CountOf(engine::LogType::Error), 0) << world.log().Dump();
    EXPECT_EQ(controller.manaQOR, std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace QORToolkit

namespace QORToolkit {
namespace {

// The load overwrites the pick-up, then sets its collider and graphic up again: one of each.
TEST_F(SaveManagerTest, ALoadedPickUpHasItsColliderAndOneGraphic) {
    engine::GameObject* crate = world.Find("Crate");
    auto* pickUp = crate->AddComponent<QOR_WeaponPickUp>();
    pickUp->weaponLinkID = 1;
    pickUp->pickUpGraphic.Set(world.Find("Lamp"));
    // Runs once before the save, so the object already has its collider and graphic when the load
    // sets it up again; a second set left behind would show up in the counts below.
    pickUp->Setup();
    manager().SaveGameLocally();
    // The changed radius has to give way to 1.5 after the load, which shows that the collider was
    // really set up again and not just left alone.
    crate->GetComponent<engine::SphereCollider>()->SetRadius(4.0f);
    LoadAndSettle();
    const auto spheres = crate->GetComponents<engine::SphereCollider>();
    ASSERT_EQ(spheres.size(), 1u);
    EXPECT_FLOAT_EQ(spheres[0]->radius(), 1.5f);
    // Children already marked for destruction may still be listed under the transform, so they are
    // not counted. Each comparison adds 0 or 1.
    int graphics = 0;
    for (engine::Transform* child : crate->transform()->children())
        graphics += child->gameObject()->name == "Lamp" && !child->gameObject()->destroyRequested();
    EXPECT_EQ(graphics, 1);
}

}  // namespace
}  // namespace QORToolkit
