/*
 * Gives the screens static shortcuts to the sound manager, the ads script and the wallet, and
 * holds no state of its own.
 */
#include "shell/screen_services.h"

#include "engine/application.h"
#include "engine/ui/text.h"
#include "services/my_ads_script.h"
#include "shell/nx_sound_center.h"
#include "shell/store_script_handler.h"

namespace shell {

void ScreenServices::Click() {
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->PlayButtonSound();
}

void ScreenServices::Report(const std::string& event) {
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->CustomEvent(event);
}

bool ScreenServices::ShowCoins(engine::Text* text) {
    StoreScriptHandler* wallet = StoreScriptHandler::storeScript.get();
    // Success depends on the wallet alone: with one present, a null text still returns true.
    if (!wallet) return false;
    if (text) text->text = std::to_string(wallet->getTotalEarnedCoins());
    return true;
}

std::string ScreenServices::StorePageUrl() { return "market://details?id=" + engine::Application::identifier(); }

}  // namespace shell
