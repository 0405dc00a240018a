/*
 * Runs the whole program through RunGame and checks its exit code, its reason and the trace it
 * writes. Play and PlayBundled fill in the options, run and return the trace; InOrder then looks
 * for the expected lines one after another. The demo tests replay the same input script from its
 * beginning and differ in how long they run and which stretch they look at, so a change early in
 * that script can move the lines that later tests expect. The others cover repeatability, faulty
 * data, the start scene, the save folder and the smaller levels.
 */
#include "app/game_runner.h"

#include <set>
#include <sstream>

#include <unistd.h>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "app/save_folder_lock.h"
#include "engine/core/fields_json.h"
#include "engine/testing/world.h"

namespace app {
namespace {

// Runs the data's first scene for 5 s with no script, so the seed and the save folder are the two
// things a caller can vary.
std::string Play(const std::filesystem::path& saveDir, int seed) {
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = saveDir;
    options.seconds = 5.0f;
    options.seed = seed;
    options.trace = true;
    std::ostringstream out;
    std::string error;
    // A failed run is reported without stopping: the function has a value to return, and gtest's
    // fatal macros work only in functions returning void.
    EXPECT_EQ(RunGame(options, out, error), 0) << error;
    return out.str();
}

// Plays the bundled data headless and traced, from `scene` (the data's first when empty) with
// the assets' `script` (none when empty), for `seconds` of frames at the fixed step.
std::string PlayBundled(const std::filesystem::path& saveDir, const std::string& scene, const std::string& script,
                        float seconds) {
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = saveDir;
    options.scene = scene;
    // Script names are relative to the assets folder. An empty one leaves the path empty, and
    // RunGame then feeds no input.
    if (!script.empty()) options.script = options.assets / script;
    options.seconds = seconds;
    options.trace = true;
    std::ostringstream out;
    std::string error;
    EXPECT_EQ(RunGame(options, out, error), 0) << error;
    return out.str();
}

// Starts at the data's first scene with the default seed 0. As runs are repeatable, a longer one
// passes through the same events as a shorter one first, so a test can take up the story where
// another's stretch ends.
std::string PlayDemo(const std::filesystem::path& saveDir, float seconds) {
    return PlayBundled(saveDir, "", "demo_script.json", seconds);
}

// Each step appears in the trace after the one before, the first at or after `from`.
::testing::AssertionResult InOrder(const std::string& trace, std::initializer_list<const char*> steps,
                                   std::size_t from = 0) {
    // `at` is a character offset into the trace. Returning an AssertionResult instead of asserting
    // lets EXPECT_TRUE fail at the calling line and print the missing step with the whole trace.
    std::size_t at = from;
    for (const char* step : steps) {
        at = trace.find(step, at);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "missing, in order: " << step << "\n" << trace;
    }
    return ::testing::AssertionSuccess();
}

TEST(GameProgram, TwoRunsWithTheSameDataAndSeedTraceTheSame) {
    // Two save folders, because in a shared one the second run could start from what the first had
    // stored.
    engine::testing::TempDir first;
    engine::testing::TempDir second;
    const std::string trace = Play(first.path(), 7);
    // Two empty traces would be equal as well; this shows that there is something to compare. The
    // lines carry time and frame, so equality covers timing as well as events.
    EXPECT_NE(trace.find("scene "), std::string::npos);
    EXPECT_EQ(trace, Play(second.path(), 7));
}

TEST(GameProgram, TheDemoScriptPlaysIntoTheCityWhereTheHeroRevivesDrivesSwingsAndFlies) {
    engine::testing::TempDir save;
    const std::string trace = PlayDemo(save.path(), 60.0f);
    // After the death in the water the hero comes back at SpawnPoint1, not at SpawnPoint0 where he
    // was first placed. The car is entered at x -1.9 and left at x 11.0 with z at -10.0 both
    // times, a drive of 12.9 along one axis. The rope state and the flying state must each come
    // back to 0, so both moves are seen through to their end.
    EXPECT_TRUE(InOrder(trace, {"scene Splash loaded",
                                "loading bar 100%",
                                "scene MainMenu loaded",
                                "tap Canvas/MainMenuPanel/RewardedCoinsButton",
                                "analytics play_btn_clk",
                                "attribution p7k2qa",
                                "scene CharacterSelection loaded",
                                "scene ModeSelection loaded",
                                "scene LevelSelection loaded",
                                "hero placed at SpawnPoint0",
                                "screen fades to black",
                                "scene GameHero loaded",
                                "Hero walks",
                                "tap Canvas/PlayerGamePanel/ActionButtons/JumpButton",
                                "Hero jumps",
                                "screen clears",
                                "death screen shown",
                                "analytics open_world_death_by_water",
                                "hero placed at SpawnPoint1",
                                "hero revived",
                                "EnterCarSensor",
                                "tap Canvas/EnterButton",
                                "attribution tc1u3k",
                                "hero enters TrafficCar2 at (-1.9, 0.5, -10.0)",
                                "hold Gas",
                                "tap Canvas/ExitButton",
                                "hero leaves TrafficCar2 at (11.0, 0.5, -10.0)",
                                "tap Canvas/MovementControls/WebButton",
                                "Hero GrapplingRopeState 1",
                                "analytics On_target_rope_btn_clk",
                                "Hero GrapplingRopeState 2",
                                "Hero GrapplingRopeState 3",
                                "Hero GrapplingRopeState 0",
                                "tap Canvas/MovementControls/FlyButton",
                                "Hero FlyingState 1",
                                "Hero FlyingState 2",
                                "Hero OnFinishLanding",
                                "Hero FlyingState 0"}));
}

TEST(GameProgram, TheDemoFliesTheHelicopterLandsItAndRidesTheBike) {
    engine::testing::TempDir save;
    const std::string trace = PlayDemo(save.path(), 130.0f);
    // Anchors the list at the end of the car drive, since "hold Gas" is part of that drive too and
    // here has to be found again for the bike.
    const std::size_t at = trace.find("hero leaves TrafficCar2");
    ASSERT_NE(at, std::string::npos);
    // The helicopter goes from z -17.0 to -0.1, and the bike moves 9 along x and 8.9 along z,
    // which shows that each was driven and not merely entered and left.
    EXPECT_TRUE(InOrder(trace,
                        {"tap Canvas/EnterHeliButton", "hero enters Helicopter at (-0.0, -0.0, -17.0)",
                         "axis DownSmooth 1", "axis DownSmooth -1", "tap Canvas/ExitHeliButton", "found ground",
                         "viewer in sector", "hero leaves Helicopter at (0.0, -0.0, -0.1)",
                         "tap Canvas/EnterBikeButton", "hero enters Bike at (-5.0, 0.0, 6.0)", "hold Gas",
                         "tap Canvas/ExitBikeButton", "hero leaves Bike at (4.0, 0.0, 14.9)"},
                        at));
    // Looks at the whole run, not just the part from `at` on.
    EXPECT_EQ(trace.find("falls into the water"), std::string::npos);
}

// The phone rings every 25 s in the city; the demo answers the ring that shows at 156 s and
// walks to the mission's start and its three targets, then answers the next call and punches
// its two waves of gangsters down.
TEST(GameProgram, TheDemoScriptAnswersThePhoneAndWinsAMissionByTargetsAndOneByWaves) {
    engine::testing::TempDir save;
    const std::string trace = PlayDemo(save.path(), 225.0f);
    // The first call goes unanswered, as its call_ignored line shows, and the second is taken. In
    // the wave mission the count runs 3, 2, 1, 0 while experience goes from 15 after one gangster
    // to 45 after all three, 15 for each. The closing "phone rings" shows that calls go on after a
    // mission is won.
    EXPECT_TRUE(InOrder(trace, {"scene GameHero loaded",
                                "log LoadQuest",
                                "phone rings",
                                "analytics Enemies_3_Level_1_call_ignored",
                                "attribution ci0a00",
                                "log PerformedMission: 0",
                                "tap MissionCanvas/CallDialog/AnswerButton",
                                "log QuestStarted",
                                "analytics Enemies_3_Level_1_call_accepted",
                                "attribution ca0a00",
                                "log Settings Text (MissionDes_Text) Destroy the first van",
                                "mission starts",
                                "analytics Enemies_3_Level_1_play",
                                "mission enemies out",
                                "target destroyed Target1",
                                "target destroyed Target2",
                                "target destroyed Target3",
                                "analytics Enemies_3_Level_1_complete",
                                "attribution co0a00",
                                "log Value Added: 1",
                                "log CompletePressed",
                                "mission over",
                                "phone rings",
                                "analytics Enemies_3_Level_2_call_accepted",
                                "enemies left 3",
                                "mission starts",
                                "enemy down Gangster1",
                                "enemies left 2",
                                "experience 15 at level 1",
                                "diamond collected Diamond1",
                                "enemy down Gangster2",
                                "enemies left 1",
                                "enemy down Gangster3",
                                "enemies left 0",
                                "log All Waves Cleared",
                                "analytics Enemies_3_Level_2_complete",
                                "attribution co0a01",
                                "log Value Added: 2",
                                "experience 45 at level 1",
                                "mission over",
                                "phone rings"}));
    // The ordered list would pass even with a failure reported in between, so its absence is
    // checked over the whole trace.
    EXPECT_EQ(trace.find("fail_"), std::string::npos);
}

// After the missions the city's own buttons: pause and resume, a free-cash video, a car code
// on the phone's dialer (the car 5 m ahead), a power, the hero shrunk and grown back, then slow motion.
TEST(GameProgram, TheDemoPausesClaimsCashDialsACarUsesAPowerShrinksTheHeroAndSlowsTime) {
    engine::testing::TempDir save;
    const std::string trace = PlayDemo(save.path(), 290.0f);
    EXPECT_TRUE(InOrder(trace, {"all waves cleared",
                                "tap OpenWorldCanvas/PauseButton",
                                "analytics Open_world_Pause_clk",
                                "game paused",
                                "tap OpenWorldCanvas/PauseScreen/ResumeButton",
                                "game resumed",
                                "tap OpenWorldCanvas/FreeCashButton",
                                "tap Canvas/MovementControls/PhoneCallButtonOpen",
                                "phone opened",
                                "analytics Reward_video_watch_free_cash_Claim",
                                "free cash paid",
                                "tap OpenWorldCanvas/PhoneCallPanel/Phone/ButtonsScreen/CallButton",
                                "log CorrectCode3",
                                "placed PooledCar1 at (-1.4, 0.0, 16.1)",
                                "cheat vehicle 3 summoned",
                                "phone closed",
                                "power 1 used, 2 left",
                                "log Is Player Big:False",
                                "hero shrinks",
                                "log I'm Called In Complete",
                                "log Is Player Big:True",
                                "hero grows",
                                "log I'm Called In Complete",
                                "slow motion on",
                                "log DoRealTime()"}));
}

// The stunt spawner fills the spawn points near the hero and takes its ramps back once he is
// more than 25 m away; the traffic car behind the one the hero takes honks at it.
TEST(GameProgram, TheDemoCityPlacesStuntRampsNearTheHeroAndTakesThemBackAndATrafficCarHonks) {
    engine::testing::TempDir save;
    const std::string trace = PlayDemo(save.path(), 50.0f);
    // StuntRamp2 ends up at (-20.0, 0.0, -1.5), where StuntRamp1 was placed before: the spawn
    // point stays, while the ramp put on it can be a different one. The hero's move to SpawnPoint1
    // lies between the two placings.
    EXPECT_TRUE(InOrder(
        trace,
        {"scene GameHero loaded", "placed StuntRamp1 at (-20.0, 0.0, -1.5)", "placed StuntRamp3 at (20.0, 0.0, -1.5)",
         "taken back StuntRamp2", "hero placed at SpawnPoint1", "placed StuntRamp2 at (-20.0, 0.0, -1.5)",
         "hero enters TrafficCar2", "log -------------------Enter MTS detect player", "log Played Sound Horn"}));
}

// After the missions the hero walks to the east end of the cross street, to the west end and
// back to the middle: the pools follow him there and back.
TEST(GameProgram, TheDemoCityPlacesPooledVehiclesAndEnemyGroupsAroundTheHeroAsHeWalksTheCrossStreet) {
    engine::testing::TempDir save;
    const std::string trace = PlayDemo(save.path(), 358.0f);
    // Takes the last press at this position, the one that begins the walk. Pooled vehicles are
    // placed earlier in the run too, and those lines must not count.
    const std::size_t walk = trace.rfind("event pointer 260 140");
    ASSERT_NE(walk, std::string::npos);
    // The stops give only the start of the position, so x tells the ends of the street apart, 19.4
    // in the east and -18.8 in the west, and the other coordinates are left open.
    EXPECT_TRUE(InOrder(
        trace,
        {"Hero stops at (19.4,", "placed PooledCar1 at (-6.5, 0.6, 1.5)", "placed PooledBike1 at (-20.0, 0.0, -1.5)",
         "taken back PooledCar2", "taken back EnemyGroup2", "placed PooledCar2 at (-28.5, 0.6, 12.0)",
         "taken back EnemyGroup1", "taken back PooledHelicopter1", "Hero stops at (-18.8,"},
        walk));
    // A second pass from the same offset, for the way back: it begins at the west stop and closes
    // with PooledHelicopter1, taken back on the way west, being placed again.
    EXPECT_TRUE(InOrder(trace,
                        {"Hero stops at (-18.8,", "placed PooledAmbulance1 at (6.5, 0.6, 1.5)", "taken back PooledCar2",
                         "Hero stops at (-0.0,", "placed PooledHelicopter1 at (20.0, 0.0, -1.5)"},
                        walk));
}

// Left alone in the city, the two traffic cars drive their loop round after round, each green
// of the light (from 90 s, every 100 s) letting them round it once more, passing the route's
// points at positions that change.
TEST(GameProgram, TheCityTrafficKeepsDrivingItsLoop) {
    engine::testing::TempDir save;
    // No script is given, so no input reaches the game for the whole 300 s. With greens at 90, 190
    // and 290 s the run takes in three of them.
    const std::string trace = PlayBundled(save.path(), "GameHero", "", 300.0f);
    for (const char* car : {"1", "2"}) {
        SCOPED_TRACE(car);
        const std::string passes = fmt::format("event traffic car {} passes point ", car);
        // Sets of point and position as text: passing a point at the very same spot again adds
        // nothing, so a car that kept repeating one place could not reach the counts below.
        std::set<std::string> late;
        std::set<std::string> after200;
        for (std::size_t at = trace.find(passes); at != std::string::npos; at = trace.find(passes, at + 1)) {
            // Goes back to the start of the line. On the very first line rfind gives npos, and
            // adding 1 wraps that to 0, which is the right start.
            const std::size_t line = trace.rfind('\n', at) + 1;
            // The line opens with the padded time and then the frame. stof skips leading blanks
            // and stops after the first number, so a line of frame 5715 at 95.2500 gives 95.25.
            const float time = std::stof(trace.substr(line, at - line));
            const std::string where = trace.substr(at + passes.size(), trace.find('\n', at) - at - passes.size());
            // 93 s lies just past the first green at 90 s, and 200 s past the second at 190 s, so
            // the later set fills only if the cars are still moving by then.
            if (time > 93.0f) late.insert(where);
            if (time > 200.0f) after200.insert(where);
        }
        EXPECT_GE(late.size(), 5u) << "every point of the loop, and at different places\n" << trace;
        EXPECT_GE(after200.size(), 4u) << "still going round the second and third greens";
    }
}

// The coin pack is bought in the main menu before Play; late in the city the advert timer
// stops the game for a break that ends by itself.
TEST(GameProgram, TheDemoBuysTheCoinPackAndLaterTakesAnAdvertBreakThatEnds) {
    engine::testing::TempDir save;
    const std::string trace = PlayDemo(save.path(), 480.0f);
    // The purchase has to fall between the menu's load and the tap on Play, and the same price of
    // 0.99 is expected in the store's answer and in both reports of the sale. The last line, the
    // advert counted as watched, is the sign that the break ran its course.
    EXPECT_TRUE(InOrder(trace, {"scene MainMenu loaded", "OnProductPriceSuccess Product ID: coins_pack_1000 Price: $0.99",
                                "tap Canvas/MainMenuPanel/CoinPackButton", "iap purchase coins_pack_1000",
                                "ProcessPurchase: PASS. Product: 'coins_pack_1000'",
                                "attribution transaction coins_pack_1000 USD x1 0.99",
                                "IAP_Purchase item_id=coins_pack_1000 price=0.99 currency=USD",
                                "tap Canvas/MainMenuPanel/PlayButton", "scene GameHero loaded", "gameplay advert break",
                                "Show Interstitial", "analytics Interstitial_ad_watched"}));
}

TEST(GameProgram, TheCombatArenaPunchesAndShootsItsDummiesDead) {
    engine::testing::TempDir save;
    const std::string trace = PlayBundled(save.path(), "CombatArena", "combat_script.json", 7.0f);
    // The thug's 100 goes in two steps of 50 and the brute's 75 in three of 25. Each death is
    // expected after the line in which health reaches 0.
    EXPECT_TRUE(InOrder(
        trace, {"event cast Hero Punch", "Thug collision validated", "event health Thug 50/100",
                "event health Thug 0/100", "event death Thug", "event cast Hero Bolt", "event health Brute 50/75",
                "event health Brute 25/75", "event health Brute 0/75", "event death Brute"}));
    // Searches again from one character past the first death, so a second one anywhere later would
    // be found.
    EXPECT_EQ(trace.find("event death Thug", trace.find("event death Thug") + 1), std::string::npos) << "dies once";
}

TEST(GameProgram, TheCombatArenaFlameBurnsTheBruteParticleByParticle) {
    engine::testing::TempDir save;
    const std::string trace = PlayBundled(save.path(), "CombatArena", "combat_script.json", 7.0f);
    const std::size_t at = trace.find("event cast Hero Flame");
    ASSERT_NE(at, std::string::npos);
    int hits = 0;
    const std::string hit = "Brute collision validated. Object meets criteria for collision with Flame";
    // Counts from the cast to the end of the run, so stray hits later would push the number past
    // 25. Each search resumes one character after the last match, which keeps a line from being
    // counted twice.
    for (std::size_t next = trace.find(hit, at); next != std::string::npos; next = trace.find(hit, next + 1)) ++hits;
    EXPECT_EQ(hits, 25) << "one per particle";
    EXPECT_TRUE(InOrder(trace, {"event health Brute 0/75", "event death Brute"}, at));
}

TEST(GameProgram, BadDataEndsWithAReason) {
    engine::testing::TempDir empty;
    RunOptions options;
    // The folder exists but holds no scenes, which RunGame refuses before it touches the save
    // folder.
    options.assets = empty.path();
    options.saveDir = empty.path() / "save";
    std::ostringstream out;
    std::string error;
    EXPECT_NE(RunGame(options, out, error), 0);
    EXPECT_NE(error.find("no scenes folder"), std::string::npos);

    // With a scene present, though still no project.json, the run gets further and fails on the
    // component type instead. The same `error` string is used again and must now hold the new
    // reason.
    empty.Write("scenes/Start.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    EXPECT_NE(RunGame(options, out, error), 0);
    EXPECT_NE(error.find("unknown component type 'Nope'"), std::string::npos) << error;
}

// A scene refused during play leaves the game on its last screen, but the run ends with the
// refusal's code and reason; a chain of templates is named by its first and last few links.
TEST(GameProgram, ASceneRefusedDuringPlayEndsTheRunWithItsCode) {
    engine::testing::TempDir data;
    data.Write("project.json", R"({"scenes": ["Start", "Broken"]})");
    // Start does no more than wait half a second and ask for Broken, so the refusal comes during
    // play and not at the start; the 3 s of the run leave time to play on after it.
    data.Write("scenes/Start.json", R"({"objects": [{"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "Splash", "components": [{"type": "Splash_Loading", "LoadingBar": {"ref": "Bar"},
            "loadingDelayTime": 0.5, "SceneNext": "Broken"}]}]})");
    data.Write("scenes/Broken.json", R"({"objects": [{"template": "Chain0"}]})");
    // Chain0 holds Chain1 and so on up to Chain9, whose component has an unknown type. Doubled
    // braces are fmt's way of writing a single one, so only the {} after Chain is filled in, with
    // i + 1.
    for (int i = 0; i < 9; ++i)
        data.Write(fmt::format("templates/Chain{}.json", i),
                   fmt::format(R"({{"name": "Link", "children": [{{"template": "Chain{}"}}]}})", i + 1));
    data.Write("templates/Chain9.json", R"({"name": "End", "components": [{"type": "Nope"}]})");
    engine::testing::TempDir save;
    RunOptions options;
    options.assets = data.path();
    options.saveDir = save.path();
    options.seconds = 3.0f;
    options.trace = true;
    std::ostringstream out;
    std::string error;
    EXPECT_EQ(RunGame(options, out, error), kSceneRefused);
    // Ten templates are nested, and the first three and the last three are named: Chain3 to Chain6
    // are the "4 more templates" in the middle.
    EXPECT_EQ(error,
              "scenes/Broken.json: object 'GameObject': template 'Chain0' could not be loaded: templates/Chain0.json: "
              "object 'GameObject': template 'Chain1' could not be loaded: templates/Chain1.json: object "
              "'GameObject': template 'Chain2' could not be loaded: ... 4 more templates ...: template 'Chain7' could "
              "not be loaded: templates/Chain7.json: object 'GameObject': template 'Chain8' could not be loaded: "
              "templates/Chain8.json: object 'GameObject': template 'Chain9' could not be loaded: "
              "templates/Chain9.json: unknown component type 'Nope'");
    const std::string trace = out.str();
    // The refusal reaches the user twice, as an error in the log during play and as the reason
    // returned at the end, and both must carry the same text.
    EXPECT_NE(trace.find("Error " + error), std::string::npos) << trace;
    // The message names Chain9.json once, so a second occurrence would mean that the refusal was
    // logged more than once, for example again for each level of nesting.
    const std::size_t first = trace.find("Chain9.json");
    EXPECT_EQ(trace.find("Chain9.json", first + 1), std::string::npos) << "one line: " << trace;
    EXPECT_EQ(trace.find("scene Broken loaded"), std::string::npos);
}

TEST(GameProgram, StartsAtTheNamedSceneAndRefusesAnUnknownOne) {
    engine::testing::TempDir save;
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = save.path();
    // A frame count sets the length by itself, so the duration can stay at 0.
    options.frames = 2;
    options.trace = true;
    options.scene = "ModeSelection";
    std::ostringstream out;
    std::string error;
    ASSERT_EQ(RunGame(options, out, error), 0) << error;
    EXPECT_NE(out.str().find("scene ModeSelection loaded"), std::string::npos);
    EXPECT_EQ(out.str().find("scene Splash loaded"), std::string::npos);

    // Options and save folder are used again, which works because RunGame holds its lock only
    // until it returns.
    options.scene = "Nowhere";
    EXPECT_NE(RunGame(options, out, error), 0);
    EXPECT_EQ(error, "no scene named 'Nowhere' in the data");
}

TEST(GameProgram, ASecondGameOnTheSameSaveFolderRefuses) {
    engine::testing::TempDir save;
    std::string error;
    // The lock is held by this very process, so the test also shows that it keeps out a second
    // holder inside one process, and the number in the message is our own. `held` has to live
    // until RunGame has returned.
    const auto held = SaveFolderLock::Take(save.path(), error);
    ASSERT_TRUE(held) << error;
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = save.path();
    options.frames = 1;
    std::ostringstream out;
    EXPECT_EQ(RunGame(options, out, error), 4);
    EXPECT_EQ(error, fmt::format("the save folder '{}' is in use by another game (process {})", save.path().string(),
                                 ::getpid()));
}

// A save folder that cannot be used at all stops the start with its own code and one line.
TEST(GameProgram, ASaveFolderThatCannotBeUsedRefusesWithItsOwnCode) {
    engine::testing::TempDir save;
    save.Write("file", "");
    const std::filesystem::path locked = save.path() / "locked";
    std::filesystem::create_directories(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool asRoot = ::geteuid() == 0;
    // Three ways to be unusable: a file in the folder's place, a path that leads through a file,
    // and a folder that can be read and entered but not written. Each reason is only a part of the
    // message, which may name the path as well.
    const std::pair<std::filesystem::path, std::string> folders[] = {
        {save.path() / "file", "is a file, not a folder"},
        {save.path() / "file" / "below", "cannot create the save folder"},
        {locked, "cannot be written: Permission denied"},
    };
    for (const auto& [folder, reason] : folders) {
        if (asRoot && folder == locked) continue;  // root writes anywhere
        RunOptions options;
        options.assets = engine::testing::World::BundledAssets();
        options.saveDir = folder;
        options.frames = 1;
        std::ostringstream out;
        std::string error;
        EXPECT_EQ(RunGame(options, out, error), 5) << folder;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    // Gives the owner full rights again before `save` goes out of scope.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST(GameProgram, WhatTheStoreSaysAtStartReachesTheTrace) {
    engine::testing::TempDir save;
    // A store that cannot be parsed does not stop the game: Play expects exit code 0, and the old
    // content is kept under a new name ending in corrupt-1.
    save.Write("prefs.json", "not a store");
    const std::string trace = Play(save.path(), 1);
    EXPECT_NE(trace.find("prefs.json' is unreadable (not parsable as JSON"), std::string::npos) << trace;
    EXPECT_NE(trace.find("set aside as '" + (save.path() / "prefs.json.corrupt-1").string()), std::string::npos);
}

TEST(GameProgram, TheHeroTestLevelWalksJumpsAndSwimsTheSameEveryRun) {
    engine::testing::TempDir first;
    engine::testing::TempDir second;
    const std::string trace = PlayBundled(first.path(), "HeroTestLevel", "hero_test_script.json", 10.0f);
    EXPECT_TRUE(InOrder(trace, {"scene HeroTestLevel loaded", "Hero walks", "tap Canvas/JumpButton", "Hero jumps",
                                "Hero lands", "Hero swims", "Hero dives under water", "Hero comes up"}));
    EXPECT_EQ(trace.find("warning"), std::string::npos) << trace;
    // The second run has a save folder of its own and must match to the character, times and
    // frames included.
    EXPECT_EQ(trace, PlayBundled(second.path(), "HeroTestLevel", "hero_test_script.json", 10.0f));
}

TEST(GameProgram, TheMovementTestLevelJumpsClimbsSwimsAndMeetsTheWindTheSameEveryRun) {
    engine::testing::TempDir first;
    engine::testing::TempDir second;
    const std::string trace = PlayBundled(first.path(), "MovementTestLevel", "movement_script.json", 14.0f);
    // Jumps are numbered from 0, so 0, 1 and 2 are three jumps, and a further try brings the
    // "exceeded" line instead of "OnMultiJump 3"; the check below makes sure of that for the whole
    // run.
    EXPECT_TRUE(
        InOrder(trace, {"scene MovementTestLevel loaded", "OnMultiJump 0", "OnMultiJump 1", "OnMultiJump 2",
                        "[EPH-MultiJump] MultiJump count exceeded", "key E", "btn_climb_end shown", "Hero swims",
                        "OnUnderWater", "OnAboveWater", "Hero leaves the water", "Hero meets the wind"}));
    EXPECT_EQ(trace.find("OnMultiJump 3"), std::string::npos);
    EXPECT_EQ(trace, PlayBundled(second.path(), "MovementTestLevel", "movement_script.json", 14.0f));
}

TEST(GameProgram, TheSceneScriptsTestLevelSpawnsTapsAndSlowsTheSameEveryRun) {
    engine::testing::TempDir first;
    engine::testing::TempDir second;
    const std::string trace = PlayBundled(first.path(), "SceneScriptsTestLevel", "scene_scripts_script.json", 60.0f);
    // The ring frames the slow motion: it is shown before the time scale drops to 0.05, a
    // twentieth of normal speed, and hidden before the scale is back at 1. The gem is likewise
    // hidden first and must come back.
    EXPECT_TRUE(InOrder(trace, {"scene SceneScriptsTestLevel loaded", "Driver hidden", "Puff(Clone) shown",
                                "Dog(Clone) shown", "log Activate", "pointer 960 540", "log Item", "Gem hidden",
                                "Spark hidden", "Gem shown", "Puff(Clone) gone", "Popup hidden",
                                "tap Canvas/SlowMotionButton", "Ring shown", "time scale 0.05", "Ring hidden",
                                "time scale 1"}));
    EXPECT_EQ(trace.find("warning"), std::string::npos) << trace;
    EXPECT_EQ(trace, PlayBundled(second.path(), "SceneScriptsTestLevel", "scene_scripts_script.json", 60.0f));
}

// The script walks on after the wind for longer than the pool floor is long.
TEST(GameProgram, TheMovementTestLevelKeepsTheHeroOnItsFloorAfterTheScript) {
    engine::testing::TempDir save;
    // The same script as in the movement test above, run for 20 s instead of 14, so the extra 6 s
    // show where the hero ends up after the wind.
    const std::string trace = PlayBundled(save.path(), "MovementTestLevel", "movement_script.json", 20.0f);
    // Landing and stopping name the same x and the same height of -6.0. The third coordinate is
    // left out of the match, so any distance walked along it is accepted.
    EXPECT_TRUE(InOrder(trace, {"Hero meets the wind", "Hero lands at (-0.0, -6.0", "Hero stops at (-0.0, -6.0"}))
        << trace;
}

}  // namespace
}  // namespace app
