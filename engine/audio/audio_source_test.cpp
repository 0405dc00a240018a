/*
 * Tests playback, one-shots, pausing, volume and asset loading by stepping a world built on a
 * temporary data folder. AudioWorld writes the folder, and its Load makes a scene with one source,
 * to which each test adds its own fields as JSON text. The playback tests then step game time and
 * compare the source's position with it, allowing a small tolerance for the sum of many steps.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/scene/resources.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// A data folder with a 2 s and a 1 s clip.
class AudioWorld {
public:
    AudioWorld() {
        dir_.Write("project.json", R"({"layers": ["Default"]})");
        dir_.Write("resources/Sounds/Two.json", R"({"type": "AudioClip", "length": 2.0})");
        dir_.Write("resources/Sounds/One.json", R"({"type": "AudioClip", "length": 1.0})");
        // Made after the files are written, so they are in place from the world's start.
        world_ = std::make_unique<testing::World>(dir_.path());
    }
    testing::World& world() { return *world_; }

    // The extra fields are pasted in right after the clip, so text that isn't empty has to begin
    // with a comma. Returns null when the scene does not load.
    AudioSource* Load(const std::string& sourceFields) {
        const std::string scene = R"({"objects": [{"name": "Speaker", "components": [
            {"type": "AudioSource", "clip": {"asset": "Sounds/Two"})" +
                                  sourceFields + "}]}]}";
        if (!world_->LoadSceneJson(scene)) return nullptr;
        return world_->Find("Speaker")->GetComponent<AudioSource>();
    }

private:
    // Declared before world_ so that it is destroyed after it: the folder outlives the world that
    // uses it.
    testing::TempDir dir_;
    std::unique_ptr<testing::World> world_;
};

// The last playing frame is length / (pitch * timeScale) * 60 - 1. For the 2 s clip at normal
// speed that is 120 - 1 = 119.
struct PlaybackCase {
    const char* fields;
    float timeScale;
    int lastPlayingFrame;  // frames of 1/60 s after which it still plays
};

class Playback : public ::testing::TestWithParam<PlaybackCase> {};

TEST_P(Playback, ClipStopsAtItsLengthInGameTime) {
    const PlaybackCase c = GetParam();
    AudioWorld audio;
    AudioSource* source = audio.Load(c.fields);
    ASSERT_NE(source, nullptr) << audio.world().log().Dump();
    Time::timeScale = c.timeScale;
    ASSERT_TRUE(source->isPlaying()) << "plays on awake at time 0";
    audio.world().StepFrames(c.lastPlayingFrame);
    EXPECT_TRUE(source->isPlaying());
    // The expected position is frames / 60 * timeScale * pitch; 239 frames at half time scale give
    // about 1.99 s.
    EXPECT_NEAR(source->time(), c.lastPlayingFrame / 60.0f * c.timeScale * source->pitch, 1e-3f);
    audio.world().StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
    // Ending the clip resets the position, so it reads exactly 0 here and not 2.
    EXPECT_EQ(source->time(), 0.0f);
}

// The clip ends on frame 120 at normal speed, on frame 60 at pitch 2 and on frame 240 at half time
// scale.
INSTANTIATE_TEST_SUITE_P(Table, Playback,
                         ::testing::Values(PlaybackCase{"", 1.0f, 119},                // 2 s
                                           PlaybackCase{R"(, "pitch": 2)", 1.0f, 59},  // 1 s
                                           PlaybackCase{"", 0.5f, 239}));              // 4 s of real time

TEST(AudioSource, LoopingClipWrapsAndKeepsPlaying) {
    AudioWorld audio;
    AudioSource* source = audio.Load(R"(, "loop": true)");
    audio.world().StepSeconds(2.5f);
    EXPECT_TRUE(source->isPlaying());
    // 2.5 s into a 2 s clip wraps once, leaving 0.5.
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST(AudioSource, PauseHoldsTimeAndPlayResumesOrRestarts) {
    AudioWorld audio;
    AudioSource* source = audio.Load("");
    audio.world().StepSeconds(0.5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    audio.world().StepSeconds(1.0f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f) << "Play on a paused source resumes";
    source->Play();
    EXPECT_EQ(source->time(), 0.0f) << "Play on a playing source restarts";
    source->Pause();
    source->UnPause();
    audio.world().StepSeconds(1.0f);
    // Play restarted the clip at 0 and no time passed between Pause and UnPause, so one second of
    // steps gives 1.0.
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
}

TEST(AudioSource, OneShotsAreCountedAndLeaveTheClipAlone) {
    AudioWorld audio;
    // The clip must stay silent here, so that isPlaying depends on the one-shots alone.
    AudioSource* source = audio.Load(R"(, "playOnAwake": false)");
    auto* one = Resources::Load<AudioClip>("Sounds/One");
    source->PlayOneShot(one, 0.5f);
    source->PlayOneShot(one);
    EXPECT_EQ(source->playingOneShotCount(), 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name, "Two");
    // The two steps fall on either side of the 1 s length: 0.99 s, then 0.99 + 0.02 = 1.01 s.
    audio.world().StepSeconds(0.99f);
    EXPECT_EQ(source->playingOneShotCount(), 2);
    audio.world().StepSeconds(0.02f);
    EXPECT_EQ(source->playingOneShotCount(), 0);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(nullptr);
    EXPECT_TRUE(audio.world().log().Contains("PlayOneShot was called with no clip"));
    source->PlayOneShot(one);
    source->Stop();
    EXPECT_EQ(source->playingOneShotCount(), 0);
}

TEST(AudioSource, DisabledSourceDoesNotPlayAndDisablingStops) {
    AudioWorld audio;
    AudioSource* source = audio.Load("");
    // Assigning the flag runs OnDisable at once, and that calls Stop, so the next check needs no
    // frame step.
    source->enabled = false;
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio.world().log().Contains("cannot play a disabled audio source"));
}

TEST(AudioSource, VolumeIsClampedFromDataAndCode) {
    AudioWorld audio;
    // The 3.5 is stored as it is and the getter brings it down to 1, while SetVolume clamps before
    // storing.
    AudioSource* source = audio.Load(R"(, "volume": 3.5)");
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-2.0f);
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetVolume(0.25f);
    EXPECT_EQ(source->volume(), 0.25f);
}

TEST(AudioListener, PauseHaltsPlaybackAndSettingsBelongToTheRun) {
    AudioWorld audio;
    AudioSource* source = audio.Load("");
    AudioListener::SetPause(true);
    AudioListener::SetVolume(1.7f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.3f);
    // Longer than the 2 s clip, so the clip would have ended by now if the listener's pause did
    // not hold it.
    audio.world().StepSeconds(3.0f);
    // The listener's pause leaves the source's own flag alone, so the source still counts as
    // playing while its time stands at 0.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    AudioListener::SetPause(false);
    audio.world().StepSeconds(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

    // The restart begins a new run, where the 0.3 set above has to be gone and both settings are
    // back at their defaults.
    audio.world().Restart();
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

TEST(AudioClip, LoadsAsynchronouslyByNameOnALaterFrame) {
    AudioWorld audio;
    auto request = Resources::LoadAsync<AudioClip>("Sounds/One");
    // The request must not finish within the call that makes it; one frame step completes it.
    EXPECT_FALSE(request->isDone);
    audio.world().StepFrames(1);
    ASSERT_TRUE(request->isDone);
    auto* clip = dynamic_cast<AudioClip*>(request->asset);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "One");
    EXPECT_EQ(clip->length, 1.0f);
}

}  // namespace
}  // namespace engine
