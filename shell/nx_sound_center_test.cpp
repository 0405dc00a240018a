/*
 * Loads small JSON scenes around one sound manager and checks its clips, sources, stored numbers
 * and log lines. A test that needs certain stored settings puts them into PlayerPrefs before
 * Load(), because the manager reads its track number, mutes and volumes while waking. Menu and
 * mission tracks can be checked right after the call, while radio songs need frames to pass first,
 * since they load asynchronously. The manager survives scene loads, so a second Load() in one test
 * still returns the first instance.
 */
#include "shell/nx_sound_center.h"

#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"

namespace shell {
namespace {

using engine::PlayerPrefs;

// A sound manager of the given lists, with its four sources, in a scene of the given name.
std::string SoundScene(const std::string& name, const std::string& lists, const std::string& before = "") {
    // lists is spliced into the component after a comma that is added only when it is not empty.
    // before goes ahead of the Sound object in the array, so it has to end with its own comma.
    return R"({"name": ")" + name + R"(", "objects": [)" + before + R"(
        {"name": "Sound", "components": [{"type": "NX_SoundCenter",
            "bgAudioSource": {"ref": "Sound/Music"}, "buttonAudioSource": {"ref": "Sound/Button"},
            "vfxAudioSource": {"ref": "Sound/Vfx"}, "otherAudioSource": {"ref": "Sound/Other"})" +
           (lists.empty() ? "" : ", " + lists) + R"(}],
         "children": [
            {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false}]},
            {"name": "Button", "components": [{"type": "AudioSource", "playOnAwake": false}]},
            {"name": "Vfx", "components": [{"type": "AudioSource", "playOnAwake": false}]},
            {"name": "Other", "components": [{"type": "AudioSource", "playOnAwake": false}]}]}]})";
}

// The list has no missionSoundClip, which the "O" test relies on to see the clip kept, and one
// button click, so index 0 is the only valid number.
constexpr const char* kMenuTracks = R"("bgMenuClips": [{"asset": "Audio/Music/MainMenu_Theme01"},
    {"asset": "Audio/Music/MainMenu_Theme02"}, {"asset": "Audio/Music/MainMenu_Theme03"}],
    "CompleteSoundClip": [{"asset": "Audio/Music/Mission_Complete"}],
    "buttonClips": [{"asset": "Audio/UI/ButtonClick"}])";
constexpr const char* kSongs =
    R"("songsName": ["CityNights", "SkylineRush", "NeonAvenue", "HarbourBreeze", "MidnightPatrol"])";
// songTxt points at the Hub object itself, whose Text component then shows the song's name.
constexpr const char* kHub = R"({"name": "Hub", "components": [{"type": "GameplayScript_Handler",
    "isPlayRadio": true, "songTxt": {"ref": "Hub"}}, {"type": "Text"}]},)";
// A hub that is present with its radio off, so the flag decides and not a missing hub.
constexpr const char* kRadioOffHub = R"({"name": "Hub", "components": [{"type": "GameplayScript_Handler",
    "isPlayRadio": false}]},)";

class SoundCenterTest : public ::testing::Test {
protected:
    NX_SoundCenter& Load(const std::string& scene) {
        // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a
        // function returning a reference.
        EXPECT_TRUE(world.LoadSceneJson(scene));
        return *NX_SoundCenter::instance;
    }
    std::string MusicClip() {
        const engine::AudioClip* clip = NX_SoundCenter::instance->bgAudioSource->clip.get();
        return clip ? clip->name : "";
    }

    engine::testing::World world;
};

TEST_F(SoundCenterTest, MenuTracksRotateAndWrap) {
    PlayerPrefs::SetInt("musicBgNum", 1);
    NX_SoundCenter& sound = Load(SoundScene("Menu", kMenuTracks));  // waking takes track 1
    EXPECT_EQ(MusicClip(), "MainMenu_Theme02");
    // "K" is none of the three mission codes, so it takes the next menu track: index 2, the last
    // of 3, after which 0 is stored.
    sound.ChangeBGMusic("K");
    EXPECT_EQ(MusicClip(), "MainMenu_Theme03");
    EXPECT_TRUE(sound.bgAudioSource->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("musicBgNum"), 0);
    sound.ChangeBGMusic("K");
    EXPECT_EQ(MusicClip(), "MainMenu_Theme01");
    EXPECT_EQ(PlayerPrefs::GetInt("musicBgNum"), 1);
}

TEST_F(SoundCenterTest, StoredTrackOutsideTheListStartsFromTheFirst) {
    PlayerPrefs::SetInt("musicBgNum", 7);
    Load(SoundScene("Menu", kMenuTracks));
    EXPECT_EQ(MusicClip(), "MainMenu_Theme01");
    EXPECT_EQ(PlayerPrefs::GetInt("musicBgNum"), 1);
    EXPECT_TRUE(world.log().Contains("menu track 7 is not among 3 tracks"));
}

TEST_F(SoundCenterTest, MissionCodesTakeTheFirstTrackOrKeepTheClip) {
    NX_SoundCenter& sound = Load(SoundScene("Menu", kMenuTracks));
    // Waking has already advanced the number, so it is saved here to show that the mission codes
    // leave it alone.
    const int stored = PlayerPrefs::GetInt("musicBgNum");
    sound.ChangeBGMusic("C");
    EXPECT_EQ(MusicClip(), "Mission_Complete");
    EXPECT_EQ(PlayerPrefs::GetInt("musicBgNum"), stored);
    sound.ChangeBGMusic("O");  // no mission track: the clip stays and plays
    EXPECT_EQ(MusicClip(), "Mission_Complete");
    EXPECT_TRUE(sound.bgAudioSource->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("musicBgNum"), stored);
}

TEST_F(SoundCenterTest, NoMenuTracksIsLogged) {
    NX_SoundCenter& sound = Load(SoundScene("Menu", ""));
    EXPECT_TRUE(world.log().Contains("there is no BG Music available"));
    sound.ChangeBGMusic("K");
    EXPECT_EQ(MusicClip(), "");
}

TEST_F(SoundCenterTest, MuteSwitchesFromAFreshStore) {
    NX_SoundCenter& sound = Load(SoundScene("Menu", kMenuTracks));
    // Nothing stored counts as audible, so the first switch mutes. The default of -1 below tells a
    // stored 0 apart from a value that was never written.
    sound.MuteUnMuteSound();
    EXPECT_EQ(PlayerPrefs::GetInt("MuteSound", -1), 0);
    EXPECT_TRUE(sound.buttonAudioSource->mute && sound.vfxAudioSource->mute && sound.otherAudioSource->mute);
    sound.MuteUnMuteSound();
    EXPECT_EQ(PlayerPrefs::GetInt("MuteSound", -1), 1);
    EXPECT_FALSE(sound.buttonAudioSource->mute || sound.vfxAudioSource->mute || sound.otherAudioSource->mute);
    EXPECT_FALSE(sound.bgAudioSource->mute);
    sound.MuteUnMuteMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("MuteMusic", -1), 0);
    EXPECT_TRUE(sound.bgAudioSource->mute);
}

TEST_F(SoundCenterTest, StoredSettingsApplyOnWaking) {
    PlayerPrefs::SetInt("MuteMusic", 0);
    PlayerPrefs::SetFloat("SoundVolume", 0.4f);
    NX_SoundCenter& sound = Load(SoundScene("Menu", kMenuTracks));
    EXPECT_TRUE(sound.bgAudioSource->mute);
    EXPECT_TRUE(sound.bgAudioSource->loop);
    EXPECT_FALSE(sound.buttonAudioSource->mute);
    EXPECT_FLOAT_EQ(sound.otherAudioSource->volume(), 0.4f);
    sound.ChangeMusicVolume(1.1f);  // stored as given; the source keeps within 0..1
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume"), 1.1f);
    EXPECT_FLOAT_EQ(sound.bgAudioSource->volume(), 1.0f);
}

TEST_F(SoundCenterTest, ButtonClickOutsideTheListIsSkipped) {
    PlayerPrefs::SetInt("buttonNum", 3);
    NX_SoundCenter& sound = Load(SoundScene("Menu", kMenuTracks));
    sound.PlayButtonSound();
    EXPECT_FALSE(sound.buttonAudioSource->isPlaying());
    EXPECT_TRUE(world.log().Contains("no button click 3 among 1 clips"));
    PlayerPrefs::SetInt("buttonNum", 0);
    sound.PlayButtonSound();
    EXPECT_EQ(sound.buttonAudioSource->clip->name, "ButtonClick");
    EXPECT_TRUE(sound.buttonAudioSource->isPlaying());
}

TEST_F(SoundCenterTest, OtherSoundsAreFoundByName) {
    NX_SoundCenter& sound = Load(SoundScene("Menu", R"("otherClips": [{"asset": "Audio/Other/loseSound"},
        {"asset": "Audio/Other/applauseSound"}])"));
    // applauseSound is at position 4 of the enum, and its name there matches the second clip in
    // the list.
    sound.PlayOtherSound(NX_SoundCenter::OtherSound::applauseSound);
    EXPECT_EQ(sound.otherAudioSource->clip->name, "applauseSound");
    EXPECT_EQ(sound.otherAudioSource->playingOneShotCount(), 1);
    sound.PlayOtherSound(NX_SoundCenter::OtherSound::pauseSound);  // no match: the last one again
    EXPECT_EQ(sound.otherAudioSource->playingOneShotCount(), 2);
}

TEST_F(SoundCenterTest, RadioOnlyInTheGameplayScene) {
    NX_SoundCenter& sound = Load(SoundScene("MainMenu", kSongs));
    sound.PlayRadioSong();
    // These frames would be enough for a song to load, so an empty clip shows that none was
    // requested.
    world.StepFrames(3);
    EXPECT_EQ(MusicClip(), "");
    EXPECT_FALSE(sound.bgAudioSource->isPlaying());
}

TEST_F(SoundCenterTest, GameplaySceneWithTheRadioOnStartsASong) {
    Load(SoundScene("GameHero", std::string(kMenuTracks) + ", " + kSongs, kHub));
    EXPECT_EQ(MusicClip(), "MainMenu_Theme01");  // the load answers on a later frame
    world.StepFrames(2);
    const std::string song = MusicClip();
    // The song is random, so any name from the list passes. The quotes make it match a whole
    // entry, and an empty name would fail.
    EXPECT_NE(std::string(kSongs).find('"' + song + '"'), std::string::npos) << song;
    EXPECT_TRUE(NX_SoundCenter::instance->bgAudioSource->isPlaying());
    EXPECT_EQ(world.Find("Hub")->GetComponent<engine::Text>()->text, song);
}

TEST_F(SoundCenterTest, GameplaySceneChoosesRadioOrTrackByTheHub) {
    NX_SoundCenter& sound = Load(SoundScene("GameHero", std::string(kMenuTracks) + ", " + kSongs, kHub));
    world.StepFrames(2);
    sound.ChangeBGMusic("C");
    EXPECT_TRUE(world.log().Contains("---------PlayRadioSong"));
    // The first manager survives this load, so radioOff is the same object as sound; what differs
    // is the new scene's hub.
    NX_SoundCenter& radioOff = Load(SoundScene("GameHero", std::string(kMenuTracks) + ", " + kSongs, kRadioOffHub));
    world.StepFrames(2);
    radioOff.ChangeBGMusic("C");
    EXPECT_TRUE(world.log().Contains("---------PlayBGMusic"));
    EXPECT_EQ(MusicClip(), "Mission_Complete");
}

TEST_F(SoundCenterTest, SongsWrapBothWaysAndTheNewestRequestWins) {
    NX_SoundCenter& sound = Load(SoundScene("GameHero", kSongs));
    // Without a hub no song starts on waking, so the index moves only through these calls: 0 to 4,
    // back to 0, then 1. All three loads are requested before a frame passes, and entry 1 is
    // SkylineRush.
    sound.songIndex = 0;
    sound.PlayPreviousSong();
    EXPECT_EQ(sound.songIndex, 4);
    sound.PlayNextSong();
    EXPECT_EQ(sound.songIndex, 0);
    sound.PlayNextSong();
    EXPECT_EQ(sound.songIndex, 1);
    world.StepFrames(2);
    EXPECT_EQ(MusicClip(), "SkylineRush");
}

TEST_F(SoundCenterTest, NoSongsIsLoggedAndSkipped) {
    NX_SoundCenter& sound = Load(SoundScene("GameHero", ""));
    sound.PlayRadioSong();
    sound.PlayNextSong();
    sound.PlayPreviousSong();
    world.StepFrames(2);
    // One warning from each call; waking adds none, since without a hub the radio counts as off
    // and is not started.
    EXPECT_EQ(world.log().Count("the radio has no songs"), 3);
    EXPECT_FALSE(sound.bgAudioSource->isPlaying());
}

TEST_F(SoundCenterTest, ASecondManagerRemovesItself) {
    NX_SoundCenter& first = Load(SoundScene("Menu", kMenuTracks));
    ASSERT_TRUE(world.LoadSceneJson(SoundScene("Other", kMenuTracks)));
    // The frame gives the copy's removal time to take effect before the managers are counted.
    world.StepFrames(1);
    EXPECT_EQ(NX_SoundCenter::instance.get(), &first);
    EXPECT_EQ(engine::FindObjectsOfType<NX_SoundCenter>().size(), 1u);
}

}  // namespace
}  // namespace shell
