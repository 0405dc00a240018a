/*
 * Declares the singleton component that pays out rewarded videos, with a method table through
 * which scene events can call it by name. Only rewarded_main changes anything, and it works on the
 * preference store, so the component itself holds no balance.
 */
#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace services {

// Keeps the rewarded-video cash in the store ("CASH"), for the whole run.
class rewarded : public engine::Behaviour {
public:
    static inline engine::Ref<rewarded> Instance;
    static inline const std::string cashKey = "CASH";

    template <class M> static void Methods(M& m) {
        m("rewarded_main", &rewarded::rewarded_main);
        m("SkipLevel", &rewarded::SkipLevel);
        m("RewardedLevelComplete", &rewarded::RewardedLevelComplete);
        m("adcash", &rewarded::adcash);
        m("ad_damage", &rewarded::ad_damage);
        m("rewarded_Insufficent", &rewarded::rewarded_Insufficent);
        m("UnlockNextLevel", &rewarded::UnlockNextLevel);
    }

    void Start() override;
    void OnDestroy() override;

    // "CASH" + 1000.
    void rewarded_main();
    // These have empty bodies, yet stay in the method table so that events naming them still find
    // a method.
    void SkipLevel() {}
    void RewardedLevelComplete() {}
    void adcash() {}
    void ad_damage() {}
    void rewarded_Insufficent() {}
    void UnlockNextLevel() {}
};

}  // namespace services
