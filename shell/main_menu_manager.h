#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "shell/rewarded_video_request.h"
#include "shell/screen_leave_fields.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace shell {

// The main menu: the selected character's model, the next menu track, the coin total,
// the menu's panels and links, a rewarded video for 500 coins, and Play.
class MainMenu_Manager : public engine::Behaviour, public ScreenLeaveFields {
public:
    static inline engine::Ref<MainMenu_Manager> instance;
    static constexpr int rewardedVideoCoins = 500;

    std::vector<engine::Ref<engine::GameObject>> objectSelected;  // one model per character
    engine::Ref<engine::GameObject> MainMenuPanel;
    engine::Ref<engine::GameObject> SettingsPanel;
    engine::Ref<engine::GameObject> RateUsPanel;
    engine::Ref<engine::GameObject> MoreGamesPanel;
    engine::Ref<engine::GameObject> PrivacyPolicyPanel;
    engine::Ref<engine::GameObject> fxParticles;
    engine::Ref<engine::AudioClip> startgpSound;
    engine::Ref<engine::AudioClip> settingsOpen;
    engine::Ref<engine::AudioClip> settingsClose;
    std::string moreGamesLink;
    std::string pplink;
    bool isUnlockedCursor = false;
    bool isRewardedVideoClicked = false;  // a video was asked for while one was available

    template <class F> void Fields(F& f) {
        ScreenLeaveFields::Fields(f);
        f("objectSelected", objectSelected);
        f("MainMenuPanel", MainMenuPanel);
        f("SettingsPanel", SettingsPanel);
        f("RateUsPanel", RateUsPanel);
        f("MoreGamesPanel", MoreGamesPanel);
        f("PrivacyPolicyPanel", PrivacyPolicyPanel);
        f("fxParticles", fxParticles);
        f("startgpSound", startgpSound);
        f("settingsOpen", settingsOpen);
        f("settingsClose", settingsClose);
        f("moreGamesLink", moreGamesLink);
        f("pplink", pplink);
        f("isUnlockedCursor", isUnlockedCursor);
    }
    // Scene events pass no objects: the panel operations take the panel's object name.
    template <class M> static void Methods(M& m) {
        m("Play", &MainMenu_Manager::Play);
        m("Exitbtn", &MainMenu_Manager::Exitbtn);
        m("OpenPrivacyLink", &MainMenu_Manager::OpenPrivacyLink);
        m("OpenMoreapps", &MainMenu_Manager::OpenMoreapps);
        m("rateUsApp", &MainMenu_Manager::rateUsApp);
        m("OpenPanel", &MainMenu_Manager::OpenPanelNamed);
        m("ClosePanel", &MainMenu_Manager::ClosePanelNamed);
        m("ShowInterAD", &MainMenu_Manager::ShowInterAD);
        m("InterstitialCaller", &MainMenu_Manager::InterstitialCaller);
        m("RewardedAdMainMenu", &MainMenu_Manager::RewardedAdMainMenu);
        m("ShowIconAd", &MainMenu_Manager::ShowIconAd);
        m("RemoveIconAd", &MainMenu_Manager::RemoveIconAd);
        m("ShowBannerAd", &MainMenu_Manager::ShowBannerAd);
        m("ShowRewardedIconAd", &MainMenu_Manager::ShowRewardedIconAd);
        m("ShowRewardedBannerAd", &MainMenu_Manager::ShowRewardedBannerAd);
        m("updateCoins", &MainMenu_Manager::updateCoins);
        m("GrantCoins", &MainMenu_Manager::GrantCoins);
        m("RemoveAds", &MainMenu_Manager::RemoveAds);
        m("PlayButtonClickSound", &MainMenu_Manager::PlayButtonClickSound);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStart();
    void Play();
    void Exitbtn();
    void OpenPrivacyLink();
    void OpenMoreapps();
    void rateUsApp();
    void OpenPanel(engine::GameObject* panel);
    void ClosePanel(engine::GameObject* panel);
    void OpenPanelNamed(const std::string& panelName);
    void ClosePanelNamed(const std::string& panelName);
    void ShowInterAD();
    void InterstitialCaller();
    // Asks for a rewarded video; while one asked for is still out, another tap waits for it.
    void RewardedAdMainMenu();
    void ShowRewardedAd();
    void GiveReward();
    void RewardMethod();
    // Pays coins into the run's wallet, as a coin pack bought here does, and shows the total.
    void GrantCoins(int coins);
    void ShowIconAd();
    void RemoveIconAd();
    // The remove-adverts purchase's grant, on the run's advert facade.
    void RemoveAds();
    void ShowBannerAd() {}
    void ShowRewardedIconAd() {}
    void ShowRewardedBannerAd() {}
    void updateCoins();
    void PlayButtonClickSound();

    engine::Routine LoadingSceneManager(std::string SceneLoad);

private:
    void ShowModel(bool shown);
    engine::GameObject* FindPanel(const std::string& panelName) const;
    void Report(const std::string& event, const char* token = nullptr) const;
    void PlaySound(engine::AudioClip* clip) const;

    RewardedVideoRequest rewardedVideo_{*this, isRewardedVideoClicked, [this] { RewardMethod(); }};
};

}  // namespace shell
