/*
 * Steps a small world with one component that logs its late step and its interface pass, then
 * checks the order of the two, the recorded rectangle, and that a disabled component leaves no
 * draw behind.
 */
#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/register_type.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resources.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Draws its texture in a wide box while enabled; notes where the late step and the pass fall.
class Painter : public Behaviour {
public:
    void LateUpdate() override { Debug::Log("late"); }
    void OnGUI() override {
        Debug::Log("gui");
        GUI::DrawTexture(Rect{Vector2(0.0f), Vector2(100.0f, 40.0f)}, Resources::Load<Texture2D>("Badge"));
    }
};
ENGINE_COMPONENT(Painter);

TEST(GUIPass, RunsAfterTheLateStepAndRecordsEachDrawOfThePassFittedToItsBox) {
    testing::TempDir dir;
    dir.Write("resources/Badge.json", R"({"type": "Texture2D", "width": 20, "height": 10})");
    testing::World world(dir.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "P", "components": [{"type": "Painter"}]}]})"));
    // Two frames draw twice, yet one draw is expected below, because each pass starts by clearing
    // the list.
    world.StepFrames(2);
    const auto& draws = GUI::Current().textureDraws();
    ASSERT_EQ(draws.size(), 1u) << "the last pass only";
    EXPECT_EQ(draws[0].texture->name, "Badge");
    // The 20 by 10 image in a 100 by 40 box scales by min(5, 4) = 4 to 80 by 40, leaving 20 of
    // width, half of it on the left.
    EXPECT_EQ(draws[0].rect.position, Vector2(10.0f, 0.0f));
    EXPECT_EQ(draws[0].rect.size, Vector2(80.0f, 40.0f));
    const auto& lines = world.log().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].text, "late");
    EXPECT_EQ(lines.back().text, "gui");
    world.Find("P")->GetComponent<Painter>()->enabled = false;
    world.StepFrames(1);
    EXPECT_TRUE(GUI::Current().textureDraws().empty());
}

}  // namespace
}  // namespace engine
