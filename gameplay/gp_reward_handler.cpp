/*
 * Starts the rewarded videos of the power panel and pays out the refill for the power that was
 * chosen. `Watch` notes the kind and hands over to the shared request, which calls `RewardMethod`
 * back when the reward is due. The kind is kept in a static, so the payout goes by the latest
 * choice.
 */
#include "gameplay/gp_reward_handler.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "gameplay/ads_game_play.h"
#include "gameplay/hub_access.h"
#include "gameplay/powers_handler.h"
#include "services/my_ads_script.h"

namespace gameplay {

namespace {

// Placeholders until the attribution service issues its own identifiers.
constexpr std::array<const char*, 3> kRewardTokens{"rp0a01", "rp0a02", "rp0a03"};

}  // namespace

template <class M> void GpRewardHandler::Methods(M& m) {
    m("WatchPowerOneReward", &GpRewardHandler::WatchPowerOneReward);
    m("WatchPowerTwoReward", &GpRewardHandler::WatchPowerTwoReward);
    m("WatchPowerThreeReward", &GpRewardHandler::WatchPowerThreeReward);
    m("WatchPowerFastTravelReward", &GpRewardHandler::WatchPowerFastTravelReward);
    m("WatchPowerReviveReward", &GpRewardHandler::WatchPowerReviveReward);
    m("CloseRewardPower", &GpRewardHandler::CloseRewardPower);
}

ENGINE_COMPONENT(GpRewardHandler);

// The kind and the clicked flag are set before the request is shown, since the request holds the
// flag by reference and the payout reads the kind.
void GpRewardHandler::Watch(RewardAdType type) {
    RewardType = type;
    if (GameplayScript_Handler* hub = Hub(); hub && hub->gpAds) hub->gpAds->resetAdTime();
    services::MyAdsScript* ads = services::MyAdsScript::Instance();
    if (ads && ads->IsRewardedAdAvailable()) isRewardedVideoClicked = true;
    ShowPowerReward();
}

void GpRewardHandler::RewardMethod() {
    request_.End();
    const int power = static_cast<int>(RewardType);
    // Revive, Horse and FastTravel stop here, which also keeps the token index within 0 to 2.
    if (power > static_cast<int>(RewardAdType::Power3)) return;
    if (PowersHandler* panel = PowersHandler::Instance()) {
        if (RewardType == RewardAdType::Power1) panel->PowerOneRest();
        if (RewardType == RewardAdType::Power2) panel->PowerTwoRest();
        if (RewardType == RewardAdType::Power3) panel->PowerThreeRest();
    }
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) {
        // Event names count from 1 and tokens from 0: Power2 has the value 1, so it reports
        // "Rewarded_Video_Power_2_Clk" with the second token.
        ads->CustomEvent(fmt::format("Rewarded_Video_Power_{}_Clk", power + 1));
        ads->AttributionCustomEvent(kRewardTokens[static_cast<std::size_t>(power)]);
    }
}

void GpRewardHandler::CloseRewardPower() { engine::Time::timeScale = 1.0f; }

}  // namespace gameplay
