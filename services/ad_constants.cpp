/*
 * Answers whether adverts and the rating and CP menus may appear, from integers kept in
 * PlayerPrefs, so the answers carry over between runs. The switches default to 1, meaning on, and
 * the session counter to 0. Turning adverts off or recording a rating also takes the banner down
 * through AdController. The instance fields are reached through Current(), while the stored flags
 * need no instance.
 */
#include "services/ad_constants.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/store/player_prefs.h"
#include "services/ad_controller.h"
#include "services/my_ads_script.h"

namespace services {

using engine::PlayerPrefs;

namespace {

constexpr const char* kAdsKey = "ADS_KEY";
constexpr const char* kRateKey = "RATE_KEY";
constexpr const char* kGameSessionKey = "GameSession";

void HideBanner() {
    // The controller may not exist yet, or may be gone, when a flag changes; the stored flag then
    // takes effect without a banner to hide.
    if (AdController* ads = AdController::instance.get()) ads->HideBannerAd(AdController::BannerAdTypes::BANNER);
}

}  // namespace

AdConstants& AdConstants::Current() { return engine::Engine::Current().Module<AdConstants>(); }

bool AdConstants::shouldDisplayAds() {
    // Both conditions must hold, so EnableAds alone does not bring adverts back once a purchase is
    // stored.
    return PlayerPrefs::GetInt(kAdsKey, 1) == 1 && PlayerPrefs::GetInt(MyAdsScript::noAdsString, 0) == 0;
}

void AdConstants::disableAds() {
    PlayerPrefs::SetInt(kAdsKey, 0);
    // Saved before the banner is touched, so the choice is already stored when the controller is
    // called.
    PlayerPrefs::Save();
    HideBanner();
}

void AdConstants::EnableAds() {
    PlayerPrefs::SetInt(kAdsKey, 1);
    PlayerPrefs::Save();
}

bool AdConstants::shouldDisplayRateMenu() { return PlayerPrefs::GetInt(kRateKey, 1) == 1; }

void AdConstants::userHasRatedApp() {
    PlayerPrefs::SetInt(kRateKey, 0);
    PlayerPrefs::Save();
    HideBanner();
}

bool AdConstants::shouldDisplayCPMenu() { return PlayerPrefs::GetInt("CP_Menu", 1) == 1; }

void AdConstants::CountGameSession() { PlayerPrefs::SetInt(kGameSessionKey, getGameSession() + 1); }

int AdConstants::getGameSession() { return PlayerPrefs::GetInt(kGameSessionKey, 0); }

bool AdConstants::CanShowFirstAppOpen() {
    const int session = getGameSession();
    const int every = Current().firstAppOpenSession;
    // Zero is handled before the modulo below, which would otherwise divide by zero; -1 allows
    // every session. With the default of 2, session 1 gives 1 % 2 = 1 and is refused, while
    // session 2 gives 0 and is allowed.
    if (every == 0) return session == 0;
    if (every == -1) return true;
    return session % every == 0;
}

bool AdConstants::isInternetReachable() {
    return engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
}

bool AdConstants::checkPackageAppIsPresent(const std::string& /*package*/) { return false; }

std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold) {
    // Bold tags go inside the colour tags, and the text is inserted as it is, without escaping.
    const std::string inner = bold ? "<b>" + text + "</b>" : text;
    return "<color=" + color + ">" + inner + "</color>";
}

}  // namespace services
