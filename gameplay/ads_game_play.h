#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// The gameplay advert timer as the hub uses it: play time since the last break or reset.
// The break itself comes with the advert scripts.
class AdsGamePlay : public engine::Behaviour {
public:
    float interval = 60.0f;  // play time between two advert breaks
    float timer = 0.0f;

    template <class F> void Fields(F& f) {
        f("interval", interval);
        f("timer", timer);
    }
    template <class M> static void Methods(M& m) { m("resetAdTime", &AdsGamePlay::resetAdTime); }

    void resetAdTime() { timer = 0.0f; }
};

}  // namespace gameplay
