#pragma once
#include <string>

namespace engine {
class Text;
}

namespace shell {

// The shared singletons as the shell screens call them: fetched anew for every call and
// skipped when absent.
class ScreenServices {
public:
    // The sound manager's button click.
    static void Click();
    // One analytics event by readable name.
    static void Report(const std::string& event);
    // The wallet's total in `text`; false, leaving the text as it was, without a wallet.
    static bool ShowCoins(engine::Text* text);
    // What a screen logs when it has no wallet to show coins from.
    static constexpr const char* noWalletLine = "No store";
    // The game's page in the app store, where the rating links lead.
    static std::string StorePageUrl();
};

}  // namespace shell
