/*
 * Answers the two steps of a review flow through the service clock, each at least one frame after
 * its request, and counts the flows shown.
 */
#include "platform/in_app_review/review_service.h"

#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/service_clock/service_clock.h"

namespace platform {

ReviewService& ReviewService::Current() { return engine::Engine::Current().Module<ReviewService>(); }

void ReviewService::RequestReviewFlow(std::function<void(bool)> done) {
    // The outcome is read when the answer is delivered, so a change made after the request still
    // counts.
    ServiceClock::Current().Later([this, done = std::move(done)] { done(requestSucceeds); }, 1, 0.0);
}

void ReviewService::LaunchReviewFlow(std::function<void()> done) {
    ServiceClock::Current().Later(
        [this, done = std::move(done)] {
            ++launched;
            engine::Trace::Emit("review flow shown");
            if (done) done();
        },
        1, 0.0);
}

}  // namespace platform
