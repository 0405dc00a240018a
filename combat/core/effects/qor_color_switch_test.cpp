/*
 * Checks which renderers a colour switch collects and tints, that a second request does not
 * interrupt the first, and that both running out and deactivation clear the tint.
 */
#include "combat/core/effects/qor_color_switch.h"

#include <gtest/gtest.h>

#include "combat/core/effects/qor_props_test_scene.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace QORToolkit {
namespace {

using ColorSwitchTest = testing::PropsWorld;

TEST_F(ColorSwitchTest, ColourSwitchTintsDirectChildrenForItsDurationThenClears) {
    auto* tint = Statue()->AddComponent<QOR_ColorSwitch>();
    ASSERT_EQ(tint->entityRenderers.size(), 2u) << "its own renderer as a root, and the arm's";
    // With no delay this paints red within the call, before the next request overwrites the stored
    // colour with green.
    tint->ActivateColorSwitch({1, 0, 0, 1}, 0.1f, 0.0f, false);
    tint->ActivateColorSwitch({0, 1, 0, 1}, 0.1f, 0.0f, false);
    world.StepFrames(1);
    engine::MaterialPropertyBlock block;
    world.Find("Statue/Arm")->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), (engine::Color{1, 0, 0, 1})) << "the second request started nothing";
    // The hand hangs from the arm, so it is not a direct child of the statue.
    EXPECT_FALSE(world.Find("Statue/Arm/Hand")->GetComponent<engine::MeshRenderer>()->HasPropertyBlock());
    world.StepSeconds(0.12f);
    EXPECT_FALSE(world.Find("Statue/Arm")->GetComponent<engine::MeshRenderer>()->HasPropertyBlock());
    EXPECT_FALSE(tint->colorSwitchInProgress);

    tint->ActivateColorSwitch({0, 0, 1, 1}, 5.0f, 0.0f, false);
    engine::GameObject* statue = Statue();
    // Deactivating cuts the 5 s switch short. Reactivating alone must not bring the tint back or
    // leave the component refusing requests.
    statue->SetActive(false);
    statue->SetActive(true);
    EXPECT_FALSE(statue->GetComponent<engine::MeshRenderer>()->HasPropertyBlock()) << "a cut-short switch clears";
    EXPECT_FALSE(tint->colorSwitchInProgress) << "and later requests start again";
    EXPECT_TRUE(world.Find("Bare")->AddComponent<QOR_ColorSwitch>()->entityRenderers.empty());
}

}  // namespace
}  // namespace QORToolkit
