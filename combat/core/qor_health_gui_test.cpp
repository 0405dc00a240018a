/*
 * Checks what a player sees of an entity: health bars, effect log, floating texts and the damage
 * flash. Each test gets a new world with one hero wired to the canvas objects, acts through the
 * state manager or its entity facade, then steps the clock and reads the UI components. The exact
 * times matter, since most checks sit just before or after a delay or duration ends.
 */
#include "combat/core/qor_health_gui.h"

#include <gtest/gtest.h>

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/fields_json.h"
#include "engine/testing/world.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace QORToolkit {
namespace {

// The hero's health is not set here, so the 500 expected below is the state manager's own starting
// value.
constexpr const char* kScene = R"({"name": "Arena", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [{"type": "Slider"}]},
    {"name": "Trail", "components": [{"type": "Slider"}]},
    {"name": "Log", "components": [{"type": "Text"}]},
    {"name": "Flash", "components": [{"type": "RawImage"}]}]},
  {"name": "Hero", "components": [{"type": "QOR_StateManager",
    "HealthGUIList": [{"healthSlider": {"refVal": {"ref": "Canvas/Bar"}},
                       "healthOverTimeSlider": {"refVal": {"ref": "Canvas/Trail"}}}],
    "effectLogGUIText": {"refName": "Log"}, "effectLogUseDuration": true,
    "showGUIImageOnHealthReduction": true, "imageOnHealthReduction": {"refName": "Flash"},
    "effectGraphicTextGUI": {"refVal": {"template": "FloatingText"}}}]}
]})";

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template is written before the world is built on this folder, so it is there when
        // the scene that names it loads.
        dir.Write("templates/FloatingText.json", R"({"name": "FloatingText",
            "components": [{"type": "RectTransform"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
        world = std::make_unique<engine::testing::World>(dir.path());
        // A failed load ends the set-up here, before the hero look-up would follow a null pointer.
        ASSERT_TRUE(world->LoadSceneJson(kScene)) << world->log().Dump();
        hero = world->Find("Hero")->GetComponent<QOR_StateManager>();
        entity = hero->meEntity();
    }
    float Value(const char* path) { return world->Find(path)->GetComponent<engine::Slider>()->value(); }
    int ShownTexts() const {
        int shown = 0;
        for (const auto& text : hero->EffectTextOnScreenPool) shown += text->activeInHierarchy() ? 1 : 0;
        return shown;
    }

    // Members are destroyed in reverse order, so the world goes before the folder it was built on.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    QOR_StateManager* hero = nullptr;
    EntityPtr entity;
};

TEST_F(DisplayTest, TrailingBarHoldsThenSlidesDownToHealth) {
    // The delay is first measured from time 0, so the trail is not written during the first 0.7 s;
    // one second is enough to pass it.
    world->StepSeconds(1.0f);
    EXPECT_EQ(Value("Canvas/Bar"), 500.0f);
    EXPECT_EQ(Value("Canvas/Trail"), 500.0f) << "a shown trailing bar jumps to health";
    hero->currentHealth(300.0f);
    world->StepFrames(1);
    EXPECT_EQ(Value("Canvas/Bar"), 300.0f) << "the main bar follows at once";
    world->StepSeconds(0.65f);
    EXPECT_EQ(Value("Canvas/Trail"), 500.0f) << "held for the delay";
    // About 0.85 s after the drop, the trail has slid for 0.15 s. Losing its own value at a rate
    // of 2 per second, it stands near 370, between the two limits checked.
    world->StepSeconds(0.2f);
    const float sliding = Value("Canvas/Trail");
    EXPECT_LT(sliding, 500.0f);
    EXPECT_GT(sliding, 300.0f);
    // Falling from 500 to 300 takes about 0.26 s of sliding, so by now the trail has met health
    // and is held there.
    world->StepSeconds(1.0f);
    EXPECT_EQ(Value("Canvas/Trail"), 300.0f) << "never below health";
}

TEST_F(DisplayTest, EffectLogKeepsItsNewestLinesAndHidesAfterItsDuration) {
    // Six lines go in and five remain: the oldest is dropped.
    for (int line = 1; line <= 6; ++line) entity->AddToEffectLog("line " + std::to_string(line));
    auto* log = world->Find("Canvas/Log")->GetComponent<engine::Text>();
    EXPECT_EQ(log->text, "line 2\nline 3\nline 4\nline 5\nline 6\n");
    EXPECT_TRUE(log->enabled);
    world->StepSeconds(3.0f);
    entity->AddToEffectLog("line 7");
    world->StepSeconds(2.0f);
    EXPECT_TRUE(log->enabled) << "a newer line keeps it visible for its own duration";
    world->StepSeconds(2.5f);
    EXPECT_FALSE(log->enabled);
}

TEST_F(DisplayTest, FloatingTextsComeFromAPoolThatGrowsWhenEmpty) {
    ASSERT_EQ(hero->EffectTextOnScreenPool.size(), 5u);
    // Five requests use up the pool. The sixth finds none free and shows nothing, but the pool
    // grows by two for later requests.
    for (int i = 0; i < 6; ++i) entity->DisplayTextGraphic("12", 1.0f, engine::Color(1, 0, 0, 0.2f), nullptr);
    EXPECT_EQ(ShownTexts(), 5) << "the sixth request shows nothing";
    EXPECT_EQ(hero->EffectTextOnScreenPool.size(), 7u);
    world->StepSeconds(1.2f);
    EXPECT_EQ(ShownTexts(), 0) << "parked again after the duration";
}

TEST_F(DisplayTest, WholeNumbersScaleTheirText) {
    const std::pair<const char*, float> cases[] = {{"150", 3.0f}, {"40", 1.0f}, {"7", 0.6f}, {"Stun", 1.0f}};
    for (const auto& [text, scale] : cases) {
        // Waiting 1.2 s parks the previous text, shown for 1 s, so the loop below finds only the
        // current one active.
        world->StepSeconds(1.2f);
        entity->DisplayTextGraphic(text, 1.0f, engine::Color(1), nullptr);
        for (const auto& pooled : hero->EffectTextOnScreenPool)
            if (pooled->activeInHierarchy()) {
                // Of the numbers, 7 shrinks to 0.6, 40 stays at 1 and 150 grows to 3; a word keeps
                // scale 1.
                EXPECT_FLOAT_EQ(pooled->transform()->localScale.x, scale) << text;
                EXPECT_EQ(pooled->GetComponentInChildren<engine::Text>()->text, text);
                EXPECT_EQ(pooled->GetComponentInChildren<engine::Text>()->color.a, 1.0f);
            }
    }
}

TEST_F(DisplayTest, HealthLossFlashesTheImage) {
    auto* flash = world->Find("Canvas/Flash")->GetComponent<engine::RawImage>();
    // Switched off first, so that the image being enabled later can only come from the health
    // loss.
    flash->enabled = false;
    hero->AdjustHealth(10.0f);
    EXPECT_FALSE(flash->enabled) << "healing shows nothing";
    hero->AdjustHealth(-10.0f);
    EXPECT_TRUE(flash->enabled);
    EXPECT_EQ(flash->fadeAlpha(), 1.0f);
    // The fade has run out after 1.1 s; the check reads the alpha, not whether the image is still
    // enabled.
    world->StepSeconds(1.1f);
    EXPECT_EQ(flash->fadeAlpha(), 0.0f);
}

}  // namespace
}  // namespace QORToolkit
