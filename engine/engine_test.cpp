/*
 * Checks the preference store and the seeded random numbers through a whole test world. The store
 * tests restart the world, so the values they then read must have come through prefs.json in the
 * save folder.
 */
#include "engine/engine.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

TEST(Store, ValuesAreFlushedAtTheEndOfTheFrameAndSurviveARestart) {
    testing::World world;
    PlayerPrefs::SetInt("TotalCoinsEarned", 50);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Name", "Hero");
    const auto file = world.saveDir() / "prefs.json";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written mid-frame";
    world.StepFrames(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    world.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoinsEarned"), 50);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Hero");
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 3), 3);
    PlayerPrefs::DeleteKey("Name");
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
}

// The file is cut off in the middle of a key, as a broken write would leave it. The restarted
// world must log the problem, keep the bad file under a new name and start without its entries.
TEST(Store, ACorruptStoreIsSetAsideAtStart) {
    testing::World world;
    std::ofstream(world.saveDir() / "prefs.json") << "{\"entries\": {\"Tot";
    world.Restart();
    EXPECT_TRUE(world.log().Contains("set aside as"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Tot"));
    EXPECT_TRUE(std::filesystem::exists(world.saveDir() / "prefs.json.corrupt-1"));
}

TEST(Determinism, SameSeedSameNumbers) {
    std::vector<float> first;
    std::vector<float> second;
    // Each pass makes its own world with seed 42, and the first is destroyed before the second
    // begins. Float and integer ranges are both drawn.
    for (auto* out : {&first, &second}) {
        testing::World world({}, 42);
        for (int i = 0; i < 5; ++i) out->push_back(Random::Range(0.0f, 10.0f) + Random::Range(0, 100));
    }
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
