/*
 * Maps settings and progress to entries in the engine's preference store, each read with a default
 * for a missing key. Nothing is held here, so a getter sees the latest setter call at once, and
 * values pass through without range checks or clamping. Switches and volumes default to 1,
 * everything else to 0. Level entries get their key from the mode number, and car entries use the
 * caller's text as the key.
 */
#include "shell/nx_game_configuration.h"

#include "engine/store/player_prefs.h"

namespace shell {

using engine::PlayerPrefs;

namespace {

// Joins the two without a separator: "CurrentLevel" and 2 give "CurrentLevel2". Getter and setter
// must both build the key here, or they would address different entries.
std::string ModeKey(const std::string& key, int modeNum) { return key + std::to_string(modeNum); }

}  // namespace

int NX_GameConfiguration::GetQuality() { return PlayerPrefs::GetInt(qualitySettingString, 0); }
void NX_GameConfiguration::SetQuality(int qulaityNum) { PlayerPrefs::SetInt(qualitySettingString, qulaityNum); }

// The entry is an integer, so it is read as one and only then converted. The default of 1 leaves a
// fresh install unmuted.
float NX_GameConfiguration::GetMusicMute() { return static_cast<float>(PlayerPrefs::GetInt(musicMuteString, 1)); }
void NX_GameConfiguration::SetMusicMute(int trigger) { PlayerPrefs::SetInt(musicMuteString, trigger); }
float NX_GameConfiguration::GetSoundMute() { return static_cast<float>(PlayerPrefs::GetInt(soundMuteString, 1)); }
void NX_GameConfiguration::SetSoundMute(int trigger) { PlayerPrefs::SetInt(soundMuteString, trigger); }

int NX_GameConfiguration::GetBgMainMenuNumber() { return PlayerPrefs::GetInt(musicBgNumString, 0); }
void NX_GameConfiguration::SetBgMainMenuNumber(int num) { PlayerPrefs::SetInt(musicBgNumString, num); }
int NX_GameConfiguration::GetBgGamePlayNumber() { return PlayerPrefs::GetInt(musicBgGNumString, 0); }
void NX_GameConfiguration::SetBgGamePlayNumber(int num) { PlayerPrefs::SetInt(musicBgGNumString, num); }
int NX_GameConfiguration::GetButtonNumber() { return PlayerPrefs::GetInt(buttonNumString, 0); }
void NX_GameConfiguration::SetButtonNumber(int num) { PlayerPrefs::SetInt(buttonNumString, num); }

// A missing entry means full volume. Values above 1 are kept as given, so 1.1 reads back as 1.1.
float NX_GameConfiguration::GetSoundVolume() { return PlayerPrefs::GetFloat(soundSettingString, 1.0f); }
void NX_GameConfiguration::SetSoundVolume(float volume) { PlayerPrefs::SetFloat(soundSettingString, volume); }
float NX_GameConfiguration::GetMusicVolume() { return PlayerPrefs::GetFloat(musicSettingString, 1.0f); }
void NX_GameConfiguration::SetMusicVolume(float volume) { PlayerPrefs::SetFloat(musicSettingString, volume); }

int NX_GameConfiguration::GetTotalCoins() { return PlayerPrefs::GetInt(totalCoinsString, 0); }
void NX_GameConfiguration::SetTotalCoins(int coins) { PlayerPrefs::SetInt(totalCoinsString, coins); }

// Holds the highest unlocked index, not a count: 0 means the first mode is open, and 2 means modes
// 0 to 2 are.
int NX_GameConfiguration::GetUnlockedMode() { return PlayerPrefs::GetInt(unlockedModeString, 0); }
void NX_GameConfiguration::SetUnlockedMode(int unlockedMode) { PlayerPrefs::SetInt(unlockedModeString, unlockedMode); }
int NX_GameConfiguration::GetCurrentMode() { return PlayerPrefs::GetInt(currentModeString, 0); }
// Not compared with the unlocked mode; the mode screen handles a locked current mode by outlining
// nothing.
void NX_GameConfiguration::SetCurrentMode(int currentMode) { PlayerPrefs::SetInt(currentModeString, currentMode); }

int NX_GameConfiguration::GetCurrentLevel(int modeNum) {
    // A mode that has never been written reads 0, whatever the other modes hold.
    return PlayerPrefs::GetInt(ModeKey(currentLevelString, modeNum), 0);
}
void NX_GameConfiguration::SetCurrentLevel(int modeNum, int currentLevel) {
    PlayerPrefs::SetInt(ModeKey(currentLevelString, modeNum), currentLevel);
}
int NX_GameConfiguration::GetUnlockedLevel(int modeNum) {
    return PlayerPrefs::GetInt(ModeKey(unlockedLevelString, modeNum), 0);
}
void NX_GameConfiguration::SetUnlockedLevel(int modeNum, int unlockedLevel) {
    PlayerPrefs::SetInt(ModeKey(unlockedLevelString, modeNum), unlockedLevel);
}

int NX_GameConfiguration::GetCurrentCycle() { return PlayerPrefs::GetInt(currentCycleString, 0); }
void NX_GameConfiguration::SetCurrentCycle(int currentCycle) { PlayerPrefs::SetInt(currentCycleString, currentCycle); }
int NX_GameConfiguration::GetInitialPref() { return PlayerPrefs::GetInt(initialPrefString, 0); }
void NX_GameConfiguration::SetInitialPref(int num) { PlayerPrefs::SetInt(initialPrefString, num); }
int NX_GameConfiguration::GetNextButton() { return PlayerPrefs::GetInt(nextButton, 0); }
void NX_GameConfiguration::SetNextButton(int n) { PlayerPrefs::SetInt(nextButton, n); }

// Car names share one key space with the settings above, so a name must not equal any of those
// keys. Renaming a car makes its stored value unreachable, and it reads 0 again.
int NX_GameConfiguration::GetBuyedCar(const std::string& carName) { return PlayerPrefs::GetInt(carName, 0); }
void NX_GameConfiguration::SetBuyedCar(const std::string& carName, int trigger) {
    PlayerPrefs::SetInt(carName, trigger);
}

}  // namespace shell
