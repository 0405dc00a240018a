#pragma once
#include <functional>

#include "engine/schedule/routine.h"

namespace engine {
class Behaviour;
}

namespace shell {

// A screen's request for a rewarded video. The tap asks a tenth of a second later; only a
// request made while a video was available waits for its outcome, and it waits with one
// handler of each kind: a video that was not to be had, or that ends unpaid, ends the request,
// so no later video of any screen pays it.
class RewardedVideoRequest {
public:
    // `clicked` is the screen's flag of a request still out; `reward` pays a watched video.
    // `realTime` waits out the tenth of a second on the real clock, for screens over a slowed game.
    RewardedVideoRequest(engine::Behaviour& screen, bool& clicked, std::function<void()> reward,
                         bool realTime = false);
    RewardedVideoRequest(const RewardedVideoRequest&) = delete;
    RewardedVideoRequest& operator=(const RewardedVideoRequest&) = delete;

    // The tap: asks for a video shortly, unless a request is still out.
    void Ask();
    // Shows a video now.
    void Show();
    // The video was watched: pays once, if the request is still out.
    void Give();
    // Stops waiting for an outcome.
    void End();
    // The screen was hidden: a reward that arrives later pays nothing here.
    void Cancel();

private:
    engine::Routine AskSoon();
    void Listen();

    engine::Behaviour& screen_;
    bool& clicked_;
    std::function<void()> reward_;
    bool realTime_;
    engine::Coroutine routine_;
};

}  // namespace shell
