#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace shell {

// The coin wallet of the whole run, over the stored "TotalCoinsEarned". The first wallet
// survives scene loads; the copies later scenes bring along remove themselves.
class StoreScriptHandler : public engine::Behaviour {
public:
    static inline engine::Ref<StoreScriptHandler> storeScript;
    static inline const std::string totalCoinsKey = "TotalCoinsEarned";

    int totalEarnedCoins = 0;
    std::vector<int> rewardPerLevels;
    std::vector<int> costOfProduct;

    template <class F> void Fields(F& f) {
        f("rewardPerLevels", rewardPerLevels);
        f("costOfProduct", costOfProduct);
    }
    template <class M> static void Methods(M& m) { m("setRewardforPlayer", &StoreScriptHandler::setRewardforPlayer); }

    void Awake() override;

    int getTotalEarnedCoins();
    void setTotalEarnedCoins(int temp);
    void firstTimeComing(int temp);
    // Adds to the stored total; a sum past the largest total stops there.
    void setRewardforPlayer(int temp);
    // Whether the total covers the product's price; deducts nothing. An unknown product
    // is logged and cannot be bought.
    bool buyCurrentProduct(int temp);
    // An unknown product or level is logged and reads as 0.
    int returnCostOfProduct(int temp);
    int getRewardOfLevel(int temp);
};

}  // namespace shell
