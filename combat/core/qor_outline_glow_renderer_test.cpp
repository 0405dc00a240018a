/*
 * Checks the outline by reading its recorded commands, not rendered pixels. Most tests go through
 * Outline, which switches the glow on for Hero, sets a width and steps one frame so that the
 * camera events record a list. The list stays readable in cb after it has been detached. Counts
 * and step widths are then compared with values worked out from the scene's sub-meshes and the
 * chosen width.
 */
#include "combat/core/qor_outline_glow_renderer.h"

#include <gtest/gtest.h>

#include "combat/core/qor_utilities.h"
#include "engine/render/camera.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

using engine::RenderCommandType;

// A hero in front of the main camera: a body of two sub-meshes, a skinned cape, a statue drawn
// within a static batch, and a hidden child; a bare crate with no meshes.
class OutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before the world is created on the same directory, so the scene can resolve the
        // asset. One mesh serves the body, cape, statue and hidden child.
        dir.Write("resources/Body.json", R"({"type": "Mesh", "vertices": [[-0.5, 0, 0], [0.5, 0, 0], [0, 2, 0]],
            "triangles": [0, 1, 2], "subMeshCount": 2})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(R"({"name": "Street", "objects": [
          {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
          {"name": "Hero", "transform": {"position": [0, 0, 10]},
           "components": [{"type": "MeshFilter", "sharedMesh": {"asset": "Body"}}, {"type": "MeshRenderer"}],
           "children": [
             {"name": "Cape", "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "Body"}}]},
             {"name": "Statue", "components": [{"type": "MeshFilter", "sharedMesh": {"asset": "Body"}},
                                               {"type": "MeshRenderer", "isPartOfStaticBatch": true}]},
             {"name": "Hidden", "active": false, "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "Body"}}]}]},
          {"name": "Crate", "transform": {"position": [3, 0, 10]}}
        ]})"))
            << world->log().Dump();
    }

    QOR_OutlineGlowRenderer& Outline(float width, engine::Color color = {1, 0.5f, 0, 1}) {
        QOR_Utilities::ToggleOutlineGlow(world->Find("Hero"), true, color);
        auto* glow = world->Find("Hero")->GetComponent<QOR_OutlineGlowRenderer>();
        // Set before the frame is stepped, because recording reads the width at pre-render.
        glow->outlinePixelWidth = width;
        world->StepFrames(1);
        return *glow;
    }
    // Each flood step sets the axis vector twice, as (w, 0) and then (0, w). Keeping only those
    // with a positive x counts each step once, in recording order.
    static std::vector<float> FloodSteps(const engine::CommandBuffer& buffer) {
        std::vector<float> steps;
        for (const engine::RenderCommand& command : buffer.commands())
            if (command.type == RenderCommandType::SetGlobalVector && command.value.x > 0.0f)
                steps.push_back(command.value.x);
        return steps;
    }

    // Declared before the world, so it is destroyed after it and the asset directory outlasts its
    // user.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
};

TEST_F(OutlineTest, CollectsActiveMeshesSkinnedFirst) {
    auto& glow = Outline(1.0f);
    // Fatal on failure, since the lines below index the list.
    ASSERT_EQ(glow.renderers.size(), 3u) << "the hidden child's renderer is left out";
    // Cape comes ahead of its own parent because skinned renderers are collected in a separate
    // first pass.
    EXPECT_EQ(glow.renderers[0]->gameObject(), world->Find("Hero/Cape"));
    EXPECT_EQ(glow.renderers[1]->gameObject(), world->Find("Hero"));
    // No frame is stepped: adding the component is enough for the search to run and log.
    world->Find("Crate")->AddComponent<QOR_OutlineGlowRenderer>();
    EXPECT_TRUE(world->log().Contains("No Active Meshes Found"));
}

TEST_F(OutlineTest, RecordsTheJumpFloodForTheWidth) {
    struct Case {
        float width;
        std::vector<float> steps;
    };
    // Width 1 gives log2(2) = 1, less one is step 0, and 2^0 + 0.5 = 1.5. Width 3 gives log2(4) =
    // 2, so steps 1 and 0.
    const Case cases[] = {{1, {1.5f}}, {3, {2.5f, 1.5f}}, {8, {8.5f, 4.5f, 2.5f, 1.5f}}};
    for (const Case& c : cases) {
        const engine::CommandBuffer& buffer = *Outline(c.width).cb;
        EXPECT_EQ(FloodSteps(buffer), c.steps) << c.width;
        // One blit seeds the flood and one draws the outline, with two more per step: ten for
        // width 8.
        EXPECT_EQ(buffer.Count(RenderCommandType::Blit), 2 + 2 * static_cast<int>(c.steps.size())) << c.width;
        // Two sub-meshes of the body, two of the cape, one of the batched statue, in each of two passes.
        EXPECT_EQ(buffer.Count(RenderCommandType::DrawRenderer), 10);
        EXPECT_EQ(buffer.heldTemporaryTargets(), 0) << "all three released";
        EXPECT_EQ(buffer.commands().back().type, RenderCommandType::ReleaseTemporaryRT);
    }
    EXPECT_EQ(world->Find("Hero")->GetComponent<QOR_OutlineGlowRenderer>()->cb->name, "QOR_OutlineGlowRenderer: Hero");
}

TEST_F(OutlineTest, ColourIsLinearAndThinWidthsFade) {
    const engine::CommandBuffer& buffer = *Outline(0.5f, {1, 0.5f, 0, 0.5f}).cb;
    engine::Vector4 color{0.0f};
    float width = 0.0f;
    for (const engine::RenderCommand& command : buffer.commands()) {
        if (command.type == RenderCommandType::SetGlobalColor) color = command.value;
        // The outline width is the only float the recording sets, so the last value seen is that
        // width.
        if (command.type == RenderCommandType::SetGlobalFloat) width = command.value.x;
    }
    EXPECT_NEAR(color.x, 1.0f, 1e-5f);
    EXPECT_NEAR(color.y, 0.2140f, 1e-3f) << "0.5 in gamma space";
    // Alpha 0.5 times width 0.5; the width itself is sent as 1.
    EXPECT_NEAR(color.w, 0.25f, 1e-6f);
    EXPECT_EQ(width, 1.0f);
}

TEST_F(OutlineTest, NothingIsDrawnWhenInvisibleThinOrOutOfView) {
    // The list exists but is empty, as recording creates it before rejecting the width.
    EXPECT_EQ(Outline(0.0f).cb->commands().size(), 0u) << "width 0";
    EXPECT_EQ(Outline(2.0f, {1, 1, 1, 0}).cb->commands().size(), 0u) << "alpha 0";
    world->Find("Hero")->transform()->SetPosition({0, 0, -10});
    // Width and the default colour are both drawable again, leaving the position behind the camera
    // as the only reason for an empty list.
    auto& glow = Outline(2.0f);
    glow.cb->Clear();
    world->StepFrames(1);
    EXPECT_EQ(glow.cb->commands().size(), 0u) << "behind the camera: not recorded";
}

TEST_F(OutlineTest, TheListMovesFromCameraToCameraWithinAFrame) {
    // Near the origin, the second camera has Hero in view ahead of it, so both cameras qualify for
    // the list.
    world->Find("Crate")->transform()->SetPosition({1, 1, 0});
    world->Find("Crate")->AddComponent<engine::Camera>();
    auto& glow = Outline(1.0f);
    std::vector<std::pair<int, int>> carried;
    engine::Camera* main = world->Find("Camera")->GetComponent<engine::Camera>();
    engine::Camera* second = world->Find("Crate")->GetComponent<engine::Camera>();
    // Subscribed after the glow's own handler, so the counts show where the list sits once the
    // glow has reacted to each camera.
    engine::Camera::onPreRender().Subscribe(
        [&](engine::Camera&) { carried.emplace_back(main->commandBufferCount(), second->commandBufferCount()); });
    world->StepFrames(1);
    ASSERT_EQ(carried.size(), 2u);
    EXPECT_EQ(carried[0], std::make_pair(1, 0));
    // The main camera has already given the list up when the second one receives it.
    EXPECT_EQ(carried[1], std::make_pair(0, 1));
    EXPECT_EQ(main->commandBufferCount() + second->commandBufferCount(), 0) << "detached after rendering";
    glow.enabled = false;
    carried.clear();
    world->StepFrames(1);
    // Two entries show that both cameras still rendered, now without the list, since disabling
    // removed the glow's handlers.
    EXPECT_EQ(carried, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
}

}  // namespace
}  // namespace QORToolkit
