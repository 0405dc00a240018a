/*
 * Runs the main menu: set-up when it awakes, then handlers that scene events call by name. Opening
 * a panel hides the character model and closing it brings the model back. A rewarded video passes
 * through one request object, which ends when the menu is enabled, is cancelled when it is
 * disabled, and otherwise leads to RewardMethod and the wallet. Sound, adverts, remote settings
 * and the wallet are looked up at the moment of use, and the menu carries on when one is absent.
 */
#include "shell/main_menu_manager.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/touch_input/touch_input.h"
#include "services/ad_controller.h"
#include "services/my_ads_script.h"
#include "services/remote_config.h"
#include "shell/loading_bar_routine.h"
#include "shell/nx_sound_center.h"
#include "shell/screen_services.h"
#include "shell/selection_store_handler.h"
#include "shell/store_script_handler.h"

namespace shell {

using engine::Debug;
using services::MyAdsScript;

namespace {

// Attribution event tokens, as configured with the attribution service.
constexpr const char* kPlayToken = "p7k2qa";
constexpr const char* kExitYesToken = "x4m8ze";
constexpr const char* kMoreGamesToken = "g2n6rb";
constexpr const char* kRateUsToken = "r9t3wc";
constexpr const char* kSettingsToken = "s5d1hv";
constexpr const char* kExitPanelToken = "e8j4lu";
constexpr const char* kRewardedToken = "v3q7yf";

// These must equal the object names in the menu's scene, since panels are told apart by name
// alone.
constexpr const char* kSettingsPanelName = "GameSettingsPanel";
constexpr const char* kExitPanelName = "ExitGamePanel";

// The exit panel is not listed because opening it also reports an event, so OpenPanel gives it a
// branch of its own.
bool ClicksOnOpenAndClose(const std::string& panel) {
    return panel == "PrivacyPolicy" || panel == "MoreGamePanel" || panel == "RateUsGamePanel";
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void MainMenu_Manager::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWins);
    Report("MainManu_Screen");
    OnStart();
}

void MainMenu_Manager::Start() {
    MyAdsScript* ads = MyAdsScript::Instance();
    if (!ads) return;
    ads->ShowBannerAD();
    ads->HideMrecAD();
}

void MainMenu_Manager::Update() {
    // Works once per request: the flag is cleared after the release, so a lock set later is not
    // undone on the next frame.
    if (!isUnlockedCursor) return;
    platform::TouchInput::Current().cursorLockState = platform::CursorLockMode::None;
    isUnlockedCursor = false;
}

void MainMenu_Manager::OnEnable() { rewardedVideo_.End(); }

// A reward that arrives after the menu was hidden pays nothing here.
void MainMenu_Manager::OnDisable() { rewardedVideo_.Cancel(); }

void MainMenu_Manager::OnStart() {
    // The scale is static, so a value set by an earlier scene would otherwise still hold here.
    engine::Time::timeScale = 1.0f;
    ShowModel(true);
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->ChangeBGMusic("K");
    MainMenuPanel->SetActive(true);
    // Until this fires, the coin text keeps whatever the scene gave it.
    Invoke("updateCoins", 3.0f, [this] { updateCoins(); });
}

// ---------------------------------------------------------------- helpers

void MainMenu_Manager::Report(const std::string& event, const char* token) const {
    MyAdsScript* ads = MyAdsScript::Instance();
    if (!ads) return;
    ads->CustomEvent(event);
    // A null token sends the analytics event alone, as for the screen view and the privacy link.
    if (token) ads->AttributionCustomEvent(token);
}

void MainMenu_Manager::PlaySound(engine::AudioClip* clip) const {
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->PlayClip(clip);
}

void MainMenu_Manager::PlayButtonClickSound() { ScreenServices::Click(); }

void MainMenu_Manager::ShowModel(bool shown) {
    // A missing key counts as character 0. Both bounds are tested before the cast, since a
    // negative index would wrap to a huge one. With six models, a stored 9 shows none and logs a
    // warning, but the particles are still switched.
    const int selected = engine::PlayerPrefs::GetInt(SelectionStoreHandler::currentSelectedPlayerKey, 0);
    if (selected >= 0 && selected < static_cast<int>(objectSelected.size())) {
        objectSelected[static_cast<std::size_t>(selected)]->SetActive(shown);
    } else {
        Debug::LogWarning(
            fmt::format("MainMenu_Manager: no model for character {} among {}", selected, objectSelected.size()));
    }
    fxParticles->SetActive(shown);
}

// ---------------------------------------------------------------- buttons

void MainMenu_Manager::Play() {
    PlaySound(startgpSound);
    Report("play_btn_clk", kPlayToken);
    // Without remote settings no advert is asked for. When one is, the scene load follows at once
    // and does not wait for it to close.
    if (const services::RemoteConfig* remote = services::RemoteConfig::instance.get();
        remote && remote->inter_ad_play_Btn)
        ShowInterAD();
    engine::SceneManager::LoadScene(SceneNext);
}

void MainMenu_Manager::Exitbtn() {
    PlayButtonClickSound();
    Report("Exit_Yes_clk", kExitYesToken);
    // Quitting is put off by 1.5 seconds, so the click and the events above are sent while the
    // game still runs.
    Invoke("ExitedMethod", 1.5f, [] { engine::Application::Quit(); });
}

void MainMenu_Manager::OpenPrivacyLink() {
    PlayButtonClickSound();
    Report("Privacy_Policy_Clk");
    engine::Application::OpenURL(pplink);
}

void MainMenu_Manager::OpenMoreapps() {
    PlayButtonClickSound();
    Report("MoreGames_Clk", kMoreGamesToken);
    engine::Application::OpenURL(moreGamesLink);
}

void MainMenu_Manager::rateUsApp() {
    PlayButtonClickSound();
    Report("RateUS_Clk", kRateUsToken);
    engine::Application::OpenURL(ScreenServices::StorePageUrl());
}

void MainMenu_Manager::OpenPanel(engine::GameObject* panel) {
    // The name picks the sound, the event and, for settings, the interstitial. A panel with some
    // other name still opens, but silently and unreported, so renaming one in the scene changes
    // what happens here. The pointer must not be null.
    const std::string& name = panel->name;
    if (name == kSettingsPanelName) {
        PlaySound(settingsOpen);
        ShowInterAD();
        Report("Setting_Clk", kSettingsToken);
    } else if (ClicksOnOpenAndClose(name)) {
        PlayButtonClickSound();
    } else if (name == kExitPanelName) {
        Report("Exit_Clk", kExitPanelToken);
        PlayButtonClickSound();
    }
    ShowModel(false);
    panel->SetActive(true);
}

void MainMenu_Manager::ClosePanel(engine::GameObject* panel) {
    // Mirrors OpenPanel, except that closing reports no event and shows no advert.
    const std::string& name = panel->name;
    if (name == kSettingsPanelName) {
        PlaySound(settingsClose);
    } else if (ClicksOnOpenAndClose(name) || name == kExitPanelName) {
        PlayButtonClickSound();
    }
    ShowModel(true);
    panel->SetActive(false);
}

// Closed panels are inactive, so they are looked for among every object of the menu's scene.
engine::GameObject* MainMenu_Manager::FindPanel(const std::string& panelName) const {
    if (engine::GameObject* panel = gameObject()->scene()->FindIncludingInactive(panelName)) return panel;
    Debug::LogWarning("MainMenu_Manager: no panel named '" + panelName + "'");
    return nullptr;
}

void MainMenu_Manager::OpenPanelNamed(const std::string& panelName) {
    // Scene events reach this as "OpenPanel". An unknown name leaves the menu as it is, with the
    // warning from FindPanel.
    if (engine::GameObject* panel = FindPanel(panelName)) OpenPanel(panel);
}

void MainMenu_Manager::ClosePanelNamed(const std::string& panelName) {
    if (engine::GameObject* panel = FindPanel(panelName)) ClosePanel(panel);
}

void MainMenu_Manager::ShowInterAD() {
    // No count or waiting time is kept here, so each call asks for an advert.
    if (MyAdsScript* ads = MyAdsScript::Instance()) ads->ShowInterstatialAd();
}

void MainMenu_Manager::InterstitialCaller() { ShowInterAD(); }

void MainMenu_Manager::ShowIconAd() {
    if (MyAdsScript* ads = MyAdsScript::Instance()) ads->ShowIconAd();
}

void MainMenu_Manager::RemoveIconAd() {
    if (MyAdsScript* ads = MyAdsScript::Instance()) ads->RemoveIconAd();
}

void MainMenu_Manager::RemoveAds() {
    if (MyAdsScript* ads = MyAdsScript::Instance()) ads->RemoveAds();
}

void MainMenu_Manager::updateCoins() {
    if (!ScreenServices::ShowCoins(UserCoinsText.get())) Debug::Log(ScreenServices::noWalletLine);
}

// ---------------------------------------------------------------- rewarded video

void MainMenu_Manager::RewardedAdMainMenu() { rewardedVideo_.Ask(); }

void MainMenu_Manager::ShowRewardedAd() { rewardedVideo_.Show(); }

void MainMenu_Manager::GiveReward() { rewardedVideo_.Give(); }

void MainMenu_Manager::RewardMethod() {
    // The request ends before the coins are paid, so the payment runs with none pending.
    rewardedVideo_.End();
    Report("Rewarded_Video_Watched_MainManu", kRewardedToken);
    GrantCoins(rewardedVideoCoins);
}

void MainMenu_Manager::GrantCoins(int coins) {
    StoreScriptHandler* wallet = StoreScriptHandler::storeScript.get();
    // With no wallet the coins are dropped and the shown total stays as it was.
    if (!wallet) {
        Debug::LogError("MainMenu_Manager: no store to pay the coins into");
        return;
    }
    wallet->setRewardforPlayer(coins);
    // Refreshes the text after the payment, so the new total shows at once instead of waiting for
    // another update.
    updateCoins();
}

// ---------------------------------------------------------------- loading bar

engine::Routine MainMenu_Manager::LoadingSceneManager(std::string SceneLoad) {
    // SceneLoad is taken by value, so the coroutine's frame owns the name and it outlives the
    // caller's string while the bar fills.
    ShowModel(false);
    co_await LoadingBarRoutine::ShowAndLoad(LoadingPanel, LoadingBar, loadingDelayTime, 0.5f, SceneLoad);
}

ENGINE_COMPONENT(MainMenu_Manager);

}  // namespace shell
