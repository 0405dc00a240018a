/*
 * Checks when the engine calls a behaviour's callbacks, and what happens when one throws or its
 * object is destroyed. A world is filled from scene JSON or from code, stepped by frames, and its
 * log compared with the expected text. Probe writes one line per callback, so the order of lines
 * is the order of calls. Clearing the log between phases limits a comparison to the calls made
 * since.
 */
#include "engine/core/behaviour.h"

#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Logs every callback as "<label>.<Callback>".
class Probe : public Behaviour {
public:
    // Listed as a field so that scene JSON can tell several probes apart; a probe added from code
    // keeps "probe".
    std::string label = "probe";
    template <class F> void Fields(F& f) { f("label", label); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { Debug::Log(label + "." + what); }
};
// Scenes name this type by text. The other behaviours in these tests are only added from code and
// are not registered.
ENGINE_COMPONENT(Probe);

// The logged callbacks; fixed steps fall where the frame step puts them, so tests that
// are not about them leave them out.
std::vector<std::string> Lines(testing::World& world, bool withFixed = true) {
    std::vector<std::string> lines;
    for (const auto& line : world.log().lines())
        if (withFixed || line.text.find("FixedUpdate") == std::string::npos) lines.push_back(line.text);
    return lines;
}

TEST(BehaviourLifecycle, FirstFrameRunsInTheEngineOrder) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})"));
    // Loading alone wakes and enables the behaviour; Start waits for the first step.
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.log().Clear();
    world.engine().Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}))
        << "no FixedUpdate before Start";
    world.log().Clear();
    // The same step length now does yield a FixedUpdate, because Start ran in the frame before.
    world.engine().Step(0.02f);
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(BehaviourLifecycle, InactiveObjectsWaitForActivation) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Parent", "active": false, "children": [
            {"name": "Child", "components": [{"type": "Probe", "label": "c"}]}]}]})"));
    // Frames pass first, to show that an inactive parent holds back even the child's Awake.
    world.StepFrames(2);
    EXPECT_TRUE(Lines(world).empty());
    GameObject* parent = world.engine().objects().front().get();
    parent->SetActive(true);
    // No frame is stepped here: the callbacks run inside SetActive and reach down to the child.
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    world.log().Clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake runs once";
}

TEST(BehaviourLifecycle, DisabledBehaviourGetsNoCallbacksUntilEnabled) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a", "enabled": false}]}]})"));
    world.StepFrames(2);
    // A disabled behaviour on an active object still gets Awake, but neither OnEnable nor Start.
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"a.Awake"}));
    world.log().Clear();
    auto* probe = world.Find("A")->GetComponent<Probe>();
    probe->enabled = true;
    world.StepFrames(1);
    EXPECT_EQ(Lines(world, false), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(BehaviourLifecycle, DestroyIsCarriedOutAtTheEndOfTheFrame) {
    testing::World world;
    GameObject* object = world.engine().CreateGameObject("A");
    // Held as a Ref, not a raw pointer, so that it can be asked after the destruction whether its
    // target lives.
    Ref<Probe> probe = object->AddComponent<Probe>();
    world.StepFrames(1);
    Destroy(object);
    EXPECT_TRUE(probe) << "still there until the frame ends";
    world.log().Clear();
    // The doomed object still gets this frame's Update and LateUpdate; OnDisable and OnDestroy
    // follow them.
    world.StepFrames(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Lines(world, false),
              (std::vector<std::string>{"probe.Update", "probe.LateUpdate", "probe.OnDisable", "probe.OnDestroy"}));
    EXPECT_THROW(probe->label, MissingReferenceError);
}

// Throws in Update until told otherwise.
class Faulty : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST(BehaviourLifecycle, AFaultAbortsOneStepOnly) {
    testing::World world;
    world.engine().CreateGameObject("Bad")->AddComponent<Faulty>();
    world.engine().CreateGameObject("Good")->AddComponent<Probe>();
    world.StepFrames(2);
    // One line for each of the two frames: a throw does not stop later calls to the same
    // behaviour.
    EXPECT_EQ(world.log().Count("Exception in Faulty.Update on 'Bad': boom"), 2);
    EXPECT_EQ(world.log().Count("probe.Update"), 2);
}

class UsesDeadRef : public Behaviour {
public:
    Ref<Probe> target;
    // The arrow throws on a dead target, so push_back is not reached.
    void Update() override { target->label.push_back('x'); }
};

TEST(BehaviourLifecycle, UsingADestroyedReferenceIsLoggedAndTheGameGoesOn) {
    testing::World world;
    auto* user = world.engine().CreateGameObject("User")->AddComponent<UsesDeadRef>();
    GameObject* victim = world.engine().CreateGameObject("Victim");
    user->target = victim->AddComponent<Probe>();
    // Destroyed before the first frame, so the updates of both frames meet a dead reference.
    DestroyImmediate(victim);
    world.StepFrames(2);
    // Matches only the start of the logged text, which goes on with the message from
    // ThrowMissingReference.
    EXPECT_EQ(world.log().Count("MissingReferenceError in UsesDeadRef.Update on 'User'"), 2);
    EXPECT_EQ(world.engine().frame(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Moves its first child out to a keeper when disabled, as pooling code does.
class Evacuator : public Behaviour {
public:
    Ref<GameObject> keeper;
    void OnDisable() override {
        // The count is checked first because GetChild(0) needs a child to exist.
        if (transform()->childCount() > 0) transform()->GetChild(0)->SetParent(keeper->transform());
    }
};

TEST(BehaviourLifecycle, AHierarchyBeingDestroyedCannotBeReparented) {
    testing::World world;
    GameObject* keeper = world.engine().CreateGameObject("Keeper");
    GameObject* doomed = world.engine().CreateGameObject("Doomed");
    Ref<GameObject> child = world.engine().CreateGameObject("Child");
    child->transform()->SetParent(doomed->transform());
    doomed->AddComponent<Evacuator>()->keeper = keeper;
    Destroy(doomed);
    // Destruction disables Evacuator, whose OnDisable then tries to hand Child to the keeper. The
    // move is refused and logged, so Child goes down with Doomed and the keeper stays childless.
    world.StepFrames(1);
    EXPECT_FALSE(child);
    EXPECT_EQ(keeper->transform()->childCount(), 0);
    EXPECT_TRUE(world.log().Contains("Cannot move 'Child' while its hierarchy is being destroyed"));
}

}  // namespace
}  // namespace engine
