#pragma once
#include "engine/core/generic_singleton_class.h"

namespace services::KZAltOpenAds {

// The second network's app-open launcher: it stays across scene loads and loads nothing yet.
class AppOpenAdLauncher : public engine::GenericSingletonClass<AppOpenAdLauncher> {
public:
    template <class M> static void Methods(M& m) { m("LoadAd", &AppOpenAdLauncher::LoadAd); }

    void OnEnable() override;
    void Start() override {}
    void LoadAd() {}
};

}  // namespace services::KZAltOpenAds
