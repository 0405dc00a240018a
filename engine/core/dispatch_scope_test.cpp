/*
 * Checks that game code may destroy its own object from inside a callback, coroutine, delayed
 * call, trigger or pointer event. SelfDestroyer picks the moment from its `when` field, destroys
 * its object with DestroyImmediate and then reads its members again. The tests look for the
 * "vanish" and "after" lines to see that the callback ran to its end once, and look the object up
 * by name to see that it is gone.
 */
#include "engine/core/dispatch_scope.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/physics/collider.h"
#include "engine/schedule/routine.h"
#include "engine/testing/world.h"
#include "engine/ui/event_handlers.h"

namespace engine {
namespace {

// Destroys its own object at once from the callback that `when` names, then keeps using its
// own members, as careless game code would; the engine must neither crash nor call it again.
class SelfDestroyer : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    // Also printed after the destruction, so it serves as both the trigger and a probe of the
    // object's memory.
    std::string when;
    std::string victim;  // another object to destroy instead, by name
    template <class F> void Fields(F& f) {
        f("when", when);
        f("victim", victim);
    }
    // Lets scene data wire an event to Vanish by its name.
    template <class M> static void Methods(M& m) { m("Vanish", &SelfDestroyer::Vanish); }

    void Start() override {
        // Returns at once, so nothing is scheduled on an object that has just been destroyed.
        if (when == "Start") return Vanish();
        if (when == "routine") StartCoroutine(VanishLater());
        if (when == "invoke") Invoke("vanish", 0.05f, [this] { Vanish(); });
    }
    void Update() override {
        if (when == "Update") Vanish();
    }
    void OnDestroy() override {
        // Runs while this object is itself being destroyed, which nests one destruction in
        // another.
        if (when == "OnDestroy" && !victim.empty()) DestroyImmediate(GameObject::Find(victim));
    }
    void OnTriggerEnter(Collider&) override {
        if (when == "trigger") Vanish();
    }
    void OnPointerDown(PointerEventData&) override {
        if (when == "down") Vanish();
    }
    void OnPointerClick(PointerEventData&) override { Debug::Log("clicked " + name()); }

    void Vanish() {
        Debug::Log("vanish " + name());
        DestroyImmediate(gameObject());
        // Reads `when` from a component that is already destroyed. This relies on an enclosing
        // DispatchScope keeping the memory until the dispatch ends.
        Debug::Log("after " + when);
    }

private:
    Routine VanishLater() {
        co_await WaitForSeconds{0.05f};
        Vanish();
        // The routine suspends here after its owner is gone and must not be resumed, so the line
        // below must not reach the log.
        co_await WaitForSeconds{0.05f};
        Debug::Log("routine ran on");
    }
};
ENGINE_COMPONENT(SelfDestroyer);

std::string Scene(const std::string& when, const std::string& extra = "") {
    // Both arguments are pasted into the JSON unescaped: `when` must hold no quotes, and `extra`
    // must start with a comma. Other is given no `when`, so it serves as the bystander that has to
    // survive.
    return R"({"objects": [{"name": "Doomed", "components": [{"type": "SelfDestroyer", "when": ")" + when +
           R"("}]}, {"name": "Other", "components": [{"type": "SelfDestroyer"}]})" + extra + "]}";
}

struct Case {
    const char* when;
};

class DestroyInsideCallback : public ::testing::TestWithParam<Case> {};

TEST_P(DestroyInsideCallback, FreesTheObjectSafelyAndCallsItNoMore) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(GetParam().when)));
    // Long enough for both 0.05 s waits of the routine, so a wrongly resumed routine would show in
    // the log.
    world.StepSeconds(0.5f);
    EXPECT_EQ(world.Find("Doomed"), nullptr);
    EXPECT_NE(world.Find("Other"), nullptr);
    EXPECT_EQ(world.log().Count("vanish Doomed"), 1) << world.log().Dump();
    // Appears only if Vanish got past DestroyImmediate and could still read its own member.
    EXPECT_EQ(world.log().Count(std::string("after ") + GetParam().when), 1);
    EXPECT_FALSE(world.log().Contains("routine ran on"));
    EXPECT_EQ(world.log().CountOf(LogType::Exception), 0) << world.log().Dump();
}

// The callback name becomes part of the test name, so it must keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryLoop, DestroyInsideCallback,
                         ::testing::Values(Case{"Start"}, Case{"Update"}, Case{"routine"}, Case{"invoke"}),
                         [](const auto& info) { return std::string(info.param.when); });

TEST(DestroyInsideCallback, OnDestroyMayDestroyAnotherObjectAtOnce) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Doomed", "components": [{"type": "SelfDestroyer", "when": "OnDestroy", "victim": "Other"}]},
        {"name": "Other", "components": [{"type": "SelfDestroyer"}]}]})"));
    world.StepFrames(1);
    // Takes effect at the end of the next frame. Doomed's OnDestroy then removes Other at once, in
    // the middle of the engine's own destruction work.
    Destroy(world.Find("Doomed"));
    world.StepFrames(2);
    EXPECT_EQ(world.Find("Doomed"), nullptr);
    EXPECT_EQ(world.Find("Other"), nullptr);
}

TEST(DestroyInsideCallback, TriggerReceiversMayDestroyThemselves) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                        {"type": "SelfDestroyer", "when": "trigger"}]},
        {"name": "Ball", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false},
                                        {"type": "SelfDestroyer", "when": "trigger"}]}]})"));
    // With gravity off and no positions given, the ball stays inside the zone. Both objects listen
    // for the one contact, and the first to hear it removes itself before the other is told.
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.Find("Zone"), nullptr);
    EXPECT_NE(world.Find("Ball"), nullptr) << "the zone left first, so the ball heard nothing";
    EXPECT_EQ(world.log().Count("after trigger"), 1) << world.log().Dump();
    EXPECT_EQ(world.log().CountOf(LogType::Exception), 0) << world.log().Dump();
}

TEST(DestroyInsideCallback, WiredSceneEventMayDestroyItsOwnButton) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Quit", "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
                {"type": "SelfDestroyer", "when": "click"},
                {"type": "Button", "onClick": [
                    {"target": {"ref": "Canvas/Quit"}, "component": "SelfDestroyer", "method": "Vanish"}]}]}]}]})"));
    world.StepFrames(1);
    // SelfDestroyer has no branch for "click"; the button's wired onClick calls Vanish, and the
    // word only labels the "after click" line.
    ASSERT_TRUE(world.Tap("Canvas/Quit"));
    EXPECT_EQ(world.Find("Canvas/Quit"), nullptr);
    EXPECT_EQ(world.log().Count("after click"), 1) << world.log().Dump();
}

TEST(DestroyInsideCallback, PointerDownHandlerMayDestroyItsObject) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Back", "components": [
                {"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"},
                {"type": "SelfDestroyer", "when": "click"}], "children": [
                {"name": "Mine", "components": [
                    {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
                    {"type": "SelfDestroyer", "when": "down"}]}]}]}]})"));
    world.StepFrames(1);
    // Mine vanishes on the press, which leaves Back under the pointer at the release. Back handles
    // clicks too, so a click passed on to it would log "clicked Back".
    ASSERT_TRUE(world.Tap("Canvas/Back/Mine"));
    world.StepFrames(1);
    EXPECT_EQ(world.Find("Canvas/Back/Mine"), nullptr);
    EXPECT_EQ(world.log().Count("after down"), 1);
    EXPECT_FALSE(world.log().Contains("clicked")) << "a press on an object that went away clicks nothing";
}

}  // namespace
}  // namespace engine
