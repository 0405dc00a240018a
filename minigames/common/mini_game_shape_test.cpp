/*
 * Checks the shared mini-game helpers, partly on bare data and small inline scenes, partly through
 * the treasure hunt as a real game that uses them. The timing tests step the world to just before
 * and just after a limit, so they depend on the half-second count-up and the 0.6 s unload delay.
 */
#include "minigames/common/mini_game_shape.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/stored_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "minigames/common/mini_game_totals.h"
#include "minigames/treasure_hunt/mini_game_controller.h"

namespace minigames {
namespace {

using engine::testing::World;

// A seed whose first roll of 0..99 is `roll`.
int SeedRolling(int roll) {
    // The search has no upper limit, so `roll` must lie in 0..99 or it never returns.
    for (int seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 100) == roll) return seed;
    }
}

// A roll of 45 passes 10 and 30 and stops at 60, index 2. A roll of 10 is reached by a chance of
// exactly 10, and 99 lies above both 10 and 30, so the previous index stays, whether 1 or 0.
TEST(MiniGameShape, TheChanceChoiceTakesTheFirstRowReachingTheRollAndKeepsThePreviousAboveAll) {
    World world;
    const struct {
        std::vector<int> chances;
        int roll;
        int previous;
        int chosen;
    } cases[] = {
        {{10, 30, 60, 100}, 45, 0, 2},
        {{10, 30, 60, 100}, 10, 3, 0},
        {{10, 30}, 99, 1, 1},
        {{10, 30}, 99, 0, 0},
    };
    for (const auto& c : cases) {
        // Seeded again because the search has already used up the roll it was looking for.
        engine::Random::InitState(SeedRolling(c.roll));
        EXPECT_EQ(ChooseByChance(c.chances, c.previous), c.chosen) << "roll " << c.roll;
    }
}

TEST(MiniGameShape, TheProfileBarShowsElementsByCategoryNameAndHidesTheOneAtARowWithoutCategory) {
    World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Gold", "active": false}, {"name": "Life"},
        {"name": "Energy", "active": false}, {"name": "Star"}]})"));
    std::vector<engine::Ref<engine::GameObject>> elements;
    // Gold and Energy start inactive, so the lookup has to include inactive objects.
    for (const char* name : {"Gold", "Life", "Energy", "Star"})
        elements.emplace_back(world.engine().activeScene().FindIncludingInactive(name));
    // Gold and Energy are found by name, while the empty row 1 hides whatever element stands at
    // index 1, here Life.
    ShowProfileElements({"Gold", "", "Energy"}, {"Gold", "Life", "Energy", "Star"}, elements);
    EXPECT_TRUE(elements[0]->activeSelf());
    EXPECT_FALSE(elements[1]->activeSelf()) << "row 1 has no category";
    EXPECT_TRUE(elements[2]->activeSelf());
    EXPECT_TRUE(elements[3]->activeSelf()) << "no row touches it";
}

TEST(MiniGameShape, FirstLaunchStoresEveryTotalWithGoldAt100AndTheTotalsSurviveReopening) {
    World world;
    ASSERT_TRUE(world.LoadScene("TreasureHunt")) << world.log().Dump();
    const auto stored = engine::testing::StoredPrefs(world);
    for (const char* key : {keys::energy, keys::life, keys::money, keys::gem1, keys::gem2, keys::gem3, keys::gem4})
        EXPECT_EQ(stored[key]["value"], 0) << key;
    EXPECT_EQ(stored[keys::gold]["value"], 100);
    // Longer than the half-second count-up, so the label has reached its final value.
    world.StepSeconds(0.6f);
    EXPECT_EQ(world.Find("Canvas/Profile/GoldTotal/Amount")->GetComponent<engine::Text>()->text, "100");

    engine::PlayerPrefs::SetInt(keys::gold, 345);
    // Written out before the restart, so that the reopened game reads 345 and not the first-launch
    // 100.
    engine::PlayerPrefs::Save();
    world.Restart();
    ASSERT_TRUE(world.LoadScene("TreasureHunt"));
    world.StepSeconds(0.6f);
    EXPECT_EQ(TreasureHunt::MiniGameController::ins()->totalGold, 345);
    EXPECT_EQ(world.Find("Canvas/Profile/GoldTotal/Amount")->GetComponent<engine::Text>()->text, "345");
}

TEST(MiniGameShape, TheCountUpShowsTheWayFromThePreviousValueInHalfASecondOfRealTime) {
    World world;
    ASSERT_TRUE(world.LoadScene("TreasureHunt"));
    const auto* label = world.Find("Canvas/Profile/GoldTotal/Amount")->GetComponent<engine::Text>();
    world.StepSeconds(0.25f);
    const int halfway = std::stoi(label->text);
    // Halfway from 0 to 100 is about 50; the wide bounds leave room for frame steps and for the
    // shape of the count.
    EXPECT_GT(halfway, 30);
    EXPECT_LT(halfway, 70);
    world.StepSeconds(0.3f);
    EXPECT_EQ(label->text, "100");
}

TEST(MiniGameShape, UnloadingAGameOverAHostSceneRemovesItAfterPointSixSecondsOfRealTimeAtTimeScaleOne) {
    World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Host", "objects": [{"name": "HostThing"}]})"));
    ASSERT_TRUE(world.engine().LoadSceneNow("TreasureHunt", engine::LoadSceneMode::Additive));
    world.StepFrames(1);
    // With time held still, the unload below can finish only if its wait runs on real time.
    ASSERT_EQ(engine::Time::timeScale, 0.0f) << "the treasure hunt holds time still";
    TreasureHunt::MiniGameController::ins()->UnloadMiniGame();
    // The two steps enclose the delay: the scene is still there at 0.58 s and gone at 0.62 s.
    world.StepSeconds(0.58f);
    EXPECT_NE(engine::SceneManager::GetSceneByName("TreasureHunt"), nullptr);
    world.StepSeconds(0.04f);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("TreasureHunt"), nullptr);
    EXPECT_EQ(world.Find("Controller"), nullptr);
    EXPECT_NE(world.Find("HostThing"), nullptr);
    // The time scale is shared with the host scene, which would stay frozen if the unload left it
    // at 0.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace minigames
