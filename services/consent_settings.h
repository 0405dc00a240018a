#pragma once
#include "engine/engine_module.h"

namespace services {

// The player's consent, as every advert and analytics service is told it. One setting for the
// run: the data folder's "services.json" (section "consent") may set it, and a consent dialogue
// would write its answer here before the services start. The defaults grant everything.
class ConsentSettings : public engine::EngineModule {
public:
    // Made on first use, with the data folder's values.
    static ConsentSettings& Current();

    bool hasUserConsent = true;
    bool doNotSell = false;
    bool adUserData = true;
    bool analyticsStorage = true;
    bool adPersonalization = true;
    bool adStorage = true;

    template <class F> void Fields(F& f) {
        f("hasUserConsent", hasUserConsent);
        f("doNotSell", doNotSell);
        f("adUserData", adUserData);
        f("analyticsStorage", analyticsStorage);
        f("adPersonalization", adPersonalization);
        f("adStorage", adStorage);
    }
};

}  // namespace services
