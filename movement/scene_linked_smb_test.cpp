/*
 * Checks the order of the state hooks on a real animator with two states, Idle and Run, joined by
 * a triggered 0.2 second blend. Both states' behaviours write labelled entries into one PhaseLog
 * on the hero, and the test compares that log first for the default state and then for the blend
 * into Run.
 */
#include "movement/scene_linked_smb.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/register_type.h"
#include "engine/testing/world.h"

namespace com::quillon::games {

// The scene component the test's state behaviour links to; it keeps the phases seen.
class PhaseLog : public engine::Behaviour {
public:
    std::vector<std::string> phases;
};
ENGINE_COMPONENT(PhaseLog);

class PhaseSMB : public SceneLinkedSMB<PhaseLog> {
public:
    // Read from the controller data as "idle" or "run"; without it the entries of the two states
    // could not be told apart in the shared log.
    std::string label;
    template <class F> void Fields(F& f) { f("label", label); }

    void OnStart(engine::Animator&) override { Note("start"); }
    void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("enter"); }
    void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        Note("to");
    }
    void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("post"); }
    void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        Note("steady");
    }
    void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("pre-exit"); }
    void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        Note("from");
    }
    void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("exit"); }
    // The second form is called too.
    void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int, const Controller&) override {
        Note("enter+");
    }

private:
    // Entries join label and phase, so "idle" and "post" give "idle post". Nothing is noted until
    // Initialise has set the link.
    void Note(const char* phase) {
        if (behaviour && (behaviour->phases.empty() || behaviour->phases.back() != phase))
            behaviour->phases.push_back(label + " " + phase);
    }
};
ENGINE_ASSET(PhaseSMB);

namespace {

class SceneLinkedTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("project.json", R"({"layers": ["Default"]})");
        // The trigger is the transition's one condition, so the hero stays in Idle until the test
        // sets Go.
        dir.Write("resources/Anim/Phases.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "Go", "type": "Trigger"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
              {"name": "Idle", "length": 1.0, "loop": true, "behaviours": [{"type": "PhaseSMB", "label": "idle"}],
               "transitions": [{"destination": "Run", "conditions": [{"mode": "If", "parameter": "Go"}],
                                "duration": 0.2, "hasFixedDuration": true}]},
              {"name": "Run", "length": 1.0, "loop": true, "behaviours": [{"type": "PhaseSMB", "label": "run"}]}]}]})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(R"({"objects": [{"name": "Hero", "components": [
            {"type": "Animator", "runtimeAnimatorController": {"asset": "Anim/Phases"}}, {"type": "PhaseLog"}]}]})"))
            << world->log().Dump();
        auto* hero = world->Find("Hero");
        animator = hero->GetComponent<engine::Animator>();
        log = hero->GetComponent<PhaseLog>();
        // Linking comes before the test steps any frame, which is why both "start" entries lead
        // the log, even that of Run, which has not been entered.
        SceneLinkedSMB<PhaseLog>::Initialise(*animator, log);
    }

    // Declared before `world` so that it is destroyed after it; the two raw pointers below refer
    // to components on the world's hero and must not be used once the world is gone.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    engine::Animator* animator = nullptr;
    PhaseLog* log = nullptr;
};

TEST_F(SceneLinkedTest, AStateEnteredWithoutATransitionGetsItsPostEnterFirstAndThroughOneTheTransitionFirst) {
    world->StepFrames(3);
    // Guards the copy of six entries below, which would run past the end of a shorter log. Two
    // starts, two enters, one post and one steady make the six.
    ASSERT_GE(log->phases.size(), 6u) << ::testing::PrintToString(log->phases);
    const std::vector<std::string> idle(log->phases.begin(), log->phases.begin() + 6);
    EXPECT_EQ(idle, (std::vector<std::string>{"idle start", "run start", "idle enter", "idle enter+", "idle post",
                                              "idle steady"}));

    log->phases.clear();
    animator->SetTrigger("Go");
    // Half a second covers the 0.2 second blend and leaves about 0.3 seconds for Run to reach
    // post-enter and steady.
    world->StepSeconds(0.5f);
    // The engine enters the next state as the transition starts, then updates both states.
    const std::vector<std::string> expected{"run enter", "run enter+", "idle pre-exit", "idle from",
                                            "run to",    "idle exit",  "run post",      "run steady"};
    // Hooks such as "to" and "steady" recur on each update, so only the first sighting of an
    // expected entry counts. Entries outside the list, such as "idle steady", are ignored; the
    // order of first sightings must match exactly.
    std::vector<std::string> seen;
    for (const std::string& phase : log->phases)
        if (std::find(expected.begin(), expected.end(), phase) != expected.end() &&
            std::find(seen.begin(), seen.end(), phase) == seen.end())
            seen.push_back(phase);
    EXPECT_EQ(seen, expected) << ::testing::PrintToString(log->phases);
}

}  // namespace
}  // namespace com::quillon::games
