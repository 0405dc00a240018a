#pragma once
#include "engine/core/behaviour.h"
#include "shell/rewarded_video_request.h"

namespace gameplay {

enum class RewardAdType { Power1 = 0, Power2 = 1, Power3 = 2, Revive = 3, Horse = 4, FastTravel = 5 };

// The rewarded videos of the power panel: one request at a time, paid at most once, and only
// the power kinds pay (a refill of that power).
class GpRewardHandler : public engine::Behaviour {
public:
    static inline RewardAdType RewardType = RewardAdType::Power1;
    bool isRewardedVideoClicked = false;

    template <class F> void Fields(F& f) { f("isRewardedVideoClicked", isRewardedVideoClicked); }
    template <class M> static void Methods(M& m);

    void OnEnable() override { request_.End(); }
    void OnDisable() override { request_.Cancel(); }
    void OnDestroy() override { request_.Cancel(); }

    void WatchPowerOneReward() { Watch(RewardAdType::Power1); }
    void WatchPowerTwoReward() { Watch(RewardAdType::Power2); }
    void WatchPowerThreeReward() { Watch(RewardAdType::Power3); }
    void WatchPowerFastTravelReward() { RewardType = RewardAdType::FastTravel; }
    void WatchPowerReviveReward() { RewardType = RewardAdType::Revive; }
    void ShowPowerReward() { request_.Show(); }
    void GiveReward() { request_.Give(); }
    void RewardMethod();
    void CloseRewardPower();

private:
    void Watch(RewardAdType type);

    shell::RewardedVideoRequest request_{*this, isRewardedVideoClicked, [this] { RewardMethod(); }};
};

}  // namespace gameplay
