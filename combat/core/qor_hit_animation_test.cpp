/*
 * Loads a floor and a fighter into a test world, sends hits to the fighter's state manager and
 * tells from the animator's parameters which reaction played. The fixture writes the controller
 * and clip files first, and Load must run before a test touches fighter or animator, which are
 * null until then. On-values are read straight after a request, because a reaction sets its
 * parameter before its first wait; off-values need the clock stepped past the duration. The last
 * test works without the fixture and checks what a hit with nothing to play leaves behind.
 */
#include "combat/core/qor_hit_animation.h"

#include <gtest/gtest.h>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/fields_json.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A fighter on a floor whose reactions set their own float parameter for 3 s.
class HitReactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("resources/Fighter.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "A", "type": "Float"}, {"name": "B", "type": "Float"}, {"name": "Air", "type": "Float"},
                           {"name": "Down", "type": "Bool"}],
            "layers": [{"states": [{"name": "Idle", "motion": "IdleClip", "loop": true}]}]})");
        dir.Write("resources/Tumble.json", R"({"type": "AnimationClip", "length": 1.0})");
        world = std::make_unique<engine::testing::World>(dir.path());
    }

    // The reactions text is pasted between the brackets of HitAnimations, so several reactions are
    // joined with commas. The extra text follows the closing bracket as further fields of the
    // state manager and has to begin with its own comma.
    void Load(const std::string& reactions, const std::string& extra = "") {
        const std::string scene = R"({"name": "Arena", "objects": [
            {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
            {"name": "Fighter", "components": [{"type": "Animator", "runtimeAnimatorController": {"asset": "Fighter"}},
              {"type": "QOR_StateManager", "HitAnimations": [)" +
                                  reactions + "]" + extra + "}]}]}";
        ASSERT_TRUE(world->LoadSceneJson(scene)) << world->log().Dump();
        fighter = world->Find("Fighter")->GetComponent<QOR_StateManager>();
        animator = world->Find("Fighter")->GetComponent<engine::Animator>();
        world->StepFrames(1);
    }

    // Builds one reaction whose parameter goes to 1 when it starts and to 0 when it ends. The type
    // is left out, so it stays at Float, the class default. Further fields go in last, just before
    // the closing brace, so they too begin with a comma.
    static std::string Reaction(const std::string& name, const std::string& parameter, float min, float max,
                                const std::string& more = "") {
        return R"({"hitAnimationName": ")" + name + R"(", "hitAnimationAnimatorParameter": ")" + parameter +
               R"(", "hitAnimationAnimatorOnValue": "1", "hitAnimationAnimatorOffValue": "0",
                 "hitAnimationProbabilityMinValue": )" +
               std::to_string(min) + R"(, "hitAnimationProbabilityMaxValue": )" + std::to_string(max) + more + "}";
    }

    // Clears the parameters by hand and leaves running reactions alone: their countdowns go on and
    // would still write their off-values later.
    void Reset() {
        for (const char* parameter : {"A", "B", "Air"}) animator->SetFloat(parameter, 0.0f);
    }
    // Counts the reactions now on among A and B: 0 for none, 1 for one, 2 if both were started.
    // Air is not counted.
    int Played() const { return static_cast<int>(animator->GetFloat("A") + animator->GetFloat("B")); }

    // Declared before the world so that it is destroyed after it: the folder outlives the world
    // that was opened on it.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    QOR_StateManager* fighter = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(HitReactionTest, ASingleCandidatePlaysWithoutARollAndEndsAfterItsDuration) {
    Load(Reaction("Flinch", "A", 0, 0));
    fighter->ActivateHitAnimation(false);
    EXPECT_EQ(animator->GetFloat("A"), 1.0f) << "a window of 0 to 0 still plays";
    // The duration is the class default of 3 s, counted down in steps of 0.2 s. The checks stand
    // on both sides of its end, at 2.9 s and 3.1 s, so they don't depend on the exact frame.
    world->StepSeconds(2.9f);
    EXPECT_EQ(animator->GetFloat("A"), 1.0f);
    world->StepSeconds(0.2f);
    EXPECT_EQ(animator->GetFloat("A"), 0.0f) << "the off-value after 3 s";
}

TEST_F(HitReactionTest, EveryRandomRequestPlaysExactlyOneOfTwoWindows) {
    Load(Reaction("Left", "A", 0, 50) + "," + Reaction("Right", "B", 51, 100), R"(, "randomizeHitAnimations": true)");
    // The clock isn't stepped between requests, so no earlier reaction reaches its end and writes
    // an off-value into a later count.
    for (int request = 0; request < 30; ++request) {
        Reset();
        fighter->ActivateHitAnimation(false);
        EXPECT_EQ(Played(), 1) << "request " << request;
    }
}

TEST_F(HitReactionTest, WindowsThatCanNeverPassEndTheWalkWithNoReaction) {
    // The first window lies wholly above 100, and the second has its minimum, 60, above its
    // maximum, 40.
    Load(Reaction("Never", "A", 101, 200) + "," + Reaction("Upside", "B", 60, 40));
    fighter->ActivateHitAnimation(false);
    EXPECT_EQ(Played(), 0);
}

TEST_F(HitReactionTest, NamedRequestsTrimNamesAndSkipDisabledReactions) {
    // The window of 200 to 300 shows that a name bypasses the dice, while the full window of the
    // second reaction leaves its enabled flag as the one thing that can hold it back.
    Load(Reaction("Stagger", "A", 200, 300) + "," + Reaction("Off", "B", 0, 100, R"(, "hitAnimationEnabled": false)") +
         "," + Reaction("Only", "Air", 0, 100, R"(, "hitAnimationActivateFromEffectOnly": true)"));
    fighter->ActivateHitAnimationEffect("  Stagger ");
    EXPECT_EQ(animator->GetFloat("A"), 1.0f) << "no dice roll for a named reaction";
    fighter->ActivateHitAnimationEffect("Off");
    EXPECT_EQ(animator->GetFloat("B"), 0.0f) << "a disabled reaction is never found";
    Reset();
    fighter->ActivateHitAnimation(false);
    EXPECT_EQ(animator->GetFloat("Air"), 0.0f) << "effect-only reactions are not chosen at random";
    // The reaction named next is enabled and meant for effects, so only this flag can keep Air at
    // 0.
    fighter->activateHitAnimationsFromAbilityEffect = false;
    fighter->ActivateHitAnimationEffect("Only");
    EXPECT_EQ(animator->GetFloat("Air"), 0.0f);
}

TEST_F(HitReactionTest, AirRequestsPreferReactionsWithAirClips) {
    // Both windows run from 0 to 100, so the air clip is what sets the two reactions apart. Its
    // name refers to the Tumble file written in SetUp.
    Load(Reaction("Ground", "A", 0, 100) + "," +
         Reaction("Air", "Air", 0, 100, R"(, "hitAnimationAirRunnerClips": [{"refName": "Tumble"}])"));
    fighter->ActivateHitAnimation(true);
    EXPECT_EQ(animator->GetFloat("Air"), 1.0f);
    EXPECT_EQ(animator->GetFloat("A"), 0.0f);
}

TEST_F(HitReactionTest, TakeDamgePlaysAReactionUnlessSwitchedOff) {
    Load(Reaction("Flinch", "A", 0, 100));
    fighter->TakeDamge(25);
    EXPECT_EQ(fighter->currentHealth(), 475.0f);
    EXPECT_EQ(animator->GetFloat("A"), 1.0f);
    // No time has passed since the hit, so A would still read 1 without this.
    Reset();
    fighter->activateHitAnimationsFromAbilityEffect = false;
    fighter->MakePlayerAgainInputWorking();
    EXPECT_EQ(animator->GetFloat("A"), 0.0f);
}

TEST_F(HitReactionTest, BoolParametersWarnUnlessExactlyTrueOrFalse) {
    // The lower-case on-value is understood but still logs the first warning. The off-value can't
    // be read as a bool, so the end of the reaction logs the second one and leaves the parameter
    // true.
    Load(R"({"hitAnimationAnimatorParameter": "Down", "hitAnimationAnimatorParameterType": "Bool",
             "hitAnimationAnimatorOnValue": "true", "hitAnimationAnimatorOffValue": "yes"})");
    fighter->ActivateHitAnimation(false);
    EXPECT_TRUE(animator->GetBool("Down")) << "read without regard to case";
    EXPECT_EQ(world->log().Count(QOR_AnimatorParameter::kBadBoolText), 1);
    world->StepSeconds(3.1f);
    EXPECT_TRUE(animator->GetBool("Down")) << "\"yes\" sets nothing";
    EXPECT_EQ(world->log().Count(QOR_AnimatorParameter::kBadBoolText), 2);
}

// A reaction with nothing to play is not started, but whatever its start would have done still
// happens: the host is found or made, and an animator's runner is added.
TEST(IdleHitReaction, KeepsWhatItsStartDoes) {
    struct Case {
        const char* name;
        const char* fighter;  // components before the state manager
        bool switchHostOff;  // after a first hit
        bool runnerAdded;
    };
    const Case cases[] = {
        {"no host yet", "", false, false},
        {"host switched off", "", true, false},
        {"animator without a runner", R"({"type": "Animator"},)", false, true},
    };
    // A new world for each case starts with no host and an empty log, so the count of creation
    // messages below belongs to this case alone.
    for (const Case& c : cases) {
        engine::testing::TempDir dir;
        engine::testing::World world(dir.path());
        // The reaction is an empty object: with every field at its default it has neither a
        // parameter nor clips.
        const std::string scene = std::string(R"({"name": "Arena", "objects": [{"name": "Fighter", "components": [)") +
                                  c.fighter + R"({"type": "QOR_StateManager", "HitAnimations": [{}]}]}]})";
        ASSERT_TRUE(world.LoadSceneJson(scene)) << world.log().Dump();
        world.StepFrames(1);
        auto* fighter = world.Find("Fighter")->GetComponent<QOR_StateManager>();
        ASSERT_EQ(world.Find(QOR_Utilities::kPoolName), nullptr) << c.name;
        if (c.switchHostOff) {
            fighter->ActivateHitAnimation(false);
            world.Find(QOR_Utilities::kPoolName)->SetActive(false);
        }
        fighter->ActivateHitAnimation(false);
        // This search passes over switched-off objects, so finding the host also proves that it is
        // active. With a single creation message in the log, the second hit must have revived the
        // old host instead of making another.
        const engine::GameObject* pool = engine::GameObject::Find(QOR_Utilities::kPoolName);
        ASSERT_NE(pool, nullptr) << c.name << ": the host is switched on again or made";
        EXPECT_EQ(world.log().Count("has been created automatically"), 1) << c.name;
        EXPECT_EQ(world.Find("Fighter")->GetComponent<QOR_AnimationsRunner>() != nullptr, c.runnerAdded) << c.name;
    }
}

}  // namespace
}  // namespace QORToolkit
