#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// Hides or shows the crosshair of the helicopter in use, which an advert break covers.
void ShowBreakCrosshair(bool shown);

// The end of a gameplay advert break, on the hub's advert loading panel: one second of real
// time after the panel shows, the interstitial is asked for and the game runs again; half a
// second later the panel goes and the buttons come back, whether or not an advert showed.
class EnableAdsLoading : public engine::Behaviour {
public:
    template <class M> static void Methods(M& m) {
        m("ShowAds", &EnableAdsLoading::ShowAds);
        m("ShowAnalytics", &EnableAdsLoading::ShowAnalytics);
    }

    void OnEnable() override;

    void ShowAds();
    void ShowAnalytics();

private:
    engine::Routine ShowAdsSoon();
};

}  // namespace gameplay
