/*
 * Checks the input queries, the key names and the on-screen button and stick by playing short
 * scripts: make a World, press or move something through the static calls, step frames, then read
 * the queries. The step matters because presses and finger moves wait for the next frame to begin,
 * while a raw axis value or the free finger id can be read without one. The control tests load a
 * small scene and press with fingers, so they also cover the way through the event system. The
 * smoothing figures rest on a frame of 1/60 second.
 */
#include "platform/touch_input/touch_input.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "platform/touch_input/touch_button.h"

namespace platform {
namespace {

using engine::Vector2;

// One frame's three answers for a button or key, kept together so that a check cannot miss a stray
// edge: {true, true, false} is the frame it goes down, {false, false, true} the frame it lets go.
// Expected values stand in extra parentheses because the commas inside their braces would
// otherwise split the arguments of the EXPECT_EQ macro.
struct Edges {
    bool down, held, up;
    friend bool operator==(const Edges&, const Edges&) = default;
};

Edges ButtonEdges(const std::string& name) {
    return {TouchInput::GetButtonDown(name), TouchInput::GetButton(name), TouchInput::GetButtonUp(name)};
}

Edges KeyEdges(KeyCode key) {
    return {TouchInput::GetKeyDown(key), TouchInput::GetKey(key), TouchInput::GetKeyUp(key)};
}

TEST(TouchInput, DownAndUpEdgesLastExactlyOneFrame) {
    engine::testing::World world;
    TouchInput::PressButton("Fire");
    TouchInput::PressKey(KeyCode::Return);
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{true, true, false}));
    EXPECT_EQ(KeyEdges(KeyCode::Return), (Edges{true, true, false}));
    EXPECT_TRUE(TouchInput::anyKey());
    EXPECT_TRUE(TouchInput::anyKeyDown());
    // Nothing is pressed or released before this step, so the down edge has to clear by itself
    // while the hold goes on.
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, true, false}));
    EXPECT_EQ(KeyEdges(KeyCode::Return), (Edges{false, true, false}));
    EXPECT_FALSE(TouchInput::anyKeyDown());

    TouchInput::ReleaseButton("Fire");
    TouchInput::ReleaseKey(KeyCode::Return);
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, false, true}));
    EXPECT_EQ(KeyEdges(KeyCode::Return), (Edges{false, false, true}));
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, false, false}));
    EXPECT_FALSE(TouchInput::anyKey());
    // A name that was never pressed reads as released, with no edges.
    EXPECT_EQ(ButtonEdges("Unknown"), (Edges{false, false, false}));
}

TEST(TouchInput, AButtonHeldByTwoSourcesStaysHeldUntilBothLetGo) {
    engine::testing::World world;
    TouchInput::PressButton("Jump");
    TouchInput::PressButton("Jump");
    // Two holds less one leaves one, all before the frame begins, so that frame sees a press and
    // no up edge.
    TouchInput::ReleaseButton("Jump");
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Jump"), (Edges{true, true, false}));
    TouchInput::ReleaseButton("Jump");
    TouchInput::ReleaseButton("Jump");  // one release too many is ignored
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Jump"), (Edges{false, false, true}));
}

TEST(KeyCode, UsesTheEngineNumberingAndNames) {
    const std::pair<KeyCode, int> numbers[] = {
        {KeyCode::Return, 13}, {KeyCode::Escape, 27},     {KeyCode::Space, 32},   {KeyCode::Alpha0, 48},
        {KeyCode::Alpha9, 57}, {KeyCode::A, 97},          {KeyCode::Z, 122},      {KeyCode::End, 279},
        {KeyCode::F15, 296},   {KeyCode::LeftShift, 304}, {KeyCode::Mouse0, 323}, {KeyCode::Mouse1, 324}};
    for (const auto& [key, number] : numbers) {
        EXPECT_EQ(static_cast<int>(key), number);
        // The round trip catches a listed key whose name parses to some other key or to none.
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha1), "Alpha1");
    EXPECT_EQ(KeyCodeName(KeyCode::Q), "Q");
    EXPECT_EQ(KeyCodeFromName("F1"), KeyCode::F1);
    // Names must match exactly: a misspelling, a lower-case letter, a zero-padded number and
    // numbers outside a family's range all give no key.
    for (const char* bad : {"Retrun", "F0", "F16", "Alpha10", "Mouse7", "q", "F01", ""})
        EXPECT_FALSE(KeyCodeFromName(bad)) << bad;
}

TEST(TouchInput, SmoothedAxesFollowTheRawValue) {
    engine::testing::World world;
    TouchInput::SetAxis("Horizontal", 1.0f);
    TouchInput::SetAxis("Mouse X", 0.5f);
    // The raw value is readable at once, before any frame has run; only the smoothed one needs
    // time.
    EXPECT_EQ(TouchInput::GetAxisRaw("Horizontal"), 1.0f);
    // At 3 units a second a frame of 1/60 second moves the axis 0.05, so ten frames bring it to
    // 0.5 and ten more to 1. The second check allows no tolerance, so the smoothing must land on
    // its target and not stop just beside it.
    world.StepFrames(10);
    EXPECT_NEAR(TouchInput::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0.5f);
    world.StepFrames(10);
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 1.0f);

    TouchInput::SetAxis("Horizontal", -1.0f);  // a reversal starts from the centre
    // The smoothed value drops from 1 to 0 and then takes one step of 0.05 toward -1. Without the
    // drop it would read 0.95 here.
    world.StepFrames(1);
    EXPECT_NEAR(TouchInput::GetAxis("Horizontal"), -0.05f, 1e-4f);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

// A raw value that is not finite reads 0, with one warning until a finite value comes.
TEST(TouchInput, NonFiniteAxesReadZero) {
    engine::testing::World world;
    TouchInput::SetAxis("Horizontal", 0.5f);
    // Ten frames are enough to reach 0.5, so the axis has settled there and the 0 expected later
    // shows that it came back down.
    world.StepFrames(20);
    // Both axes get their bad value five times over, yet two warnings are expected below, one for
    // each axis. The rounds add up to 20 frames, twice what the fall from 0.5 to 0 takes.
    for (int frame = 0; frame < 5; ++frame) {
        TouchInput::SetAxis("Horizontal", std::nanf(""));
        TouchInput::SetAxis("Vertical", -std::numeric_limits<float>::infinity());
        world.StepFrames(4);
    }
    EXPECT_EQ(TouchInput::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f) << "smoothed to rest, not toward -1";
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(world.log().CountOf(engine::LogType::Warning), 2) << world.log().Dump();
    EXPECT_TRUE(world.log().Contains("TouchInput: axis 'Horizontal' was set to nan, which is not finite; it reads 0"));
}

TEST(TouchInput, FingersReportPhasesDeltasAndTheMouse) {
    engine::testing::World world;
    TouchInput::PointerDown({100.0f, 200.0f});
    world.StepFrames(1);
    ASSERT_EQ(TouchInput::touchCount(), 1);
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(TouchInput::GetMouseButtonDown(0));
    EXPECT_TRUE(TouchInput::GetKey(KeyCode::Mouse0));
    EXPECT_EQ(TouchInput::mousePosition(), engine::Vector3(100.0f, 200.0f, 0.0f));

    // Finger 0 is down, so the free id is 1. Its press and the move of finger 0 fall in the same
    // frame: one finger begins while the other reports (110 - 100, 190 - 200) = (10, -10).
    TouchInput::TouchDown(TouchInput::FreeFinger(), {500.0f, 500.0f});
    TouchInput::PointerMove({110.0f, 190.0f});
    world.StepFrames(1);
    ASSERT_EQ(TouchInput::touchCount(), 2);
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(TouchInput::GetTouch(0).deltaPosition, Vector2(10.0f, -10.0f));
    EXPECT_EQ(TouchInput::GetTouch(1).fingerId, 1);
    EXPECT_EQ(TouchInput::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(TouchInput::GetMouseButtonDown(0));
    EXPECT_TRUE(TouchInput::GetMouseButton(0));

    // A lifted finger stays in the list for the frame of its lift, so the count is still 2 and
    // falls to 1 a frame later. Code that wants only the fingers still down must look at the
    // phase, not just the count.
    TouchInput::PointerUp();
    world.StepFrames(1);
    EXPECT_EQ(TouchInput::touchCount(), 2);
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(TouchInput::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(TouchInput::GetMouseButtonUp(0));
    world.StepFrames(1);
    EXPECT_EQ(TouchInput::touchCount(), 1);
    EXPECT_EQ(TouchInput::FreeFinger(), 0);
}

// One control that drives a button, a key and an axis together, so a single touch can be checked
// on all three. It sets no position of its own; the tests touch it at 960, 540 and close by, which
// must stay inside its 120 by 120 rect if the scene or the screen size changes.
constexpr const char* kFireButtonScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Fire", "components": [
            {"type": "RectTransform", "sizeDelta": [120, 120]},
            {"type": "Image"},
            {"type": "TouchButton", "buttonName": "Fire", "key": "Space", "axisName": "Vertical", "axisValue": -1}]}]}]})";

TEST(TouchButton, ReportsHeldEveryFrameAFingerHoldsIt) {
    engine::testing::World world;
    // Comparing the error text, not just success, puts the reason for a failed load into the
    // test's output.
    ASSERT_EQ(world.LoadSceneJson(kFireButtonScene).error(), "");
    EXPECT_TRUE(TouchInput::ButtonExists("Fire"));
    TouchInput::PointerDown({960.0f, 540.0f});
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{true, true, false}));
    EXPECT_EQ(KeyEdges(KeyCode::Space), (Edges{true, true, false}));
    EXPECT_EQ(TouchInput::GetAxisRaw("Vertical"), -1.0f);
    // The finger neither moves nor lifts in these frames, so the hold must last without any new
    // pointer event, and the down edge must not come back.
    for (int frame = 0; frame < 30; ++frame) {
        world.StepFrames(1);
        EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, true, false})) << frame;
    }
    TouchInput::PointerUp();
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, false, true}));
    EXPECT_EQ(KeyEdges(KeyCode::Space), (Edges{false, false, true}));
    EXPECT_EQ(TouchInput::GetAxisRaw("Vertical"), 0.0f);
}

TEST(TouchButton, SwitchingItOffWhileHeldLetsGo) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kFireButtonScene));
    TouchInput::PointerDown({960.0f, 540.0f});
    world.StepFrames(1);
    // The finger is still on the screen here, so the release has to come from the component being
    // switched off and not from a pointer-up.
    world.Find("Canvas/Fire")->GetComponent<TouchButton>()->enabled = false;
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, false, true}));
    EXPECT_FALSE(TouchInput::ButtonExists("Fire"));
    // Lifting first makes the next touch a new press on the same spot, not the old one carried on.
    TouchInput::PointerUp();
    TouchInput::PointerDown({960.0f, 540.0f});  // a disabled control takes no touch
    world.StepFrames(1);
    EXPECT_FALSE(TouchInput::GetButton("Fire"));
}

TEST(TouchButton, StaysHeldUntilTheLastOfItsFingersLifts) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kFireButtonScene));
    TouchInput::TouchDown(0, {960.0f, 540.0f});
    TouchInput::TouchDown(1, {950.0f, 530.0f});
    world.StepFrames(1);
    // Both touches lie inside the button's rect, 10 pixels apart each way. Lifting the first must
    // leave the button and the key held, with no up edge until the second goes.
    TouchInput::TouchUp(0);
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, true, false})) << "the second finger still holds it";
    EXPECT_TRUE(TouchInput::GetKey(KeyCode::Space));
    TouchInput::TouchUp(1);
    world.StepFrames(1);
    EXPECT_EQ(ButtonEdges("Fire"), (Edges{false, false, true}));
    EXPECT_EQ(TouchInput::GetAxisRaw("Vertical"), 0.0f);
}

TEST(TouchInput, FreeFingerIsTheLowestIdNotOnTheScreen) {
    engine::testing::World world;
    for (int i = 0; i < 4; ++i) TouchInput::TouchDown(TouchInput::FreeFinger(), {10.0f, 10.0f});
    EXPECT_EQ(TouchInput::FreeFinger(), 4);
    // Ids 1 and 2 are now free, as is everything from 4 up, and the lowest wins although no frame
    // has run since the lifts.
    TouchInput::TouchUp(2);
    TouchInput::TouchUp(1);
    EXPECT_EQ(TouchInput::FreeFinger(), 1) << "counting presses and lifts since the last frame";
    world.StepFrames(1);
    TouchInput::TouchDown(1, {10.0f, 10.0f});
    EXPECT_EQ(TouchInput::FreeFinger(), 2);
    // Taking 7 out of order leaves 4, 5 and 6 free below it. With 2 taken as well, the fingers
    // down are 0, 1, 2, 3 and 7, so the next is 4; once 4 to 6 are gone, the answer must pass over
    // 7 to 8.
    TouchInput::TouchDown(7, {10.0f, 10.0f});
    TouchInput::TouchDown(2, {10.0f, 10.0f});
    EXPECT_EQ(TouchInput::FreeFinger(), 4);
    TouchInput::TouchDown(4, {10.0f, 10.0f});
    TouchInput::TouchDown(5, {10.0f, 10.0f});
    TouchInput::TouchDown(6, {10.0f, 10.0f});
    EXPECT_EQ(TouchInput::FreeFinger(), 8) << "past the finger held out of order";
}

TEST(TouchJoystick, DraggingFromItsCentreSetsBothAxes) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Stick", "components": [
                {"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
                {"type": "TouchJoystick", "movementRange": 100}]}]}]})"));
    TouchInput::PointerDown({960.0f, 540.0f});
    // The finger is (50, -200) from the centre at 960, 540. Over the range of 100 that is (0.5,
    // -2), and the -2 is clamped to -1.
    TouchInput::PointerMove({1010.0f, 340.0f});
    world.StepFrames(1);
    EXPECT_EQ(TouchInput::GetAxisRaw("Horizontal"), 0.5f);
    EXPECT_EQ(TouchInput::GetAxisRaw("Vertical"), -1.0f);
    TouchInput::PointerUp();
    world.StepFrames(1);
    EXPECT_EQ(TouchInput::GetAxisRaw("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace platform
