#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// The gameplay advert timer: after `interval` seconds of unpaused play it freezes the game
// behind the hub's advert loading panel; EnableAdsLoading gives it back. The interval is the
// remote one, read each time the timer is enabled.
class AdsGamePlay : public engine::Behaviour {
public:
    float interval = 60.0f;  // play time between two advert breaks
    float timer = 0.0f;

    template <class F> void Fields(F& f) {
        f("interval", interval);
        f("timer", timer);
    }
    template <class M> static void Methods(M& m) {
        m("resetAdTime", &AdsGamePlay::resetAdTime);
        m("ShowAudioIconAd", &AdsGamePlay::ShowAudioIconAd);
    }

    void OnEnable() override;
    void Update() override;

    void resetAdTime() { timer = 0.0f; }
    // One request for the audio icon advert, which the facade's ShowAudioAd consumes.
    void ShowAudioIconAd();

private:
    void StartBreak();
};

}  // namespace gameplay
