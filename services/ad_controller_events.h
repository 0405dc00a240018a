#pragma once
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/engine_module.h"

namespace services {

// The advert controller's static events. They belong to the run, not to a controller, so
// handlers may subscribe before any controller exists.
class AdControllerEvents : public engine::EngineModule {
public:
    static AdControllerEvents& Current();

    engine::Event<> gaveRewardMethod;        // a rewarded video closed with its reward earned
    engine::Event<> cancelRewardedAdMethod;  // a rewarded video closed without its reward
    engine::Event<> noRewardedVideoMethod;   // none was ready, or it failed to display
    engine::Event<> reviewDialogMethod;
    engine::Event<> mediationSdkInitializationAddition;
    engine::Event<const std::map<std::string, std::string>&> onCloudRemoteConfigSuccess;
    engine::Event<bool> updateGameSoundMethod;
    // Kept for subscribers; nothing raises them.
    engine::Event<> bannerLoadingFailedMethod;
    engine::Event<> bannerLoadingSuccessfulMethod;
    engine::Event<> nativeBannerLoadingFailedMethod;
    engine::Event<> nativeBannerShowMethod;
    engine::Event<> rewardedAdLoadMethod;
    engine::Event<> rewardedAdLoadFailedMethod;
    engine::Event<> rewardedAdShowingMethod;
    engine::Event<> rewardedAdShowingFailedMethod;
};

}  // namespace services
