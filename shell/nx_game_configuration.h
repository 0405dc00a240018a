#pragma once
#include <string>

namespace shell {

// The preference-store keys of the game's settings and progress. Every accessor reads or
// writes one stored value; nothing is cached. Stored values outlive versions of the game,
// so the key texts and their types never change.
class NX_GameConfiguration {
public:
    static inline const std::string qualitySettingString = "QualitySetting";
    static inline const std::string musicMuteString = "MuteMusic";
    static inline const std::string soundMuteString = "MuteSound";
    static inline const std::string musicBgNumString = "musicBgNum";
    static inline const std::string musicBgGNumString = "musicBgGNum";
    static inline const std::string buttonNumString = "buttonNum";
    static inline const std::string soundSettingString = "SoundVolume";
    static inline const std::string musicSettingString = "musicVolume";
    static inline const std::string totalCoinsString = "TotalCoins";
    static inline const std::string unlockedModeString = "UnlockedMode";
    static inline const std::string currentModeString = "CurrentMode";
    static inline const std::string currentLevelString = "CurrentLevel";
    static inline const std::string unlockedLevelString = "unlockedLevel";
    static inline const std::string currentCycleString = "CurrentCycle";
    static inline const std::string initialPrefString = "InitialPref";
    static inline const std::string nextButton = "nextButton";

    static int GetQuality();
    static void SetQuality(int qulaityNum);

    // Stored as integers (1 = on, 0 = muted), read back as floats.
    static float GetMusicMute();
    static void SetMusicMute(int trigger);
    static float GetSoundMute();
    static void SetSoundMute(int trigger);

    static int GetBgMainMenuNumber();
    static void SetBgMainMenuNumber(int num);
    static int GetBgGamePlayNumber();
    static void SetBgGamePlayNumber(int num);
    static int GetButtonNumber();
    static void SetButtonNumber(int num);

    static float GetSoundVolume();
    static void SetSoundVolume(float volume);
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);

    static int GetTotalCoins();
    static void SetTotalCoins(int coins);

    static int GetUnlockedMode();
    static void SetUnlockedMode(int unlockedMode);
    static int GetCurrentMode();
    static void SetCurrentMode(int currentMode);

    // Per-mode keys: the key text followed by the mode number ("CurrentLevel0").
    static int GetCurrentLevel(int modeNum);
    static void SetCurrentLevel(int modeNum, int currentLevel);
    static int GetUnlockedLevel(int modeNum);
    static void SetUnlockedLevel(int modeNum, int unlockedLevel);

    static int GetCurrentCycle();
    static void SetCurrentCycle(int currentCycle);
    static int GetInitialPref();
    static void SetInitialPref(int num);
    static int GetNextButton();
    static void SetNextButton(int n);

    // The car's name is the key itself.
    static int GetBuyedCar(const std::string& carName);
    static void SetBuyedCar(const std::string& carName, int trigger);
};

}  // namespace shell
