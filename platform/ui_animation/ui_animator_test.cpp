/*
 * Plays outros in a test world loaded from one JSON scene and counts the notices they send. One
 * test restarts an outro midway, lets it end and then shows the object again; the other hides the
 * object before the end.
 */
#include "platform/ui_animation/ui_animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "engine/ui/canvas_group.h"

namespace platform {
namespace {

// Banner's notice is wired in the scene data to PlayOutro on Done, whose duration of 0 lets its
// own outro end without a wait.
constexpr const char* kBanner = R"({"objects": [
    {"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Banner", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": "UIAnimator", "outroDuration": 0.5, "outroScale": 0.5,
             "onOutroComplete": [{"target": {"ref": "Canvas/Done"}, "component": "UIAnimator", "method": "PlayOutro"}]}]},
        {"name": "Done", "components": [{"type": "RectTransform"}, {"type": "UIAnimator", "outroDuration": 0}]}]}]})";

TEST(UIAnimation, TheOutroFadesAndShrinksThenNotifiesOnce) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kBanner)) << world.log().Dump();
    engine::GameObject& banner = *world.Find("Canvas/Banner");
    UIAnimator& animator = *banner.GetComponent<UIAnimator>();
    int notices = 0;
    // This listener is added in code, beside the call wired in the scene.
    animator.onOutroComplete.AddListener([&] { ++notices; });

    animator.PlayOutro();
    world.StepSeconds(0.25f);
    EXPECT_TRUE(animator.isPlaying());
    animator.PlayOutro();  // a second start runs from the beginning, with one notice at its end
    // Half a second has passed since the first start, when that run would have ended; the
    // restarted one is only half way.
    world.StepSeconds(0.25f);
    EXPECT_EQ(notices, 0);
    EXPECT_GT(banner.GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    // The second run has now had 0.55 seconds, just past its duration of 0.5.
    world.StepSeconds(0.3f);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(banner.GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    // The object's own scale of 1 times the `outroScale` of 0.5.
    EXPECT_FLOAT_EQ(banner.transform()->localScale.x, 0.5f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(world.Find("Canvas/Done")->GetComponent<UIAnimator>()->isPlaying()) << "the wired call ran";

    // Enabling again calls OnEnable, which shows progress 0 from the stored scale and alpha.
    banner.SetActive(false);
    banner.SetActive(true);
    EXPECT_EQ(banner.GetComponent<engine::CanvasGroup>()->alpha, 1.0f) << "shown again as it was";
    EXPECT_FLOAT_EQ(banner.transform()->localScale.x, 1.0f);
}

TEST(UIAnimation, AnOutroCutShortByHidingNeverNotifies) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kBanner));
    engine::GameObject& banner = *world.Find("Canvas/Banner");
    int notices = 0;
    banner.GetComponent<UIAnimator>()->onOutroComplete.AddListener([&] { ++notices; });
    banner.GetComponent<UIAnimator>()->PlayOutro();
    // Hidden at 0.2 of 0.5 seconds; the second stepped afterwards goes well past the time the
    // notice would have come.
    world.StepSeconds(0.2f);
    banner.SetActive(false);
    world.StepSeconds(1.0f);
    EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace platform
