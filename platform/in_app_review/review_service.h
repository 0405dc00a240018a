#pragma once
#include <functional>

#include "engine/engine_module.h"

namespace platform {

// In-process stand-in for the store's in-app review service: a review flow is asked for,
// then launched; each step answers on a later frame on the service clock.
class ReviewService : public engine::EngineModule {
public:
    static ReviewService& Current();

    bool requestSucceeds = true;
    int launched = 0;  // review flows shown to the player

    void RequestReviewFlow(std::function<void(bool ok)> done);
    void LaunchReviewFlow(std::function<void()> done);
};

}  // namespace platform
