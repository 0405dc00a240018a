/*
 * Loads a small scene with a camera and an 800 by 600 crosshair holding two marks, then checks the
 * events, the placing and the resizing. SetUp steps one frame before Init, so that the components
 * have started, and counts two of the events for the tests to read.
 */
#include "movement/tq_screen_crosshair.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games {
namespace {

using engine::Vector2;
using engine::Vector3;

class CrosshairTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 60}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}]},
            {"name": "Crosshair", "components": [{"type": "RectTransform", "sizeDelta": [800, 600]},
                {"type": "tqScreenCrosshair", "aimCenter": {"ref": "Crosshair/Center"}, "aimTarget": {"ref": "Crosshair/Target"}}],
             "children": [{"name": "Center", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}]},
                          {"name": "Target", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}]}]}]})"))
            << world.log().Dump();
        world.StepFrames(1);
        // No controller is given, so in these tests only the mouse axes can count as movement.
        c().Init(nullptr);
        c().onEnableAim.AddListener([this] { ++enables; });
        c().onCheckInvalidAim.AddListener([this] { ++invalids; });
    }
    tqScreenCrosshair& c() { return *world.Find("Crosshair")->GetComponent<tqScreenCrosshair>(); }
    engine::RectTransform& mark(const char* name) {
        return *world.Find(std::string("Crosshair/") + name)->GetComponent<engine::RectTransform>();
    }
    // Turns a viewport position into a world point 10 units from the camera, the reverse of what
    // the crosshair does, so expected anchors can be worked out from the viewport alone.
    Vector3 AtViewport(float x, float y) {
        return world.Find("Camera")->GetComponent<engine::Camera>()->ViewportToWorldPoint(Vector3(x, y, 10.0f));
    }

    engine::testing::World world;
    int enables = 0;
    int invalids = 0;
};

TEST_F(CrosshairTest, EventsComeOnChangesOnly) {
    c().SetActiveAim(true);
    c().SetActiveAim(true);
    EXPECT_EQ(enables, 1);
    // Validity starts true, so the first false is a change and the second is not.
    c().SetAimToCenter(false);
    c().SetAimToCenter(false);
    EXPECT_EQ(invalids, 1);
}

TEST_F(CrosshairTest, AWorldPointAnchorsTheTargetMarkByItsViewportPosition) {
    c().SetAimToWordPosition(AtViewport(0.75f, 0.5f), true);
    EXPECT_NEAR(mark("Target").anchoredPosition.x, 200.0f, 0.5f);
    EXPECT_NEAR(mark("Target").anchoredPosition.y, 0.0f, 0.5f);
    // The centre mark stays put because aimCenterToTarget is false by default.
    EXPECT_EQ(mark("Center").anchoredPosition, Vector2(0.0f));
}

TEST_F(CrosshairTest, TheMarksGrowTowardTwiceTheirSizeWhileTheCameraTurnsEitherWay) {
    for (const float turn : {0.0f, -1.0f, 1.0f}) {
        SCOPED_TRACE(turn);
        // Put back to its original size, as the pass before may have left it larger.
        mark("Target").sizeDelta = Vector2(50.0f);
        platform::TouchInput::SetAxis("Mouse X", turn);
        world.StepFrames(1);
        c().SetAimToWordPosition(AtViewport(0.5f, 0.5f), true);
        // The axis is static input state, so a value left set would carry over into later passes
        // and tests.
        platform::TouchInput::SetAxis("Mouse X", 0.0f);
        world.StepFrames(1);
        // The goal is 100, the rate 2 and the frame 1/60 second, so one call adds 2/60 of the
        // missing 50: about 51.67.
        const float grown = 50.0f + 50.0f * 2.0f / 60.0f;
        EXPECT_NEAR(mark("Target").sizeDelta.x, turn == 0.0f ? 50.0f : grown, 0.01f);
    }
}

}  // namespace
}  // namespace com::quillon::games
