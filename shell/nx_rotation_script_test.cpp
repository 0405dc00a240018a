/*
 * Runs three differently configured objects through the same ten physics steps and compares their
 * angles and the log count.
 */
#include "shell/nx_rotation_script.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/testing/world.h"

namespace shell {
namespace {

TEST(NX_RotationScript, TurnsByItsRatesEachPhysicsStepOrStaysStill) {
    engine::testing::World world;
    // Coin has an X rate but only Y switched on, Shared has its rate of 2 replaced by the shared 0
    // in Start, and Idle has no axis on.
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Spin", "objects": [
        {"name": "Coin", "components": [{"type": "NX_RotationScript", "rotationValue_Y": 2, "rotationValue_X": 5,
                                         "rotateY": true}]},
        {"name": "Shared", "components": [{"type": "NX_RotationScript", "rotationValue_Y": 2, "rotateY": true,
                                           "valueGetter": true}]},
        {"name": "Idle", "components": [{"type": "NX_RotationScript", "rotationValue_Y": 2}]}]})"));
    world.StepSeconds(0.2f);  // ten physics steps
    // Ten steps of 2 degrees.
    EXPECT_NEAR(world.Find("Coin")->transform()->localEulerAngles().y, 20.0f, 1e-3f);
    EXPECT_NEAR(world.Find("Coin")->transform()->localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(world.Find("Shared")->transform()->localEulerAngles().y, 0.0f, 1e-3f);
    // Idle alone logs, once per step; Shared has an axis on, so its zero rate stays silent.
    EXPECT_EQ(world.log().Count("All rotations Are False"), 10);
}

}  // namespace
}  // namespace shell
