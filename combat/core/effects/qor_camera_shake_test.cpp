/*
 * Checks that a shake in progress refuses a second request, and that the camera returns to its
 * place and accepts requests again once the first has run out.
 */
#include "combat/core/effects/qor_camera_shake.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

constexpr const char* kScene = R"({"name": "View", "objects": [
  {"name": "Eye", "transform": {"position": [0, 5, -10]}, "components": [{"type": "Camera"}]}
]})";

class CameraShakeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }
    engine::testing::World world;
};

TEST_F(CameraShakeTest, ASecondCameraShakeWaitsForTheFirstToEnd) {
    auto* shake = world.Find("Eye")->AddComponent<QOR_CameraShake>();
    const engine::Vector3 start = world.Find("Eye")->transform()->position();
    // The component is added to an active object, which this call requires before it starts
    // anything.
    shake->ActivateCameraShake(1.0f, 0.5f, 2.0f);
    world.StepSeconds(0.5f);
    shake->ActivateCameraShake(5.0f, 3.0f, 2.0f);
    EXPECT_EQ(shake->shakeAmount.x, 0.5f) << "ignored while the first shakes";
    EXPECT_NE(world.Find("Eye")->transform()->position(), start);
    // The total is now 1.05 s, just past the first shake's 1 s. Had the second request been taken,
    // its 5 s would still be running.
    world.StepSeconds(0.55f);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_LT(glm::length(world.Find("Eye")->transform()->position() - start), 1e-4f) << "the offset is taken back";
    shake->ActivateCameraShake(5.0f, 3.0f, 2.0f);
    EXPECT_TRUE(shake->isShaking);
}

}  // namespace
}  // namespace QORToolkit
