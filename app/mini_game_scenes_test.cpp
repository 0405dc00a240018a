/*
 * Plays six bundled mini games through RunGame with timed input scripts and checks the totals they
 * leave in the preference store. PlayedTotals runs one scene and reads prefs.json back from disk,
 * so the check covers what was saved and not only what the game held in memory. The test compares
 * one run with a table of expected totals and a second run with the first.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game_runner.h"
#include "engine/testing/world.h"

namespace app {
namespace {

// The stored totals after playing a scene with its script and seed 1, from a fresh store.
nlohmann::json PlayedTotals(const std::string& scene, const std::string& script, float seconds) {
    // Each call gets its own folder, so the second run of a scene cannot start from the totals of
    // the first.
    engine::testing::TempDir save;
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = save.path();
    options.scene = scene;
    // The table names scripts relative to the bundled assets, so the folder is joined here.
    options.script = options.assets / script;
    options.seconds = seconds;
    options.seed = 1;
    std::ostringstream out;
    std::string error;
    // This is EXPECT and not ASSERT because a gtest ASSERT can only be used in a function that
    // returns void. A failed run therefore goes on to the read below, where parsing an empty text
    // throws.
    EXPECT_EQ(RunGame(options, out, error), 0) << error;
    std::ifstream in(save.path() / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json stored = nlohmann::json::parse(text.str());
    nlohmann::json totals = nlohmann::json::object();
    // Keeps only the value of each entry: {"entries": {"totalGold": {"value": 210}}} becomes
    // {"totalGold": 210}.
    for (const auto& [key, entry] : stored["entries"].items()) totals[key] = entry["value"];
    return totals;
}

TEST(MiniGameScenes, EachGamePlaysClaimsAndPlaysAgainFromItsScriptToTheSameTotalsEveryRun) {
    const struct {
        const char* scene;
        const char* script;
        float seconds;
        nlohmann::json totals;
    } cases[] = {
        {"TreasureHunt", "treasure_hunt_script.json", 13.0f,
         {{"totalGold", 210}, {"totalEnergy", 10}, {"totalLife", 3}, {"totalMoney", 0}, {"totalGem1", 0},
          {"totalGem2", 0}, {"totalGem3", 0}, {"totalGem4", 0}}},
        {"SlotMachine", "slot_machine_script.json", 26.0f, {{"totalCoin", 100}, {"totalDiamond", 0}}},
        {"LuckyWheel", "lucky_wheel_script.json", 10.0f,
         {{"totalGold", 260}, {"totalEnergy", 0}, {"totalLife", 0}, {"totalMoney", 0}, {"totalGem1", 0},
          {"totalGem2", 0}, {"totalGem3", 0}, {"totalGem4", 0}}},
        {"DropGame", "drop_game_script.json", 15.0f,
         {{"totalGold", 290}, {"totalEnergy", 0}, {"totalMoney", 0}, {"totalGem1", 0}, {"totalGem2", 0},
          {"totalGem3", 0}, {"totalGem4", 0}}},
        {"KnifeHit", "knife_hit_script.json", 12.0f,
         {{"totalGold", 230}, {"totalEnergy", 0}, {"totalLife", 0}, {"totalMoney", 0}, {"totalGem1", 0},
          {"totalGem2", 0}, {"totalGem3", 0}, {"totalGem4", 1}}},
        {"ClawMachine", "claw_machine_script.json", 20.0f,
         {{"totalGold", 50}, {"totalEnergy", 0}, {"totalLife", 2}, {"totalStar", 0}, {"totalGem1", 1},
          {"totalGem2", 0}, {"totalGem3", 0}, {"totalGem4", 0}}},
    };
    for (const auto& c : cases) {
        const nlohmann::json first = PlayedTotals(c.scene, c.script, c.seconds);
        // Whole objects are compared, so a key that is missing or extra fails as well as a wrong
        // number. That is why the table also lists the totals that stay 0.
        EXPECT_EQ(first, c.totals) << c.scene << ": " << first.dump();
        // Compared with the first run and not with the table, so a run that differs from the one
        // before shows up apart from an outdated expected total.
        EXPECT_EQ(PlayedTotals(c.scene, c.script, c.seconds), first) << c.scene;
    }
}

}  // namespace
}  // namespace app
