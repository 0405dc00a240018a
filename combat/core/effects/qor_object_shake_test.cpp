/*
 * Starts shakes on a separate routine host and steps frames until the component is gone. It checks
 * overlapping starts, the number of frames a shake lasts, and a delayed start that wakes after the
 * removal.
 */
#include "combat/core/effects/qor_object_shake.h"

#include <gtest/gtest.h>

#include "combat/core/effects/qor_props_test_scene.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/transform.h"

namespace QORToolkit {
namespace {

using ObjectShakeTest = testing::PropsWorld;

TEST_F(ObjectShakeTest, ObjectShakeDecaysPerFrameKeepsUnitRotationAndRemovesItself) {
    auto* shake = Statue()->AddComponent<QOR_ObjectShake>();
    // Set before the shake starts, because the starting routine records the rotation to restore.
    Statue()->transform()->SetEulerAngles({0, 90, 0});
    QOR_Utilities::mbSurrogate().StartCoroutine(shake->ActivateObjectShake(0.1f, 0.007f, 0.0f));
    // With no delay the routine never waits, so its effect can be checked before any frame is
    // stepped.
    QOR_Utilities::mbSurrogate().StartCoroutine(shake->ActivateObjectShake(0.5f, 0.01f, 0.0f));
    EXPECT_FLOAT_EQ(shake->currentShakeAmount, 0.1f) << "a running shake keeps its amount";
    EXPECT_FLOAT_EQ(shake->shakeDecay, 0.01f) << "and takes the new decay";
    shake->shakeDecay = 0.007f;
    int frames = 0;
    while (Statue()->GetComponent<QOR_ObjectShake>() && frames < 100) {
        world.StepFrames(1);
        ++frames;
        EXPECT_NEAR(glm::length(Statue()->transform()->rotation()), 1.0f, 1e-5f);
    }
    // 0.1 less 14 times 0.007 leaves 0.002, so a 15th frame still shakes; the 16th finds the
    // amount below zero.
    EXPECT_EQ(frames, 16) << "15 shaking frames, then the restore";
    EXPECT_NEAR(Statue()->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ObjectShakeTest, ADelayedObjectShakeOutlivingItsComponentDoesNothing) {
    auto* shake = Statue()->AddComponent<QOR_ObjectShake>();
    QOR_Utilities::mbSurrogate().StartCoroutine(shake->ActivateObjectShake(0.1f, 0.05f, 0.0f));
    // The first shake lasts about two frames, so this one wakes after 1 s to find its component
    // destroyed.
    QOR_Utilities::mbSurrogate().StartCoroutine(shake->ActivateObjectShake(0.2f, 0.05f, 1.0f));
    world.StepSeconds(1.5f);
    EXPECT_EQ(Statue()->GetComponent<QOR_ObjectShake>(), nullptr);
}

}  // namespace
}  // namespace QORToolkit
