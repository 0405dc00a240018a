/*
 * Runs an Animator inside a small project written to a temporary directory and checks what scripts
 * can observe of it. AnimatorWorld writes the controller and clips and then starts a world; Load
 * puts a Hero with an Animator, and by default a Rig, into it. A test then sets parameters or
 * switches states, steps frames of 1/60 s, and reads state infos, the calls noted by Rig or a
 * logger behaviour, and the log. The last groups feed broken controllers to the loader and destroy
 * the animator from within its own callbacks.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/animation/animator_parameters.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/scene/resources.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// No defaultState is given, and the tests expect the first state, Idle, to start. Idle and Attack
// name clip resources that AnimatorWorld writes; RunCycle has no resource, so Run gets a clip made
// from its own length and loop, and Combo has no motion at all. The destruction tests search this
// text for the label and for the exit time with its duration, so those pieces must keep their
// exact spelling and spacing.
constexpr const char* kController = R"({"type": "AnimatorController",
  "parameters": [
    {"name": "Attack", "type": "Trigger"},
    {"name": "Speed", "type": "Float"},
    {"name": "Grounded", "type": "Bool", "defaultBool": true},
    {"name": "Mode", "type": "Int", "defaultInt": 2}],
  "layers": [
    {"name": "Base Layer", "ikPass": true, "states": [
      {"name": "Idle", "tag": "Calm", "motion": "Anim/IdleLoop", "transitions": [
        {"destination": "Attack", "conditions": [{"mode": "If", "parameter": "Attack"}], "duration": 0},
        {"destination": "Run", "conditions": [{"mode": "Greater", "parameter": "Speed", "threshold": 0.5}]}]},
      {"name": "Run", "length": 2.0, "loop": true, "motion": "RunCycle", "speedMultiplier": 1.5},
      {"name": "Attack", "motion": "Anim/Swing",
       "behaviours": [{"type": "StateLogger", "label": "swing"}],
       "transitions": [
        {"destination": "Combo", "conditions": [{"mode": "If", "parameter": "Attack"}], "duration": 0},
        {"destination": "Idle", "hasExitTime": true, "exitTime": 0.9, "duration": 0}]},
      {"name": "Combo", "length": 1.0}]},
    {"name": "Upper", "weight": 0.5, "mask": "UpperBody", "states": [{"name": "Empty"}]}]})";

// Notes state callbacks in the log.
class StateLogger : public StateMachineBehaviour {
public:
    std::string label;
    // Left empty, the behaviour just logs and counts.
    std::string vanishOn;  // "enter" or "exit": destroys the animator's object at once
    template <class F> void Fields(F& f) {
        f("label", label);
        f("vanishOn", vanishOn);
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        // Logging the result of IsName shows that the info passed in belongs to the state being
        // entered, and not to the one being left.
        Debug::Log(fmt::format("{} enter {} on layer {}", label, info.IsName("Attack") ? "Attack" : "?", layer));
        // Destruction comes last, so neither the animator nor this behaviour is used after it.
        if (vanishOn == "enter") DestroyImmediate(animator.gameObject());
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
        Debug::Log(label + " exit");
        if (vanishOn == "exit") DestroyImmediate(animator.gameObject());
    }
    // Not listed in Fields, so it starts at 0 whatever the controller data says.
    int updates = 0;
};
ENGINE_ASSET(StateLogger);

// Receives animation events and takes part in the IK pass.
class Rig : public Behaviour {
public:
    // Event calls in the order they arrive, with the game time of the frame that fired them.
    std::vector<std::string> calls;
    std::vector<int> ikLayers;

    // An animation event's functionName is looked up among these names. OnHit receives the event's
    // intParameter, while OnStep and Vanish receive its stringParameter.
    template <class M> static void Methods(M& m) {
        m("OnHit", &Rig::OnHit);
        m("OnStep", &Rig::OnStep);
        m("Vanish", &Rig::Vanish);
    }
    void Vanish(const std::string& what) {
        // The cast gives both branches the common type Object*. The argument "animator" removes
        // just that component; any other text removes the whole object.
        DestroyImmediate(what == "animator" ? static_cast<Object*>(GetComponent<Animator>()) : gameObject());
        calls.push_back("vanished");
    }
    // Two decimals hide the frame step: an event fired in the first frame, at 1/60 s, reads as
    // 0.02.
    void OnHit(int power) { calls.push_back(fmt::format("hit {} at {:.2f}", power, Time::time)); }
    void OnStep(const std::string& foot) { calls.push_back(fmt::format("{} at {:.2f}", foot, Time::time)); }
    void OnAnimatorIK(int layer) override {
        ikLayers.push_back(layer);
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(AvatarIKGoal::RightHand, Vector3(1, 2, 3));
        // Above the range on purpose of the check: the IK test expects to read back 1.0.
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.5f);
        animator->SetLookAtWeight(0.25f);
    }
};
ENGINE_COMPONENT(Rig);

class AnimatorWorld {
public:
    // The files are written before the world starts on the directory. A test that needs different
    // data overwrites a resource after this constructor and before Load.
    AnimatorWorld() {
        dir_.Write("project.json", R"({"layers": ["Default"]})");
        dir_.Write("resources/Anim/Hero.json", kController);
        dir_.Write("resources/Anim/Swing.json", R"({"type": "AnimationClip", "length": 1.0,
            "events": [{"time": 0.5, "functionName": "OnHit", "intParameter": 7}]})");
        // The event at 0.5 is listed before the one at 0.0, so the order the event test expects
        // has to come from the times and not from the file.
        dir_.Write("resources/Anim/IdleLoop.json", R"({"type": "AnimationClip", "length": 1.0, "loop": true,
            "events": [{"time": 0.5, "functionName": "OnStep", "stringParameter": "right"},
                       {"time": 0.0, "functionName": "OnStep", "stringParameter": "left"}]})");
        world_ = std::make_unique<testing::World>(dir_.path());
    }
    testing::World& world() { return *world_; }
    const testing::TempDir& dir() const { return dir_; }

    // Both arguments are spliced into the JSON as they are, so a non-empty one must begin with a
    // comma: animatorFields continues the Animator's object and components continues the component
    // list. An empty components string gives a Hero without a Rig. The result is null when the
    // scene fails to load, as with an unknown bone name.
    Animator* Load(const std::string& animatorFields = "", const std::string& components = R"(, {"type": "Rig"})") {
        const std::string scene = R"({"objects": [{"name": "Hero", "components": [
            {"type": "Animator", "runtimeAnimatorController": {"asset": "Anim/Hero"})" +
                                  animatorFields + "}" + components + R"(], "children": [
            {"name": "Armature", "children": [{"name": "Hips", "children": [{"name": "Head"}]}]}]}]})";
        if (!world_->LoadSceneJson(scene)) return nullptr;
        return world_->Find("Hero")->GetComponent<Animator>();
    }
    Rig* rig() { return world_->Find("Hero")->GetComponent<Rig>(); }

private:
    // Declared before world_, so it is destroyed after it and the directory outlives the world
    // that uses it.
    testing::TempDir dir_;
    std::unique_ptr<testing::World> world_;
};

TEST(Animator, TriggerFiresOneTransitionAndIsConsumed) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    ASSERT_NE(animator, nullptr) << w.world().log().Dump();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("Attack");
    // A trigger is a flag and not a counter, so setting it twice still pays for one transition. A
    // second one left over would carry Attack on to Combo.
    animator->SetTrigger("Attack");
    EXPECT_TRUE(animator->GetBool("Attack"));
    w.world().StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack")) << "taking the transition used the trigger up";
    // Attack is now about half way through its 1 s clip, short of the exit time of 0.9, so a
    // change of state here could only come from a leftover trigger.
    w.world().StepSeconds(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Attack")) << "no second transition";

    animator->SetTrigger("Attack");
    // The reset comes before any frame has tested the trigger, so Attack has nothing to react to.
    animator->ResetTrigger("Attack");
    w.world().StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    animator->SetTrigger(Animator::StringToHash("Attack"));
    w.world().StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Combo"));
}

TEST(Animator, ExitTimeTransitionWaitsForItsMoment) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    animator->Play("Attack", 0, 0.0f);
    // Swing lasts 1 s, so 0.85 s is normalized time 0.85, below the exit time of 0.9. The next 0.1
    // s crosses it, and a duration of 0 makes Idle current at once.
    w.world().StepSeconds(0.85f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    w.world().StepSeconds(0.1f);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsTag("Calm"));
    // Idle does not set loop in the controller; the value comes from its clip, IdleLoop.
    EXPECT_TRUE(info.loop);
}

// The expected time is seconds times timeScale times the animator's speed, divided by Run's 2 s.
// Run's speedMultiplier of 1.5 is left out of these figures: 1 s at normal speed gives 0.5, not
// 0.75.
struct SpeedCase {
    float stateSpeedScale;  // the animator's speed
    float timeScale;
    float seconds;
    float expected;  // normalized time of the 2 s Run state
};

class NormalizedTime : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(NormalizedTime, AdvancesWithGameTimeAndSpeed) {
    const SpeedCase c = GetParam();
    AnimatorWorld w;
    Animator* animator = w.Load(fmt::format(R"(, "speed": {})", c.stateSpeedScale));
    animator->Play("Run", 0, 0.0f);
    Time::timeScale = c.timeScale;
    // Steps count unscaled seconds: 2 s at a timeScale of 0.5 advance the game by 1 s.
    w.world().StepSeconds(c.seconds);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, c.expected, 1e-3f);
    // The length stays that of the clip, whatever the speed.
    EXPECT_FLOAT_EQ(info.length, 2.0f);
}

// For example, 3 s at speed 0.5 cover 1.5 s of the state, which is 0.75. Speed 0 holds the state
// at its start, and 5 s give 2.5, since whole loops are counted and not wrapped.
INSTANTIATE_TEST_SUITE_P(Table, NormalizedTime,
                         ::testing::Values(SpeedCase{1.0f, 1.0f, 1.0f, 0.5f}, SpeedCase{2.0f, 1.0f, 1.0f, 1.0f},
                                           SpeedCase{0.5f, 1.0f, 3.0f, 0.75f}, SpeedCase{1.0f, 0.5f, 2.0f, 0.5f},
                                           SpeedCase{0.0f, 1.0f, 1.0f, 0.0f}, SpeedCase{1.0f, 1.0f, 5.0f, 2.5f}));

TEST(Animator, EventsFireOncePerPassAtTheirTime) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    // This covers two full passes and the start of a third. The event at time 0 fires in the first
    // frame and again at each new pass, while the third "right", due at 2.5 s, is not reached.
    w.world().StepSeconds(2.2f);
    EXPECT_EQ(w.rig()->calls, (std::vector<std::string>{"left at 0.02", "right at 0.50", "left at 1.00",
                                                        "right at 1.50", "left at 2.00"}))
        << "looping clip: every pass, events in time order";

    w.rig()->calls.clear();
    animator->Play("Attack", 0, 0.0f);
    // Long enough for the hit at 0.5 s, yet short of the exit at 0.9 s, after which Idle's step
    // events would join the list.
    w.world().StepSeconds(0.8f);
    ASSERT_EQ(w.rig()->calls.size(), 1u);
    // The time is cut off because it depends on the seconds already played before this Play.
    EXPECT_EQ(w.rig()->calls[0].substr(0, 6), "hit 7 ");
}

TEST(Animator, EventWithoutReceiverIsAnError) {
    AnimatorWorld w;
    // The empty second argument leaves out the Rig, so nothing on Hero can take OnStep. One frame
    // is enough, as IdleLoop has an event at time 0.
    ASSERT_NE(w.Load("", ""), nullptr);
    w.world().StepFrames(1);
    EXPECT_TRUE(w.world().log().Contains("AnimationEvent 'OnStep' on clip 'IdleLoop' has no receiver on 'Hero'"));
}

TEST(Animator, CrossFadesTakeTheirDuration) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    animator->CrossFadeInFixedTime("Run", 0.25f);
    // The fade counts as begun as soon as it is asked for, before any frame has run.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    w.world().StepSeconds(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The source stays the current state for the whole fade, and the destination is reported as
    // the next one until it takes over.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    w.world().StepSeconds(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // Run has advanced since the fade began, not since it ended: 0.3 s of its 2 s is 0.15.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f / 2.0f, 0.01f);
    // With no fade under way, the next state's info is an empty one with hash 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);

    // Half a loop of the 2 s Run state.
    animator->CrossFade("Combo", 0.5f);
    // CrossFade measures its duration in loops of the source state, so 0.5 means 1 s here: 0.95 s
    // is still inside the fade and 1.05 s is past it.
    w.world().StepSeconds(0.95f);
    EXPECT_TRUE(animator->IsInTransition(0));
    w.world().StepSeconds(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Combo"));
}

TEST(Animator, CrossFadeWeightsFollowTheFadeAndSumToOne) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, 1.0f);
    animator->CrossFadeInFixedTime("Run", 0.25f);
    // The fade ends near frame 15, so the limit of 30 just keeps a fade that never finishes from
    // hanging the test.
    for (int frame = 1; frame <= 30; ++frame) {
        w.world().StepFrames(1);
        if (!animator->IsInTransition(0)) break;
        const float from = animator->GetCurrentAnimatorClipInfo(0).at(0).weight;
        const float to = animator->GetNextAnimatorClipInfo(0).at(0).weight;
        // The weight grows linearly with time: frame 3 is 0.05 s into 0.25 s, so Run has 0.2 and
        // Idle the remaining 0.8.
        EXPECT_NEAR(to, std::min(1.0f, frame / 60.0f / 0.25f), 1e-4f) << "frame " << frame;
        EXPECT_FLOAT_EQ(from + to, 1.0f);
    }
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0).at(0).weight, 1.0f);
    // The multiplier is reported from the current state, so it changes from Idle's 1.0 to Run's
    // 1.5 once the fade is over.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, 1.5f);
}

TEST(Animator, ParameterConditionStartsATimedTransition) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    // The condition is Greater than 0.5. Two frames at 0.4 show that the transition waits for the
    // value to cross the threshold.
    animator->SetFloat("Speed", 0.4f);
    w.world().StepFrames(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->SetFloat("Speed", 0.6f);
    w.world().StepFrames(1);
    EXPECT_TRUE(animator->IsInTransition(0)) << "0.25 s of fixed duration by default";
}

// A condition hashes its parameter's name once, yet a new name counts at once.
TEST(AnimatorParameters, AConditionFollowsANewParameterName) {
    AnimatorControllerParameter ready{"Ready", AnimatorControllerParameterType::Bool, 0.0f, 0, true};
    AnimatorControllerParameter idle{"Idle", AnimatorControllerParameterType::Bool, 0.0f, 0, false};
    AnimatorParameters values;
    values.Reset({ready, idle});
    // Its mode stays at the default If, so the answer is the flag of the named bool. The same
    // object serves all rounds below, which makes a stale cached hash show up as a wrong answer.
    AnimatorCondition condition;
    // The empty name hashes to 0, which matches no parameter here, so it gives false. Returning to
    // "Ready" checks that the hash is refreshed again after that.
    for (const auto& [name, holds] :
         std::vector<std::pair<std::string, bool>>{{"Ready", true}, {"Idle", false}, {"", false}, {"Ready", true}}) {
        condition.parameter = name;
        EXPECT_EQ(values.Holds(condition), holds) << "'" << name << "'";
    }
}

TEST(Animator, DampedFloatEasesTowardItsTarget) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    std::vector<float> values;
    // The time step is passed in directly, so the world need not run. The 60 calls make up 1 s,
    // ten times the damping time of 0.1 s.
    for (int frame = 0; frame < 60; ++frame) {
        animator->SetFloat("Speed", 1.0f, 0.1f, 1.0f / 60.0f);
        values.push_back(animator->GetFloat("Speed"));
    }
    EXPECT_GT(values.front(), 0.0f);
    EXPECT_LT(values.front(), 0.2f);
    // Sorted values mean that the float never falls back on its way to the target.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_NEAR(values.back(), 1.0f, 0.01f);
    // A damping time of 0 sets the target at once, with no easing left over from the calls before.
    animator->SetFloat("Speed", 0.0f, 0.0f, 1.0f / 60.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
}

TEST(Animator, ParametersHaveDefaultsTypesAndWarnings) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    EXPECT_EQ(animator->parameterCount(), 4);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_EQ(animator->GetInteger("Mode"), 2);
    animator->SetInteger(Animator::StringToHash("Mode"), 5);
    EXPECT_EQ(animator->GetInteger("Mode"), 5);
    animator->SetFloat("Missing", 1.0f);
    EXPECT_TRUE(w.world().log().Contains("parameter 'Missing' does not exist"));
    // A setter of the wrong type warns and changes nothing, so Mode still reads 5 below.
    animator->SetFloat("Mode", 1.0f);
    EXPECT_TRUE(w.world().log().Contains("parameter 'Mode' is a Int, not a Float"));
    EXPECT_EQ(animator->GetInteger("Mode"), 5);
    EXPECT_EQ(Animator::StringToHash("Attack"), Animator::StringToHash(std::string("Attack")));
    // This is the standard check value of CRC-32 for the digits 1 to 9. Its top bit is set, so the
    // signed hash is negative and has to be compared as unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u) << "CRC-32";
    EXPECT_NE(Animator::StringToHash("Attack"), Animator::StringToHash("attack"));
}

TEST(Animator, PlayFindsStatesByNameAndWarnsOtherwise) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    // Layer -1 leaves the choice of layer to the animator, which finds Run on layer 0.
    animator->Play("Run", -1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    w.world().StepSeconds(0.5f);
    // Without a start time, playing the current state again does not restart it. It had 0.25 and
    // gained 0.5 s of 2 s, another 0.25, so 0.5 must remain.
    animator->Play("Run");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f) << "already playing: kept";
    animator->Play("Nowhere");
    EXPECT_TRUE(w.world().log().Contains("state 'Nowhere' could not be found"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Upper.Empty")));
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    // The controller gives the first layer no weight; it still counts in full.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    // Called for its warning; the returned info is not looked at.
    animator->GetCurrentAnimatorStateInfo(3);
    EXPECT_TRUE(w.world().log().Contains("invalid layer index 3"));
}

TEST(Animator, ClipInfoNamesTheStateClip) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->name, "IdleLoop");
    animator->Play("Run");
    clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->name, "RunCycle") << "a clip made from the state's own length";
    EXPECT_FLOAT_EQ(clips[0].clip->length, 2.0f);
    // The three are IdleLoop, RunCycle and Swing. Combo and Empty name no motion and so add no
    // clip, which is also why Combo's clip info is empty.
    EXPECT_EQ(animator->runtimeAnimatorController()->animationClips().size(), 3u);
    animator->Play("Combo");
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
}

TEST(Animator, StateBehavioursGetEnterUpdateAndExit) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    // The behaviour belongs to Attack and can be found while Idle is still playing.
    auto* logger = animator->GetBehaviour<StateLogger>();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->label, "swing");
    animator->SetTrigger("Attack");
    w.world().StepFrames(1);
    EXPECT_TRUE(w.world().log().Contains("swing enter Attack on layer 0"));
    w.world().StepFrames(3);
    // The frame that enters the state sends no update, so four frames after the trigger was set
    // give three updates.
    EXPECT_EQ(logger->updates, 3);
    // Attack passes its exit time of 0.9 within this second and must report its exit just once.
    w.world().StepSeconds(1.0f);
    EXPECT_EQ(w.world().log().Count("swing exit"), 1);
}

TEST(Animator, IKPassCallsBehavioursForLayersThatAskForIt) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    w.world().StepFrames(2);
    // Only Base Layer sets ikPass in the controller.
    EXPECT_EQ(w.rig()->ikLayers, (std::vector<int>{0, 0})) << "once a frame, and not for the Upper layer";
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
    // Rig asked for 1.5, and the stored weight is limited to 1. A goal that nobody set, like the
    // left hand, reads 0.
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_EQ(animator->lookAtWeight(), 0.25f);
    // A disabled behaviour is passed over, so the count stays at the two calls from before.
    w.rig()->enabled = false;
    w.world().StepFrames(1);
    EXPECT_EQ(w.rig()->ikLayers.size(), 2u);
}

TEST(Animator, HumanoidBonesComeFromTheMap) {
    AnimatorWorld w;
    // Bone paths start below the animator's own object, so Hero is not part of them.
    Animator* animator = w.Load(R"(, "humanBones": {"Hips": "Armature/Hips", "Head": "Armature/Hips/Head"})");
    ASSERT_NE(animator, nullptr) << w.world().log().Dump();
    EXPECT_TRUE(animator->isHuman());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head), w.world().Find("Hero/Armature/Hips/Head")->transform());
    // A bone missing from the map is simply null. LastBone is the count and not a bone, so asking
    // for it also logs an error.
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LastBone), nullptr);
    EXPECT_TRUE(w.world().log().Contains("55 is not a bone"));

    GameObject* copy = Instantiate(*w.world().Find("Hero"));
    Transform* head = copy->GetComponent<Animator>()->GetBoneTransform(HumanBodyBones::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->IsChildOf(copy->transform())) << "a copy finds its own bones";
}

TEST(Animator, UnknownBoneNameFailsTheLoad) {
    AnimatorWorld w;
    // One bad name rejects the whole scene, not just that bone, so Load returns null.
    EXPECT_EQ(w.Load(R"(, "humanBones": {"Tail": "Armature"})"), nullptr);
    EXPECT_TRUE(w.world().log().Contains("unknown humanoid bone 'Tail'"));
}

TEST(Animator, ControllerSwapAndReactivationRestart) {
    AnimatorWorld w;
    Animator* animator = w.Load();
    animator->Play("Run");
    animator->SetInteger("Mode", 9);
    GameObject* hero = w.world().Find("Hero");
    // With keepAnimatorStateOnDisable unset, switching the object off and on discards both the
    // state and the parameters: Run goes back to Idle and Mode from 9 to its default of 2.
    hero->SetActive(false);
    hero->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator->GetInteger("Mode"), 2);

    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Run");
    animator->enabled = false;
    animator->enabled = true;
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));

    // Without a controller there are no layers, and a query gives an empty info instead of
    // failing.
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(animator->layerCount(), 0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Anim/Hero"));
    // Setting a controller starts at its default state, although Run was playing before.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Notes a state group's enter and exit, by the group's path hash.
class MachineLogger : public StateMachineBehaviour {
public:
    std::vector<std::string> calls;
    void OnStateMachineEnter(Animator&, int pathHash) override { calls.push_back(Say("enter", pathHash)); }
    void OnStateMachineExit(Animator&, int pathHash) override { calls.push_back(Say("exit", pathHash)); }

private:
    static std::string Say(const char* what, int pathHash) {
        // The callback receives a hash alone, so it is compared with the hash of the expected
        // "Layer.Group" path. The group test leaves its layer unnamed, which makes "Base Layer"
        // the default name.
        return std::string(what) + (pathHash == Animator::StringToHash("Base Layer.Attacks") ? " Attacks" : " ?");
    }
};
ENGINE_ASSET(MachineLogger);

TEST(Animator, StateGroupIsEnteredAndLeftOnlyAcrossItsEdge) {
    testing::TempDir dir;
    dir.Write("resources/Grouped.json", R"({"type": "AnimatorController", "layers": [{"states": [
        {"name": "Idle"}, {"name": "Jab"}, {"name": "Hook"}],
        "stateMachines": [{"name": "Attacks", "states": ["Jab", "Hook"], "behaviours": [{"type": "MachineLogger"}]}]}]})");
    testing::World world(dir.path());
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Hero", "components": [
        {"type": "Animator", "runtimeAnimatorController": {"asset": "Grouped"}}]}]})")) << world.log().Dump();
    auto* animator = world.Find("Hero")->GetComponent<Animator>();
    auto* logger = animator->GetBehaviour<MachineLogger>();
    ASSERT_NE(logger, nullptr);
    world.StepFrames(1);
    EXPECT_TRUE(logger->calls.empty()) << "the default state lies outside the group";
    // The group callbacks run inside Play and CrossFadeInFixedTime themselves, so no frame is
    // stepped between these calls and the checks.
    animator->Play("Jab");
    animator->Play("Hook");
    // Restarting the current state from 0 is also a move inside the group, so it adds no call.
    animator->Play("Hook", 0, 0.0f);
    EXPECT_EQ(logger->calls, (std::vector<std::string>{"enter Attacks"})) << "moves inside call nothing";
    animator->Play("Idle");
    animator->CrossFadeInFixedTime("Jab", 0.25f);
    EXPECT_EQ(logger->calls, (std::vector<std::string>{"enter Attacks", "exit Attacks", "enter Attacks"}))
        << "a fade enters as it starts";
}

// The text in layers becomes the controller's "layers" value, and problem is a part of the message
// that must be logged.
struct BadController {
    const char* layers;
    const char* problem;
};

class ControllerData : public ::testing::TestWithParam<BadController> {};

TEST_P(ControllerData, BadDataFailsTheLoadWithItsPlace) {
    const BadController c = GetParam();
    testing::TempDir dir;
    dir.Write("resources/Bad.json", std::string(R"({"type": "AnimatorController",
        "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Level", "type": "Float"}],
        "layers": )") + c.layers + "}");
    testing::World world(dir.path());
    EXPECT_EQ(Resources::Load<AnimatorController>("Bad"), nullptr);
    EXPECT_TRUE(world.log().Contains(c.problem)) << world.log().Dump();
}

// Each row is meant to break a single rule. Places in the messages count from 0, so
// layers[0].states[0] is the first state of the first layer. The misspelled "lable" shows that an
// unknown field is an error and is not skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, ControllerData,
    ::testing::Values(
        BadController{R"([{"states": [{"name": "A", "transitions": [{"destination": "B", "hasExitTime": true}]}]}])",
                      "layers[0].states[0].transitions[0]': destination 'B' is not a state of the layer"},
        BadController{R"([{"states": [{"name": "A"}, {"name": "B"}],
                          "anyStateTransitions": [{"destination": "B",
                              "conditions": [{"mode": "Greater", "parameter": "Go"}]}]}])",
                      "condition Greater does not fit parameter 'Go' of type Trigger"},
        BadController{R"([{"states": [{"name": "A", "transitions": [{"destination": "A"}]}]}])",
                      "a transition needs a condition or an exit time"},
        BadController{R"([{"states": [{"name": "A"}, {"name": "A"}]}])", "state 'A' is listed twice"},
        BadController{R"([{"states": [{"name": "A", "length": 0}]}])", "a state's length must be above 0"},
        BadController{R"([{"defaultState": "Z", "states": [{"name": "A"}]}])", "default state 'Z'"},
        BadController{R"([{"states": [{"name": "A", "behaviours": [{"type": "Nobody"}]}]}])",
                      "unknown state behaviour 'Nobody'"},
        BadController{R"([{"states": [{"name": "A", "behaviours": [{"type": "StateLogger", "lable": "x"}]}]}])",
                      "lable"},
        BadController{R"([{"states": [{"name": "A"}], "stateMachines": [{"name": "G", "states": ["A", "Q"]}]}])",
                      "layers[0].stateMachines[0]': state 'Q' is not a state of the layer"},
        BadController{R"([{"states": [{"name": "A"}], "stateMachines": [{"states": ["A"]}]}])",
                      "a state machine needs a name"}));

// A state behaviour or an event receiver that destroys the animator (or its object) at once
// ends that animator's frame there; nothing it owned is read again.
struct VanishCase {
    const char* name;
    const char* attackBehaviour;  // fields of the Attack state's behaviour
    const char* swingEvent;       // function and argument of the swing clip's event
    const char* trigger;
};

class AnimatorDestroyedInsideCallback : public ::testing::TestWithParam<VanishCase> {};

TEST_P(AnimatorDestroyedInsideCallback, EndsSafely) {
    const VanishCase& c = GetParam();
    std::string controller = kController;
    // 16 is the length of the text being replaced. If kController no longer contained that text,
    // find would return npos and replace would throw, so the test cannot pass on an unchanged
    // controller.
    controller.replace(controller.find(R"("label": "swing")"), 16, c.attackBehaviour);
    // Leaving Attack by a timed cross-fade, so its exit comes as that transition finishes.
    const std::string instant = R"("exitTime": 0.9, "duration": 0)";
    controller.replace(controller.find(instant), instant.size(), R"("exitTime": 0.9, "duration": 0.25)");
    AnimatorWorld w;
    w.dir().Write("resources/Anim/Hero.json", controller);
    w.dir().Write("resources/Anim/Swing.json", std::string(R"({"type": "AnimationClip", "length": 1.0,
        "events": [{"time": 0.5, )") + c.swingEvent +
                                                   "}]}");
    Animator* animator = w.Load();
    ASSERT_NE(animator, nullptr);
    // The Ref tells whether the object still exists. The plain animator pointer must not be used
    // once the frames below have run.
    const Ref<GameObject> hero(animator->gameObject());
    w.world().StepFrames(1);
    animator->SetTrigger(c.trigger);
    // Two seconds cover the latest case: the event comes at 0.5 s, the fade starts at 0.9 s, and
    // the exit follows 0.25 s later, at about 1.15 s.
    w.world().StepSeconds(2.0f);
    // Either the whole object is gone, or it lives on without its Animator, depending on what the
    // callback destroyed.
    EXPECT_TRUE(!hero || !hero->GetComponent<Animator>()) << "the animator is gone";
    EXPECT_EQ(w.world().log().CountOf(LogType::Exception), 0) << w.world().log().Dump();
}

// A switch asked for from outside whose state-exit callback destroys the animator stops there,
// quietly, for every kind of switch.
TEST(AnimatorDestroyedBySwitch, StopsQuietlyForItsCaller) {
    // These cover an instant Play, instant fades in normalized and in fixed time, and one timed
    // fade.
    const std::function<void(Animator&)> switches[] = {
        [](Animator& a) { a.Play("Idle"); },
        [](Animator& a) { a.CrossFade("Idle", 0.0f); },
        [](Animator& a) { a.CrossFade("Run", 0.2f); },
        [](Animator& a) { a.CrossFadeInFixedTime("Combo", 0.0f); },
    };
    for (const auto& change : switches) {
        // Each switch gets its own world, because the one before has destroyed its Hero.
        std::string controller = kController;
        controller.replace(controller.find(R"("label": "swing")"), 16, R"("label": "swing", "vanishOn": "exit")");
        AnimatorWorld w;
        w.dir().Write("resources/Anim/Hero.json", controller);
        Animator* animator = w.Load();
        ASSERT_NE(animator, nullptr);
        const Ref<GameObject> hero(animator->gameObject());
        w.world().StepFrames(1);
        // Enters Attack at once, so the switch that follows leaves it and reaches the behaviour's
        // exit callback.
        animator->Play("Attack");
        EXPECT_NO_THROW(change(*animator));
        // The instant switches have destroyed Hero by now. The timed fade leaves Attack when it
        // finishes, after 0.2 of Attack's 1 s loop, which falls inside this second.
        w.world().StepSeconds(1.0f);
        EXPECT_FALSE(hero) << "the exit callback destroyed it";
        EXPECT_EQ(w.world().log().CountOf(LogType::Exception), 0) << w.world().log().Dump();
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. In the two event cases the label keeps its value and vanishOn stays empty, so the
// destruction comes from the clip's event alone.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, AnimatorDestroyedInsideCallback,
    ::testing::Values(VanishCase{"StateEnter", R"("label": "swing", "vanishOn": "enter")", R"("functionName": "OnHit")",
                                 "Attack"},
                      VanishCase{"StateExitInTransition", R"("label": "swing", "vanishOn": "exit")",
                                 R"("functionName": "OnHit")", "Attack"},
                      VanishCase{"EventDestroysObject", R"("label": "swing")",
                                 R"("functionName": "Vanish", "stringParameter": "object")", "Attack"},
                      VanishCase{"EventDestroysAnimator", R"("label": "swing")",
                                 R"("functionName": "Vanish", "stringParameter": "animator")", "Attack"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
