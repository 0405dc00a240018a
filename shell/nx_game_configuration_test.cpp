/*
 * Pins down the contract between the accessors and the stored preferences: defaults, key texts,
 * value types and persistence. Each test builds its own world first, since the static accessors
 * reach the store without being handed one. Format checks read the saved JSON file directly,
 * because a getter and setter sharing a wrong key would still agree with each other. Tests that
 * need the file or a restart step a frame after writing.
 */
#include "shell/nx_game_configuration.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"

namespace shell {
namespace {

using C = NX_GameConfiguration;

// Parsing throws if the file is missing or malformed, which fails the calling test.
nlohmann::json ReadStore(const engine::testing::World& world) {
    std::ifstream in(world.saveDir() / "prefs.json");
    return nlohmann::json::parse(in);
}

TEST(NX_GameConfiguration, FreshStoreReadsDefaults) {
    engine::testing::World world;
    EXPECT_EQ(C::GetMusicMute(), 1.0f);
    EXPECT_EQ(C::GetSoundMute(), 1.0f);
    EXPECT_EQ(C::GetMusicVolume(), 1.0f);
    EXPECT_EQ(C::GetSoundVolume(), 1.0f);
    // One signature for all: plain getters convert directly, while those needing a mode or car
    // name are wrapped in lambdas.
    const std::vector<std::function<int()>> integers = {C::GetQuality,
                                                        C::GetBgMainMenuNumber,
                                                        C::GetBgGamePlayNumber,
                                                        C::GetButtonNumber,
                                                        C::GetTotalCoins,
                                                        C::GetUnlockedMode,
                                                        C::GetCurrentMode,
                                                        C::GetCurrentCycle,
                                                        C::GetInitialPref,
                                                        C::GetNextButton,
                                                        [] { return C::GetCurrentLevel(0); },
                                                        [] { return C::GetUnlockedLevel(3); },
                                                        [] { return C::GetBuyedCar("Lambo"); }};
    for (const auto& get : integers) EXPECT_EQ(get(), 0);
}

// The keys are read by other versions of the game: text, case and type must not drift.
TEST(NX_GameConfiguration, WritesEveryKeyWithItsExactTextAndType) {
    engine::testing::World world;
    // The expected value is JSON so that integer and float cases fit in one table.
    struct Case {
        std::function<void()> set;
        const char* key;
        const char* type;
        nlohmann::json value;
    };
    // Every value differs from its getter's default, and the two level cases use different modes
    // to show the suffix in the key.
    const std::vector<Case> cases = {
        {[] { C::SetQuality(2); }, "QualitySetting", "int", 2},
        {[] { C::SetMusicMute(0); }, "MuteMusic", "int", 0},
        {[] { C::SetSoundMute(0); }, "MuteSound", "int", 0},
        {[] { C::SetBgMainMenuNumber(3); }, "musicBgNum", "int", 3},
        {[] { C::SetBgGamePlayNumber(4); }, "musicBgGNum", "int", 4},
        {[] { C::SetButtonNumber(1); }, "buttonNum", "int", 1},
        {[] { C::SetSoundVolume(0.25f); }, "SoundVolume", "float", 0.25},
        {[] { C::SetMusicVolume(1.1f); }, "musicVolume", "float", 1.1f},
        {[] { C::SetTotalCoins(77); }, "TotalCoins", "int", 77},
        {[] { C::SetUnlockedMode(2); }, "UnlockedMode", "int", 2},
        {[] { C::SetCurrentMode(1); }, "CurrentMode", "int", 1},
        {[] { C::SetCurrentLevel(2, 5); }, "CurrentLevel2", "int", 5},
        {[] { C::SetUnlockedLevel(0, 7); }, "unlockedLevel0", "int", 7},
        {[] { C::SetCurrentCycle(9); }, "CurrentCycle", "int", 9},
        {[] { C::SetInitialPref(1); }, "InitialPref", "int", 1},
        {[] { C::SetNextButton(6); }, "nextButton", "int", 6},
        {[] { C::SetBuyedCar("Police Car", 1); }, "Police Car", "int", 1},
    };
    for (const Case& c : cases) c.set();
    world.StepFrames(1);

    const auto store = ReadStore(world);
    EXPECT_EQ(store["format"], "prefs-1");
    const auto& entries = store["entries"];
    // Together with the lookup of each key below, an equal count proves that the file holds
    // exactly these 17 entries: no stray key, and no two setters sharing one.
    EXPECT_EQ(entries.size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Must stop here on a missing key, because indexing a const JSON object with an absent key
        // is undefined.
        ASSERT_TRUE(entries.contains(c.key));
        EXPECT_EQ(entries[c.key]["type"], c.type);
        // Compared as floats because 1.1f widened to double is not the double 1.1; narrowing both
        // sides removes that difference.
        EXPECT_EQ(entries[c.key]["value"].get<float>(), c.value.get<float>());
    }
}

TEST(NX_GameConfiguration, LevelsAreKeptPerMode) {
    engine::testing::World world;
    C::SetCurrentLevel(0, 1);
    C::SetCurrentLevel(2, 5);
    EXPECT_EQ(C::GetCurrentLevel(0), 1);
    EXPECT_EQ(C::GetCurrentLevel(2), 5);
    // Mode 1 was never written, so the values of its neighbours must not leak into it.
    EXPECT_EQ(C::GetCurrentLevel(1), 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("CurrentLevel2"));
}

TEST(NX_GameConfiguration, MuteSwitchesReadBackAsFloats) {
    engine::testing::World world;
    C::SetMusicMute(0);
    EXPECT_EQ(C::GetMusicMute(), 0.0f);
    C::SetMusicMute(1);
    EXPECT_EQ(C::GetMusicMute(), 1.0f);
}

TEST(NX_GameConfiguration, ValuesSurviveARestart) {
    engine::testing::World world;
    C::SetMusicVolume(1.1f);
    C::SetUnlockedLevel(1, 4);
    // Gives the store a frame to save before the restart discards what is in memory.
    world.StepFrames(1);
    world.Restart();
    EXPECT_FLOAT_EQ(C::GetMusicVolume(), 1.1f);
    EXPECT_EQ(C::GetUnlockedLevel(1), 4);
}

}  // namespace
}  // namespace shell
