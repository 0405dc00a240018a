/*
 * Flies the camera in a one-object scene with simulated keys and compares the distance covered
 * with the expected speed. The cases share one world, so each releases its input before the next
 * begins.
 */
#include "combat/controller/fly_cam.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

TEST(FlyCam, ShiftWinsOverControlAndSpaceClimbs) {
    engine::testing::World world;
    ASSERT_EQ(world
                  .LoadSceneJson(R"({"name": "Fly", "objects": [
        {"name": "Eye", "components": [{"type": "FlyCam"}]}]})")
                  .error(),
              "");
    engine::Transform* eye = world.Find("Eye")->transform();
    // The first frame runs Start, which locks the cursor.
    world.StepFrames(1);
    EXPECT_EQ(TouchInput::Current().cursorLockState, platform::CursorLockMode::Locked);
    struct Case {
        std::vector<KeyCode> held;
        float speed;
    };
    const Case cases[] = {{{}, 10.0f},
                          {{KeyCode::LeftControl}, 2.5f},
                          {{KeyCode::RightShift}, 30.0f},
                          {{KeyCode::LeftShift, KeyCode::LeftControl}, 30.0f}};
    for (const Case& c : cases) {
        for (KeyCode key : c.held) TouchInput::PressKey(key);
        TouchInput::SetAxis("Vertical", 1.0f);
        world.StepFrames(1);
        // Speed is taken from the z travelled in a single 1/60 s frame, with the camera unturned
        // and so facing along z.
        const float before = eye->position().z;
        world.StepFrames(1);
        // The expected speed is scaled by the axis value read back.
        EXPECT_NEAR((eye->position().z - before) / (1.0f / 60.0f), c.speed * TouchInput::GetAxis("Vertical"), 1e-2f)
            << c.speed;
        for (KeyCode key : c.held) TouchInput::ReleaseKey(key);
        TouchInput::SetAxisZero("Vertical");
        world.StepFrames(1);
    }
    const float height = eye->position().y;
    TouchInput::PressKey(KeyCode::Space);
    world.StepSeconds(1.0f);
    // Climbing at 4 units per second for one second gives 4.
    EXPECT_NEAR(eye->position().y - height, 4.0f, 0.1f);
}

}  // namespace
}  // namespace QORToolkit
