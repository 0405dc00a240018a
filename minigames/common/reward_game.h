#pragma once
// The part every game's controller shares: its scene instance, the doubled claim, the advert
// stand-in and the pending reward. Each game keeps its own fields, registration and flow.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/singleton_claim.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/common/mini_game_totals.h"

namespace minigames {

template <class Derived> class RewardGame : public engine::Behaviour {
public:
    static Derived* ins() { return _ins.get(); }

    int rewardMultiplier = 1;

    void OnDestroy() override {
        if (_ins.get() == this) _ins = nullptr;
    }

    // Claims the pending reward twice over; the games name their claim as their scenes call it.
    void DoubleReward() {
        rewardMultiplier = 2;
        LogRewardMultiplier(rewardMultiplier);
        Derived& game = static_cast<Derived&>(*this);
        if constexpr (requires { game.ClaimRewards(); })
            game.ClaimRewards();
        else
            game.ClaimReward();
    }
    void CallRewardedAd() { minigames::CallRewardedAd(); }
    void SavePlayerProgress(const std::string& st, int value) { MiniGameTotals::SavePlayerProgress(st, value); }

    bool rewardPending() const { return pending_.pending(); }

protected:
    // The first controller to wake in a scene is the one `ins` finds.
    void ClaimInstance() {
        engine::ClaimSingleton(_ins, static_cast<Derived*>(this), engine::SingletonClaim::FirstWins);
    }

    PendingReward pending_;

private:
    static inline engine::Ref<Derived> _ins;
};

}  // namespace minigames
