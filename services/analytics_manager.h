/*
 * Gives screens one shared object to report game, advert and purchase events to, with each report
 * an empty inline call. Arguments are accepted and dropped, so a call changes no state and may
 * come at any time in any order.
 */
#pragma once
#include <string>

#include "engine/core/generic_singleton_class.h"

namespace services {

// Analytics hooks kept for the screens that call them; none sends anything.
class AnalyticsManager : public engine::GenericSingletonClass<AnalyticsManager> {
public:
    // Values count up from 0 in the order written, so a new one belongs at the end if the numbers
    // of the others are to stay.
    enum class rewardedstate {
        FREE_COINS,
        EXTRA_LIFE,
        POWER_INCREASE,
        HEALTH_INCREASE,
        UNLOCK_LEVEL,
        NO_VIDEO,
        UNLOCK_PLAYER,
        DOUBLE_COINS
    };
    enum class levelState { LEVEL_STARTED, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };

    // The string given in Fields is the name scene data uses for this setting; renaming the member
    // alone does not change it.
    bool TimeSpentAnalytics = true;

    template <class F> void Fields(F& f) { f("TimeSpentAnalytics", TimeSpentAnalytics); }

    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    void HouseAdsNameEvent(const std::string&) {}
    void HouseAds_SpecificGameEvent_Click(const std::string&, const std::string&) {}
    void otherads(int) {}
    void adsServed(const std::string&) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool) {}
    void characterUnlock(int) {}
    void characterDeath(int, int) {}
    void userTimeSpent() {}
    void rewarded_watch(rewardedstate, int, int) {}
    void LevelStatus(levelState, int) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(const std::string&) {}
    void InHouseLoadStatus(const std::string&) {}
    void languageSelect(const std::string&) {}
    void inAppPurchaseAnalytics(const std::string&, bool) {}
    void AutoFire(const std::string&, bool) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void NeverAskAgainForRemoveAds() {}
    void crossPromotionAnalysis(const std::string&) {}
};

}  // namespace services
