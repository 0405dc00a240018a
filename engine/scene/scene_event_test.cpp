/*
 * Tests scene events from JSON to effect: each test loads a small scene into its own world,
 * invokes an event on a WiredSource and checks what reached the target. WiredMenu keeps a text
 * record of the calls it receives, so one vector shows which methods ran, in what order and with
 * what values. The last test goes the other way and checks that bad wiring stops the load with a
 * message naming the exact field.
 */
#include "engine/scene/scene_event.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Records the wired calls it receives.
class WiredMenu : public Behaviour {
public:
    // Each entry holds the method name and its argument as text, such as "SetLevel 3", so a single
    // comparison covers order and values.
    std::vector<std::string> calls;

    // The strings are the names that "method" uses in the JSON, and the parameter of each function
    // decides which kind of argument the wiring must supply.
    template <class M> static void Methods(M& m) {
        m("Play", &WiredMenu::Play);
        m("SetLevel", &WiredMenu::SetLevel);
        m("SetVolume", &WiredMenu::SetVolume);
        m("Rename", &WiredMenu::Rename);
        m("Mute", &WiredMenu::Mute);
        m("Fail", &WiredMenu::Fail);
    }
    void Play() { calls.push_back("Play"); }
    void SetLevel(int level) { calls.push_back("SetLevel " + std::to_string(level)); }
    // The {} format prints 2.0f as "2" and 0.75f as "0.75", which is the text the tests expect.
    void SetVolume(float volume) { calls.push_back(fmt::format("SetVolume {}", volume)); }
    void Rename(const std::string& name) { calls.push_back("Rename " + name); }
    void Mute(bool on) { calls.push_back(on ? "Mute on" : "Mute off"); }
    // Throws without recording anything, so a run that includes it leaves its trace in the log and
    // not in calls.
    void Fail() { throw std::runtime_error("broken handler"); }
};
ENGINE_COMPONENT(WiredMenu);

// Carries one event of each argument kind, as UI controls do.
class WiredSource : public Behaviour {
public:
    // Passes no argument, so "dynamic" wiring is refused here; onValue accepts it for methods that
    // take a float.
    SceneEvent<> onClick;
    SceneEvent<float> onValue;

    template <class F> void Fields(F& f) {
        // These names are the JSON keys of the events and also begin the error paths, as in
        // onClick[0].method.
        f("onClick", onClick);
        f("onValue", onValue);
    }
};
ENGINE_COMPONENT(WiredSource);

// The text is pasted into the WiredSource object straight after a comma, so it must hold at least
// one complete "key": value pair and no trailing comma. Menu has the recording component, while
// Panel is given none.
std::string SceneWith(const std::string& sourceFields) {
    return R"({"objects": [
        {"name": "Menu", "components": [{"type": "WiredMenu"}]},
        {"name": "Panel"},
        {"name": "Source", "components": [{"type": "WiredSource", )" +
           sourceFields + "}]}]}";
}

// The reference points into the live component, so it must not be used after Menu or its WiredMenu
// is destroyed. Neither this helper nor Source checks for null, which is why the tests first
// assert that the load succeeded.
std::vector<std::string>& CallsOf(testing::World& world) {
    return world.Find("Menu")->GetComponent<WiredMenu>()->calls;
}
WiredSource& Source(testing::World& world) { return *world.Find("Source")->GetComponent<WiredSource>(); }

TEST(SceneEvent, RunsWiredCallsInOrderWithTheirArgumentsThenListeners) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(SceneWith(R"("onClick": [
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Play"},
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetLevel", "arg": 3},
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetVolume", "arg": 2},
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Rename", "arg": "Bob"},
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Mute", "arg": true}])")));
    WiredSource& source = Source(world);
    std::vector<std::string>& calls = CallsOf(world);
    // The listener writes to the same vector as the wired calls, so its place at the end shows
    // that listeners run after them.
    const auto token = source.onClick.AddListener([&] { calls.push_back("listener"); });
    // Wired calls and listeners are counted separately: five from the data, one from code.
    EXPECT_EQ(source.onClick.GetPersistentEventCount(), 5);
    EXPECT_EQ(source.onClick.listenerCount(), 1);
    EXPECT_EQ(source.onClick.GetPersistentMethodName(1), "SetLevel");

    source.onClick.Invoke();
    // SetVolume was given the integer 2, which is accepted for a float method and arrives as 2.0f.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Play", "SetLevel 3", "SetVolume 2", "Rename Bob", "Mute on", "listener"}));

    calls.clear();
    source.onClick.RemoveListener(token);
    source.onClick.Invoke();
    // Five entries instead of six: removing the listener left the wired calls alone.
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(source.onClick.listenerCount(), 0);
}

// Mixes the three ways to wire a float event: pass the value on, ignore it for a fixed one, or
// call a method that takes nothing. Both numbers are exact in binary, so comparing them for
// equality is sound.
TEST(SceneEvent, DynamicCallsReceiveTheInvokedValue) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(SceneWith(R"("onValue": [
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetVolume", "dynamic": true},
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetVolume", "arg": 0.25},
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Play"}])")));
    float heard = 0.0f;
    Source(world).onValue.AddListener([&](float v) { heard = v; });
    Source(world).onValue.Invoke(0.75f);
    EXPECT_EQ(CallsOf(world), (std::vector<std::string>{"SetVolume 0.75", "SetVolume 0.25", "Play"}));
    EXPECT_EQ(heard, 0.75f);
}

TEST(SceneEvent, ObjectsCanBeShownAndHiddenByData) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(SceneWith(R"("onClick": [
        {"target": {"ref": "Panel"}, "component": "GameObject", "method": "SetActive", "arg": false}])")));
    // Panel has no WiredMenu, so only the special "GameObject" component name can make this call
    // work.
    GameObject* panel = world.Find("Panel");
    Source(world).onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
}

TEST(SceneEvent, AFaultyOrMissingTargetIsLoggedAndTheOtherCallsStillRun) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(SceneWith(R"("onClick": [
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Fail"},
        {"target": {"ref": "Panel"}, "component": "GameObject", "method": "SetActive", "arg": false},
        {"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Play"}])")));
    WiredSource& source = Source(world);
    // Panel existed when the scene loaded, so the wiring passed its checks. Stepping a frame after
    // Destroy makes sure the object is gone before the event is invoked.
    Destroy(world.Find("Panel"));
    world.StepFrames(1);

    source.onClick.Invoke();
    EXPECT_TRUE(world.log().Contains("broken handler")) << world.log().Dump();
    EXPECT_TRUE(world.log().Contains("its target object is gone")) << world.log().Dump();
    // Fail throws and the Panel call is skipped, so a lone "Play" proves that the third call ran
    // after both.
    EXPECT_EQ(CallsOf(world), std::vector<std::string>{"Play"});

    // Now the object stays and only its component goes, which takes the other skip path, with a
    // message that names the object. CallsOf cannot be used from here on.
    Destroy(world.Find("Menu")->GetComponent<WiredMenu>());
    world.StepFrames(1);
    source.onClick.Invoke();
    EXPECT_TRUE(world.log().Contains("object 'Menu' has no WiredMenu")) << world.log().Dump();
}

// The wiring points from Dialog to its own child Body. A copy has to call its own Body, not the
// one it was copied from.
TEST(SceneEvent, ACopyCallsTheCopiedTargetsInsideItsHierarchy) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Dialog", "components": [{"type": "WiredSource", "onClick": [
            {"target": {"ref": "Dialog/Body"}, "component": "WiredMenu", "method": "SetLevel", "arg": 7}]}],
         "children": [{"name": "Body", "components": [{"type": "WiredMenu"}]}]}]})"));
    GameObject* original = world.Find("Dialog");
    GameObject* copy = Instantiate(*original);
    copy->GetComponent<WiredSource>()->onClick.Invoke();
    // Body is looked up from each root's transform, because after the copy there are two objects
    // with that name.
    EXPECT_EQ(copy->transform()->Find("Body")->GetComponent<WiredMenu>()->calls,
              std::vector<std::string>{"SetLevel 7"});
    EXPECT_TRUE(original->transform()->Find("Body")->GetComponent<WiredMenu>()->calls.empty());
}

// A missing key is expected at the call, as in onClick[0], and a bad value at its key, as in
// onClick[0].arg. The cases with "x" and 1.5 show that an int method refuses both text and
// fractions.
TEST(SceneEvent, BadWiringFailsTheLoadNamingTheField) {
    struct Case {
        const char* fields;
        const char* expected;
    };
    const Case cases[] = {
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Nope"}])",
         "field 'onClick[0].method': WiredMenu has no method 'Nope'"},
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetLevel", "arg": "x"}])",
         "field 'onClick[0].arg': 'SetLevel' takes an int"},
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetLevel", "arg": 1.5}])",
         "field 'onClick[0].arg': 'SetLevel' takes an int"},
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetLevel"}])",
         "field 'onClick[0]': 'SetLevel' takes an int"},
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Play", "arg": 1}])",
         "field 'onClick[0].arg': 'Play' takes no argument"},
        {R"("onClick": [{"component": "WiredMenu", "method": "Play"}])",
         "field 'onClick[0]': needs a \"target\" object"},
        {R"("onClick": [{"target": {"ref": "Nobody"}, "component": "WiredMenu", "method": "Play"}])",
         "field 'onClick[0].target': no object at 'Nobody'"},
        {R"("onClick": [{"target": {"ref": "Panel"}, "component": "WiredMenu", "method": "Play"}])",
         "field 'onClick[0].component': object 'Panel' has no WiredMenu"},
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "Nothing", "method": "Play"}])",
         "field 'onClick[0].component': unknown component type 'Nothing'"},
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetVolume", "dynamic": true}])",
         "field 'onClick[0].dynamic': this event passes no argument"},
        {R"("onValue": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "SetLevel", "dynamic": true}])",
         "field 'onValue[0].dynamic': 'SetLevel' takes an int, but the event passes a float"},
        {R"("onClick": [{"target": {"ref": "Menu"}, "component": "WiredMenu", "method": "Play", "when": 1}])",
         "field 'onClick[0].when': no such key"},
        {R"("onClick": {"target": {"ref": "Menu"}})", "field 'onClick': expected a list of calls"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps one failed load from affecting the next.
        testing::World world;
        const LoadResult loaded = world.LoadSceneJson(SceneWith(c.fields));
        EXPECT_FALSE(loaded) << c.fields;
        // Looks for the expected text anywhere in the error, so the loader may add context around
        // it. The JSON is printed on failure to show which case broke.
        EXPECT_NE(loaded.error().find(c.expected), std::string::npos) << c.fields << "\n" << loaded.error();
    }
}

}  // namespace
}  // namespace engine
