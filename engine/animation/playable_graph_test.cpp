/*
 * Tests animation graphs end to end: handles build a graph, a test world steps time, and the
 * animator's clip info shows the result. The cases cover which clips are shown, how speed scales
 * time down the tree, stale handles, refused links and per-layer settings. The fixture's animator
 * plays IdleClip from its own controller, so seeing that name means no graph is driving it.
 */
#include "engine/animation/playable_graph.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip_playable.h"
#include "engine/animation/animation_layer_mixer_playable.h"
#include "engine/animation/animation_mixer_playable.h"
#include "engine/animation/animation_playable_output.h"
#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// An animator on a one-state controller and two clips for graphs to play.
class GraphWorld : public ::testing::Test {
protected:
    GraphWorld() {
        dir_.Write("resources/Hero.json", R"({"type": "AnimatorController", "parameters": [],
            "layers": [{"states": [{"name": "Idle", "motion": "IdleClip", "loop": true}]}]})");
        dir_.Write("resources/Swing.json", R"({"type": "AnimationClip", "length": 2.0})");
        dir_.Write("resources/Kick.json", R"({"type": "AnimationClip", "length": 1.0})");
        dir_.Write("resources/Upper.json", R"({"type": "AvatarMask"})");
        // The asset files are written before the world is made on their directory, and the scene
        // is loaded last because it names the Hero controller.
        world_ = std::make_unique<testing::World>(dir_.path());
        world_->LoadSceneJson(R"({"objects": [{"name": "Hero", "components": [
            {"type": "Animator", "runtimeAnimatorController": {"asset": "Hero"}}]}]})");
        animator_ = world_->Find("Hero")->GetComponent<Animator>();
        swing_ = Resources::Load<AnimationClip>("Swing");
        kick_ = Resources::Load<AnimationClip>("Kick");
    }

    // The first entry is the heaviest clip when a graph drives the animator.
    std::string ShownClip() const {
        const auto clips = animator_->GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? "" : clips.front().clip->name;
    }

    // Declared before the world and so destroyed after it; the directory outlives the world made
    // on it.
    testing::TempDir dir_;
    std::unique_ptr<testing::World> world_;
    Animator* animator_ = nullptr;
    AnimationClip* swing_ = nullptr;
    AnimationClip* kick_ = nullptr;
};

TEST_F(GraphWorld, PlayingOutputDrivesTheAnimatorsClipInfo) {
    PlayableGraph graph = PlayableGraph::Create("Runner");
    auto output = AnimationPlayableOutput::Create(graph, "QOR_Animation", animator_);
    auto mixer = AnimationMixerPlayable::Create(graph, 2);
    auto snapshot = AnimationClipPlayable::Create(graph, kick_);
    auto clip = AnimationClipPlayable::Create(graph, swing_);
    output.SetSourcePlayable(mixer);
    // This form links at weight 0, so the snapshot is attached but not shown; the clip below gets
    // weight 1.
    ASSERT_TRUE(graph.Connect(snapshot, 0, mixer, 0));
    ASSERT_TRUE(mixer.ConnectInput(1, clip, 0, 1.0f));
    EXPECT_EQ(ShownClip(), "IdleClip") << "a graph that does not play drives nothing";

    graph.Play();
    EXPECT_EQ(ShownClip(), "Swing");
    EXPECT_EQ(animator_->GetCurrentAnimatorClipInfo(0).size(), 1u) << "the weightless snapshot is not shown";
    // Kick at 0.7 now outweighs Swing at 0.3 and comes first; the output's default weight of 1
    // leaves both numbers unchanged.
    mixer.SetInputWeight(0, 0.7f);
    mixer.SetInputWeight(1, 0.3f);
    const auto both = animator_->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].clip->name, "Kick");
    EXPECT_FLOAT_EQ(both[1].weight, 0.3f);

    // Stopping ends only the driving; the output keeps its target, name and source.
    graph.Stop();
    EXPECT_EQ(ShownClip(), "IdleClip");
    EXPECT_EQ(output.GetTarget(), animator_);
    EXPECT_EQ(output.GetName(), "QOR_Animation");
    EXPECT_EQ(output.GetSourcePlayable(), mixer);
}

TEST_F(GraphWorld, TimeFlowsDownTheTreeAtEachPlayablesSpeed) {
    PlayableGraph graph = PlayableGraph::Create();
    auto output = AnimationPlayableOutput::Create(graph, "out", animator_);
    auto mixer = AnimationMixerPlayable::Create(graph, 1);
    auto clip = AnimationClipPlayable::Create(graph, swing_);
    // Belongs to the graph but is linked to nothing, so the walk from the output does not get to
    // it.
    auto loose = AnimationClipPlayable::Create(graph, kick_);
    output.SetSourcePlayable(mixer);
    mixer.ConnectInput(0, clip, 0, 1.0f);
    // Speeds multiply down the tree: 0.5 times 2.0 is 1.0, so one second moves the mixer by 0.5
    // and the clip by 1.0.
    mixer.SetSpeed(0.5);
    clip.SetSpeed(2.0);
    world_->StepSeconds(1.0f);
    EXPECT_EQ(mixer.GetTime(), 0.0) << "stopped graphs keep their time";

    graph.Play();
    world_->StepSeconds(1.0f);
    EXPECT_NEAR(mixer.GetTime(), 0.5, 1e-4);
    EXPECT_NEAR(clip.GetTime(), 1.0, 1e-4);
    EXPECT_EQ(loose.GetTime(), 0.0) << "a playable no output reaches does not move";

    Time::timeScale = 0.0f;
    world_->StepSeconds(1.0f);
    EXPECT_NEAR(mixer.GetTime(), 0.5, 1e-4) << "game time stands still";
    // Unscaled time ignores the zero time scale: one second at speed 0.5 takes the mixer from 0.5
    // to 1.0.
    graph.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    world_->StepSeconds(1.0f);
    EXPECT_NEAR(mixer.GetTime(), 1.0, 1e-4);
    // In Manual mode the world's second adds nothing; Evaluate then adds 2.0 times 0.5, taking the
    // mixer from 1.0 to 2.0.
    graph.SetTimeUpdateMode(DirectorUpdateMode::Manual);
    world_->StepSeconds(1.0f);
    graph.Evaluate(2.0f);
    EXPECT_NEAR(mixer.GetTime(), 2.0, 1e-4);
    clip.SetTime(0.25);
    EXPECT_EQ(clip.GetTime(), 0.25);
}

TEST_F(GraphWorld, DestroyingAGraphEndsItsHandles) {
    PlayableGraph graph = PlayableGraph::Create();
    auto output = AnimationPlayableOutput::Create(graph, "out", animator_);
    auto clip = AnimationClipPlayable::Create(graph, swing_);
    output.SetSourcePlayable(clip);
    graph.Play();
    EXPECT_EQ(graph.GetPlayableCount(), 1);
    EXPECT_EQ(graph.GetOutputCount(), 1);
    graph.Destroy();
    EXPECT_FALSE(graph.IsValid());
    EXPECT_FALSE(graph.IsPlaying());
    EXPECT_FALSE(clip.IsValid());
    EXPECT_FALSE(output.IsOutputValid());
    EXPECT_EQ(ShownClip(), "IdleClip");

    PlayableGraph next = PlayableGraph::Create();
    // Takes the slot the old clip left, with a higher generation, so the index matches but the old
    // handle does not.
    auto reused = AnimationClipPlayable::Create(next, kick_);
    EXPECT_TRUE(reused.IsValid());
    EXPECT_FALSE(clip.IsValid()) << "an old handle never names a newer playable";
    // A live playable starts at speed 1, so 0 here shows a failed lookup.
    EXPECT_EQ(clip.GetSpeed(), 0.0);
    EXPECT_EQ(clip.GetAnimationClip(), nullptr);
}

TEST_F(GraphWorld, BadConnectionsAreRefusedWithAReason) {
    PlayableGraph graph = PlayableGraph::Create();
    PlayableGraph other = PlayableGraph::Create();
    auto mixer = AnimationMixerPlayable::Create(graph, 1);
    auto second = AnimationMixerPlayable::Create(graph, 1);
    auto clip = AnimationClipPlayable::Create(graph, swing_);
    auto stranger = AnimationClipPlayable::Create(other, kick_);
    // Sets up the first two cases: it takes the mixer's only input and the clip's only output.
    ASSERT_TRUE(graph.Connect(clip, 0, mixer, 0));
    struct Case {
        bool connected;
        const char* reason;
    };
    // The links are tried from top to bottom as the array is built, and the log is searched
    // afterwards. The last entry first feeds mixer into second through a new port 1, which works;
    // feeding second back into mixer would then close a loop, so that AddInput gives -1 and the
    // entry is false.
    const Case cases[] = {
        {mixer.ConnectInput(0, second, 0), "input port 0 is already connected"},
        {second.ConnectInput(0, clip, 0), "the source's output is already connected"},
        {mixer.ConnectInput(3, second, 0), "input port 3 is out of range"},
        {mixer.ConnectInput(0, stranger, 0), "the source is not a playable of this graph"},
        {second.AddInput(mixer, 0) >= 0 && mixer.AddInput(second, 0) >= 0, "would make a loop"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.connected) << c.reason;
        EXPECT_TRUE(world_->log().Contains(c.reason)) << c.reason;
    }
    EXPECT_EQ(mixer.GetInputCount(), 1) << "a failed AddInput leaves no port behind";
    // Freeing the mixer's input also frees the clip's output, so the clip can now feed second,
    // whose port 0 stayed empty.
    mixer.DisconnectInput(0);
    EXPECT_FALSE(mixer.GetInput(0).IsValid());
    EXPECT_TRUE(second.ConnectInput(0, clip, 0, 1.0f));
    EXPECT_EQ(second.GetInput(0), clip);
}

TEST_F(GraphWorld, LayerMixerKeepsMasksAndAdditiveFlagsPerLayer) {
    PlayableGraph graph = PlayableGraph::Create();
    // Nothing is connected to the three inputs; mask and additive flag belong to the port, not to
    // its source.
    auto layers = AnimationLayerMixerPlayable::Create(graph, 3);
    auto* mask = Resources::Load<AvatarMask>("Upper");
    layers.SetLayerMaskFromAvatarMask(2, mask);
    layers.SetLayerAdditive(2, false);
    layers.SetLayerAdditive(1, true);
    EXPECT_EQ(layers.GetLayerMask(2), mask);
    EXPECT_EQ(layers.GetLayerMask(0), nullptr);
    EXPECT_TRUE(layers.IsLayerAdditive(1));
    EXPECT_FALSE(layers.IsLayerAdditive(2));
    // Three inputs give layers 0 to 2, so 5 is refused and logged.
    layers.SetLayerAdditive(5, true);
    EXPECT_TRUE(world_->log().Contains("input port 5 is out of range"));
}

}  // namespace
}  // namespace engine
