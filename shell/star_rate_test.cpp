/*
 * Loads a hand-made panel of five stars and drives the dialog by calling its methods directly
 * instead of tapping. Results are read back from the scene: which lit images are active, whether
 * the button is interactable, and which addresses the engine was asked to open.
 */
#include "shell/star_rate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"

namespace shell {
namespace {

using nlohmann::json;

// Five stars, each with its lit image as child 0, and the rate button in an open panel.
std::string RateScene() {
    json stars = json::array();
    json refs = json::array();
    for (int i = 0; i < 5; ++i) {
        // The first two stars start lit, so finding none lit after opening proves that the dialog
        // darkened them.
        stars.push_back({{"name", "Star" + std::to_string(i)}, {"children", {{{"name", "Lit"}, {"active", i < 2}}}}});
        refs.push_back({{"ref", "Panel/Star" + std::to_string(i)}});
    }
    stars.push_back({{"name", "Rate"}, {"components", {{{"type", "Button"}}}}});
    json panel{{"name", "Panel"}, {"children", stars}};
    json rate{{"name", "Rater"},
              {"components",
               {{{"type", "StarRate"},
                 {"RatePanel", {{"ref", "Panel"}}},
                 {"RateButton", {{"ref", "Panel/Rate"}}},
                 {"starButtons", refs}}}}};
    // The rater stands beside the panel, not inside it. Hiding the panel therefore leaves it
    // active, and rater() can still find it.
    return json{{"name", "Menu"}, {"objects", {panel, rate}}}.dump();
}

class StarRateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(RateScene()));
        world.StepFrames(1);
    }
    StarRate& rater() { return *world.Find("Rater")->GetComponent<StarRate>(); }
    int Lit() {
        int lit = 0;
        // Find gives null for an inactive image, so each lit star adds 1.
        for (int i = 0; i < 5; ++i) lit += world.Find("Panel/Star" + std::to_string(i) + "/Lit") != nullptr;
        return lit;
    }
    bool CanRate() { return world.Find("Panel/Rate")->GetComponent<engine::Button>()->interactable; }

    engine::testing::World world;
};

TEST_F(StarRateTest, OpensDimWithTheRateButtonOff) {
    EXPECT_EQ(Lit(), 0);
    EXPECT_FALSE(CanRate());
}

TEST_F(StarRateTest, StarsLightUpToTheTappedOneAndFourOrFiveMayRate) {
    const struct {
        int star, lit;
        bool canRate;
    } cases[] = {{2, 3, false}, {4, 5, true}, {0, 1, false}, {3, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        rater().clickStar(c.star);
        EXPECT_EQ(Lit(), c.lit);
        EXPECT_EQ(CanRate(), c.canRate);
    }
}

TEST_F(StarRateTest, TheSpotPastTheLastStarDimsRatingAndAnyFurtherIsIgnored) {
    rater().clickStar(4);
    rater().clickStar(5);
    // Index 5 keeps all five lights and just disables rating, whereas index 9 below changes
    // neither the four lights nor the enabled button.
    EXPECT_EQ(Lit(), 5);
    EXPECT_FALSE(CanRate());
    rater().clickStar(3);
    rater().clickStar(9);
    EXPECT_EQ(Lit(), 4);
    EXPECT_TRUE(CanRate());
    EXPECT_TRUE(world.log().Contains("StarRate: no star 9 among 5"));
}

TEST_F(StarRateTest, RatingOpensTheStorePageAndClosesThePanel) {
    rater().OpenURL();
    EXPECT_EQ(world.Find("Panel"), nullptr);
    ASSERT_EQ(world.engine().openedURLs().size(), 1u);
    EXPECT_EQ(world.engine().openedURLs()[0], "market://details?id=" + engine::Application::identifier());
    rater().OpenRateUsPanel();
    EXPECT_NE(world.Find("Panel"), nullptr);
    rater().closeNamed("Panel");
    EXPECT_EQ(world.Find("Panel"), nullptr);
}

}  // namespace
}  // namespace shell
