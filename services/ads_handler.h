#pragma once
#include "engine/core/behaviour.h"

namespace services {

// Shows the medium rectangle advert while its object is active.
class Ads_Handler : public engine::Behaviour {
public:
    template <class M> static void Methods(M& m) { m("ShowBannerAds", &Ads_Handler::ShowBannerAds); }

    void OnEnable() override;
    void OnDisable() override;
    void ShowBannerAds() {}
};

}  // namespace services
