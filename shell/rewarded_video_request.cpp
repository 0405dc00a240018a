/*
 * Carries a request from the tap to its outcome. Ask starts a short wait, after which the screen's
 * flag is raised if a video is available, the video is shown and the three outcomes are subscribed
 * to. That flag ties the steps together: it turns away a second ask, and Give pays only while it
 * is up.
 */
#include "shell/rewarded_video_request.h"

#include "engine/core/behaviour.h"
#include "services/ad_controller.h"
#include "services/my_ads_script.h"

namespace shell {

using services::AdController;
using services::MyAdsScript;

RewardedVideoRequest::RewardedVideoRequest(engine::Behaviour& screen, bool& clicked, std::function<void()> reward,
                                           bool realTime)
    : screen_(screen), clicked_(clicked), reward_(std::move(reward)), realTime_(realTime) {}

void RewardedVideoRequest::Ask() { routine_ = screen_.StartCoroutine(AskSoon()); }

engine::Routine RewardedVideoRequest::AskSoon() {
    if (realTime_) {
        co_await engine::WaitForSecondsRealtime{0.1f};
    } else {
        co_await engine::WaitForSeconds{0.1f};
    }
    // Read after the wait, so a second tap within that time finds the flag the first one raised.
    if (clicked_) co_return;
    MyAdsScript* ads = MyAdsScript::Instance();
    if (!ads) co_return;
    if (ads->IsRewardedAdAvailable()) clicked_ = true;
    Show();
}

void RewardedVideoRequest::Show() {
    if (MyAdsScript* ads = MyAdsScript::Instance()) ads->ShowRewardedVideo();
    if (clicked_) Listen();
}

void RewardedVideoRequest::Listen() {
    // Drops handlers left from an earlier Show. End also lowers the flag, so it is raised again.
    End();
    clicked_ = true;
    AdController::gaveRewardMethod().Subscribe([this] { Give(); }, this);
    AdController::cancelRewardedAdMethod().Subscribe([this] { End(); }, this);
    AdController::noRewardedVideoMethod().Subscribe([this] { End(); }, this);
}

void RewardedVideoRequest::End() {
    clicked_ = false;
    AdController::gaveRewardMethod().UnsubscribeOwner(this);
    AdController::cancelRewardedAdMethod().UnsubscribeOwner(this);
    AdController::noRewardedVideoMethod().UnsubscribeOwner(this);
}

void RewardedVideoRequest::Give() {
    if (!clicked_) return;
    // Lowered before the callback, so a repeated reward event pays nothing.
    clicked_ = false;
    reward_();
}

void RewardedVideoRequest::Cancel() {
    // An ask still in its wait could otherwise raise the flag again after End.
    screen_.StopCoroutine(routine_);
    End();
}

}  // namespace shell
