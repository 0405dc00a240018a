/*
 * Tests pointer events through whole scenes: a test loads a scene from JSON, presses and releases
 * at screen points, and checks what was called. UiMenu records the calls wired to it in the scene
 * data, and PointerProbe records raw pointer events in their order. The event system is reached
 * through the current engine, so a World must exist before any tap is sent. Later tests cover
 * slider, toggle, fill amount, rectangle layout and alpha fades.
 */
#include "engine/ui/event_system.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

#include "engine/core/register_type.h"

namespace engine {
namespace {

class UiMenu : public Behaviour {
public:
    std::vector<std::string> calls;
    // The names given here are the ones that the "method" entries of the scene data use.
    template <class M> static void Methods(M& m) {
        m("SetLevel", &UiMenu::SetLevel);
        m("SetVolume", &UiMenu::SetVolume);
        m("Sound", &UiMenu::Sound);
    }
    void SetLevel(int level) { calls.push_back("SetLevel " + std::to_string(level)); }
    void SetVolume(float volume) { calls.push_back(fmt::format("SetVolume {}", volume)); }
    void Sound(bool on) { calls.push_back(on ? "Sound on" : "Sound off"); }
};
ENGINE_COMPONENT(UiMenu);

// Writes every pointer event it gets to a shared list.
class PointerProbe : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    // Null until a test sets it; events that come before are dropped.
    std::vector<std::string>* heard = nullptr;
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData& e) override {
        // Records whether anything was under the pointer when the drag ended.
        Note(e.pointerCurrentRaycast.gameObject ? "end" : "end over nothing");
    }
    void OnDrop(PointerEventData&) override { Note("drop"); }

private:
    // Adds the object's name, giving entries such as "enter A", so that one list can hold the
    // events of several objects in order.
    void Note(const std::string& what) {
        if (heard) heard->push_back(what + " " + name());
    }
};
ENGINE_COMPONENT(PointerProbe);

// A 200 x 100 button at the centre of the 1920 x 1080 screen, with a label over it.
constexpr const char* kMenuScene = R"({"objects": [
    {"name": "Menu", "components": [{"type": "UiMenu"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [
            {"name": "Play", "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100]},
                {"type": "Image"},
                {"type": "Button", "onClick": [
                    {"target": {"ref": "Menu"}, "component": "UiMenu", "method": "SetLevel", "arg": 3}]}],
             "children": [{"name": "Label", "components": [{"type": "Text", "text": "Play"}]}]}]}]}]})";

const Vector2 kCentre{960.0f, 540.0f};

void Tap(const Vector2& at) {
    EventSystem::Current().PointerDown(at);
    EventSystem::Current().PointerUp(at);
}

class EventSystemTest : public ::testing::Test {
protected:
    // Comparing the error text instead of plain success prints the reason when the scene does not
    // load.
    void SetUp() override { ASSERT_EQ(world.LoadSceneJson(kMenuScene).error(), ""); }
    std::vector<std::string>& calls() { return world.Find("Menu")->GetComponent<UiMenu>()->calls; }
    GameObject* Add(const std::string& parent, const std::string& name) {
        GameObject* object = world.engine().CreateGameObject(name);
        object->transform()->SetParent(world.Find(parent)->transform(), false);
        return object;
    }
    // GoogleTest makes a new fixture for each test, so each one starts with a fresh engine and an
    // empty call list.
    testing::World world;
};

TEST_F(EventSystemTest, ATapOnAButtonOrItsLabelCallsItsWiredMethodOnce) {
    Tap(kCentre);
    EXPECT_EQ(calls(), std::vector<std::string>{"SetLevel 3"});
    const auto hit = EventSystem::Current().Raycast(kCentre);
    ASSERT_TRUE(hit);
    // The label is the top-most target, but it has no click handler, so the tap climbed to the
    // button above it.
    EXPECT_EQ(hit->gameObject->name, "Label");
    // Just inside the corner of the button, whose half size is 100 x 50.
    Tap(kCentre + Vector2(99.0f, 49.0f));
    EXPECT_EQ(calls().size(), 2u);
}

// Switches the button off in five ways, on itself, on its group and on its canvas; the wired call
// must stay silent in each.
TEST(EventSystem, AButtonThatIsOffDoesNothing) {
    const std::pair<const char*, std::function<void(testing::World&)>> cases[] = {
        {"disabled", [](testing::World& w) { w.Find("Canvas/Group/Play")->GetComponent<Button>()->enabled = false; }},
        {"not interactable",
         [](testing::World& w) { w.Find("Canvas/Group/Play")->GetComponent<Button>()->interactable = false; }},
        {"group locked",
         [](testing::World& w) { w.Find("Canvas/Group")->GetComponent<CanvasGroup>()->interactable = false; }},
        {"inactive", [](testing::World& w) { w.Find("Canvas/Group/Play")->SetActive(false); }},
        {"canvas off", [](testing::World& w) { w.Find("Canvas")->GetComponent<Canvas>()->enabled = false; }},
    };
    for (const auto& [what, switchOff] : cases) {
        // A new world for each case, so that one switch cannot hide the effect of the next.
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(kMenuScene));
        switchOff(world);
        Tap(kCentre);
        EXPECT_TRUE(world.Find("Menu")->GetComponent<UiMenu>()->calls.empty()) << what;
    }
}

TEST_F(EventSystemTest, APressReleasedOffTheButtonIsNoClick) {
    EventSystem& events = EventSystem::Current();
    events.PointerDown(kCentre);
    // Pressed on the button and released in the corner, then the other way round: a click needs
    // both ends on the same handler.
    events.PointerUp({10.0f, 10.0f});
    events.PointerDown({10.0f, 10.0f});
    events.PointerUp(kCentre);
    EXPECT_TRUE(calls().empty());
    // The last release was over the button, but a released pointer is over nothing.
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TheTopMostTargetTakesTheTap) {
    GameObject* cover = Add("Canvas", "Cover");  // drawn after the button, over the whole screen
    auto* coverImage = cover->AddComponent<Image>();
    Tap(kCentre);
    // The cover handles no events, yet it still keeps the tap from the button: the search for a
    // handler goes up from the top-most target, not down to what lies behind it.
    EXPECT_TRUE(calls().empty());

    // A graphic that is no raycast target is passed over, so the button gets this tap.
    coverImage->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(calls().size(), 1u);

    coverImage->raycastTarget = true;
    // The cover is a target again, but its own group now lets touches through.
    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_EQ(calls().size(), 2u);

    GameObject* overlay = world.engine().CreateGameObject("Overlay");  // a later canvas, drawn below by its order
    // Order -1 sorts below the first canvas's default 0, although this canvas was created later.
    overlay->AddComponent<Canvas>()->sortingOrder = -1;
    overlay->AddComponent<Image>();
    Tap(kCentre);
    EXPECT_EQ(calls().size(), 3u);
    // Order 1 puts it on top, where it takes the tap without handling it, so the count stays at 3.
    overlay->GetComponent<Canvas>()->sortingOrder = 1;
    Tap(kCentre);
    EXPECT_EQ(calls().size(), 3u);
}

TEST_F(EventSystemTest, DraggingOneSlotOntoAnotherSendsTheDragEventsAndNoClick) {
    std::vector<std::string> heard;
    // The slots are centred at x = 660 and x = 1260, on the screen's middle line.
    for (const auto& [name, x] : {std::pair{"A", -300.0f}, std::pair{"B", 300.0f}}) {
        GameObject* slot = Add("Canvas", name);
        auto* area = slot->AddComponent<RectTransform>();
        area->anchoredPosition = {x, 0.0f};
        slot->AddComponent<Image>();
        slot->AddComponent<PointerProbe>()->heard = &heard;
    }
    EventSystem& events = EventSystem::Current();
    events.PointerDown(kCentre + Vector2(-300.0f, 0.0f));
    events.PointerMove(kCentre + Vector2(-295.0f, 0.0f));  // within the drag threshold
    // This one move is 600 pixels from the press, so it crosses from A to B, starts the drag and
    // sends the first drag event. The exit and enter come first because the entered object is
    // updated before the drag is checked.
    events.PointerMove(kCentre + Vector2(300.0f, 0.0f));
    // Released where the last move ended, so no second "drag A" is heard. A was pressed but B is
    // now the click handler under the pointer, which makes this a drop on B and not a click.
    events.PointerUp(kCentre + Vector2(300.0f, 0.0f));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter A", "down A", "exit A", "enter B", "begin A", "drag A", "up A",
                                               "drop B", "end A", "exit B"}));

    heard.clear();
    events.PointerDown(kCentre + Vector2(-300.0f, 0.0f));
    // No move was sent, but a release at a new point acts as one, so begin and drag are still
    // heard. Nothing lies under that point, so there is no drop.
    events.PointerUp({5.0f, 5.0f});
    EXPECT_EQ(heard, (std::vector<std::string>{"enter A", "down A", "exit A", "begin A", "drag A", "up A",
                                               "end over nothing A"}));
}

TEST(Slider, ClampsAndReportsOnlyChanges) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Menu", "components": [{"type": "UiMenu"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Volume", "components": [
                {"type": "RectTransform", "sizeDelta": [400, 40]},
                {"type": "Image"},
                {"type": "Slider", "minValue": 0, "maxValue": 2, "value": 5, "onValueChanged": [
                    {"target": {"ref": "Menu"}, "component": "UiMenu", "method": "SetVolume", "dynamic": true}]}]}]}]})"));
    auto* slider = world.Find("Canvas/Volume")->GetComponent<Slider>();
    auto& calls = world.Find("Menu")->GetComponent<UiMenu>()->calls;
    // The scene's value of 5 is clamped to the maximum of 2; the call list checked below shows
    // that loading reported nothing.
    EXPECT_EQ(slider->value(), 2.0f);

    slider->SetValue(9.0f);  // still the maximum: no change
    // Clamped to 0, which is a change and the one call reported; setting 0 again afterwards is
    // not.
    slider->SetValue(-1.0f);
    slider->SetValue(0.0f);
    // Changes the value without a call, as the next two checks show.
    slider->SetValueWithoutNotify(1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"SetVolume 0"});
    EXPECT_EQ(slider->value(), 1.0f);

    slider->wholeNumbers = true;
    // Rounds to 1, which the slider already holds, so nothing is reported.
    slider->SetValue(1.4f);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(calls.size(), 1u);

    slider->wholeNumbers = false;
    // The track runs from x = 760 to x = 1160, so 1060 is 300 of 400 pixels along, and 0.75 of the
    // range 0 to 2 is 1.5.
    Tap({960.0f + 100.0f, 540.0f});  // three quarters along the 400-pixel track
    EXPECT_EQ(slider->value(), 1.5f);
    EXPECT_EQ(calls.back(), "SetVolume 1.5");

    slider->interactable = false;
    // The left end would mean 0, but a slider that is not interactable keeps its value.
    Tap({960.0f - 200.0f, 540.0f});
    EXPECT_EQ(slider->value(), 1.5f);
}

TEST(Toggle, AClickFlipsItAndReportsTheNewState) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Menu", "components": [{"type": "UiMenu"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Sound", "components": [{"type": "Image"}, {"type": "Toggle", "onValueChanged": [
                {"target": {"ref": "Menu"}, "component": "UiMenu", "method": "Sound", "dynamic": true}]}]}]}]})"));
    auto* toggle = world.Find("Canvas/Sound")->GetComponent<Toggle>();
    // The scene gives no state and the toggle starts on, so the first tap reports off and the
    // second on.
    Tap(kCentre);
    Tap(kCentre);
    // Already on after two taps, so setting it on adds no third call.
    toggle->SetIsOn(true);
    EXPECT_EQ(world.Find("Menu")->GetComponent<UiMenu>()->calls, (std::vector<std::string>{"Sound off", "Sound on"}));
    EXPECT_TRUE(toggle->isOn());
}

// The limits hold both for a value loaded from scene data (1.5 becomes 1) and for one set in code
// (-0.5 becomes 0).
TEST(Image, FillAmountStaysWithinZeroAndOne) {
    testing::World world;
    ASSERT_TRUE(
        world.LoadSceneJson(R"({"objects": [{"name": "Bar", "components": [{"type": "Image", "fillAmount": 1.5}]}]})"));
    auto* bar = world.Find("Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    bar->SetFillAmount(-0.5f);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    bar->SetFillAmount(0.25f);
    EXPECT_EQ(bar->fillAmount(), 0.25f);
}

TEST(RectTransform, PlacesAreasByAnchorsPivotAndSize) {
    const Rect parent{{100.0f, 50.0f}, {400.0f, 200.0f}};
    struct Case {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        Rect expected;
    };
    // In the first case the anchor is the parent's middle, (100 + 200, 50 + 100) = (300, 150);
    // half of 100 x 20 off for the pivot gives (250, 140). In the second the anchors span the
    // parent, so sizeDelta shrinks it: 400 - 20 = 380 wide, starting 10 further in. In the third
    // the anchor is the far corner (500, 250), moved by -10 to (490, 240), and a pivot of (1, 1)
    // takes off the full 50 x 30. The fourth stretches in x alone, with a fixed height of 40, 5
    // above the parent's lowest y.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 20}, {0.5f, 0.5f}, {{250, 140}, {100, 20}}},
        {{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}, {{110, 60}, {380, 180}}},
        {{1, 1}, {1, 1}, {-10, -10}, {50, 30}, {1, 1}, {{440, 210}, {50, 30}}},
        {{0, 0}, {1, 0}, {0, 5}, {0, 40}, {0.5f, 0}, {{100, 55}, {400, 40}}},
    };
    for (const Case& c : cases) {
        // Stands alone, with no game object or engine: RectIn is given the parent area directly.
        RectTransform area;
        area.anchorMin = c.anchorMin;
        area.anchorMax = c.anchorMax;
        area.anchoredPosition = c.anchoredPosition;
        area.sizeDelta = c.sizeDelta;
        area.pivot = c.pivot;
        const Rect got = area.RectIn(parent);
        EXPECT_EQ(got.position, c.expected.position);
        EXPECT_EQ(got.size, c.expected.size);
    }
}

TEST(Graphic, CrossFadeAlphaReachesItsTargetOnScaledOrRealTime) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Flash", "components": [{"type": "Image"}]}]})"));
    auto* flash = world.Find("Flash")->GetComponent<Image>();
    flash->CrossFadeAlpha(0.0f, 1.0f, false);
    world.StepSeconds(0.5f);
    // The tolerance allows for time passing in whole frames.
    EXPECT_NEAR(flash->fadeAlpha(), 0.5f, 0.02f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(flash->fadeAlpha(), 0.0f);

    flash->CrossFadeAlpha(1.0f, 0.0f, false);
    // A fade of zero length takes effect at once, with no frame stepped.
    EXPECT_EQ(flash->fadeAlpha(), 1.0f);

    // With scaled time stopped, the fade that passes false does not move, while the one that
    // passes true runs on real time and finishes.
    Time::timeScale = 0.0f;
    flash->CrossFadeAlpha(0.0f, 1.0f, false);
    world.StepSeconds(1.0f);
    EXPECT_EQ(flash->fadeAlpha(), 1.0f);
    flash->CrossFadeAlpha(0.0f, 1.0f, true);
    world.StepSeconds(1.0f);
    EXPECT_EQ(flash->fadeAlpha(), 0.0f);
    // The fade is kept apart from the graphic's own colour, whose alpha is still 1 after fading
    // out.
    EXPECT_EQ(flash->color.a, 1.0f);
}

}  // namespace
}  // namespace engine
