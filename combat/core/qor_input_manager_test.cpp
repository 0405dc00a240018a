/*
 * Drives the touch layer directly and checks that the toolkit's static queries report the same
 * state. The order is fixed: set the input, step one world frame, then query, because the down and
 * up edges belong to a single frame.
 */
#include "combat/core/qor_input_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

TEST(InputManager, ForwardsKeysButtonsAndAxesWithTheirEdges) {
    engine::testing::World world;
    TouchInput::PressKey(KeyCode::Return);
    TouchInput::PressButton("Fire");
    TouchInput::SetAxis("Mouse ScrollWheel", 0.5f);
    world.StepFrames(1);
    EXPECT_TRUE(QOR_InputManager::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(QOR_InputManager::GetKey(KeyCode::Return));
    EXPECT_TRUE(QOR_InputManager::GetButtonDown("Fire"));
    EXPECT_TRUE(QOR_InputManager::AnyKey());
    EXPECT_EQ(QOR_InputManager::GetXAxis("Mouse ScrollWheel"), QOR_InputManager::GetYAxis("Mouse ScrollWheel"));
    EXPECT_EQ(QOR_InputManager::GetYAxis("Mouse ScrollWheel"), TouchInput::GetAxis("Mouse ScrollWheel"));

    // A second frame with nothing released tells the two kinds of query apart: the held state
    // outlives the edge.
    world.StepFrames(1);
    EXPECT_FALSE(QOR_InputManager::GetKeyDown(KeyCode::Return)) << "down only in the first frame";
    EXPECT_TRUE(QOR_InputManager::GetKey(KeyCode::Return));
    EXPECT_TRUE(QOR_InputManager::GetButton("Fire"));
    TouchInput::ReleaseKey(KeyCode::Return);
    TouchInput::ReleaseButton("Fire");
    world.StepFrames(1);
    EXPECT_TRUE(QOR_InputManager::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(QOR_InputManager::GetButtonUp("Fire"));
    EXPECT_FALSE(QOR_InputManager::GetKey(KeyCode::Return));

    TouchInput::PointerDown(engine::Vector2(30, 40));
    world.StepFrames(1);
    // Compared with the layer's own reading, not with 30 and 40, so no coordinate mapping is
    // assumed.
    EXPECT_EQ(QOR_InputManager::GetMousePosition(), TouchInput::mousePosition());
    EXPECT_TRUE(QOR_InputManager::IsKeySupported(KeyCode::Return));
    // The support queries ignore their argument.
    EXPECT_TRUE(QOR_InputManager::IsButtonSupported("NoSuchControl"));
}

}  // namespace
}  // namespace QORToolkit
