#pragma once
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
    engine::Event<bool> updateGameSoundMethod;
};

}  // namespace services
