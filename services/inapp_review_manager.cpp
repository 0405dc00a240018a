/*
 * Asks the store for a review flow after a short wait and launches it from the store's answer, as
 * only a granted request may lead to a launch.
 */
#include "services/inapp_review_manager.h"

#include "engine/debug.h"
#include "platform/in_app_review/review_service.h"

#include "engine/core/register_type.h"

namespace services {

void InappReviewManager::showRateMenu() { StartCoroutine(RequestReview()); }

engine::Routine InappReviewManager::RequestReview() {
    // Real time, so a stopped game clock does not hold up the request.
    co_await engine::WaitForSecondsRealtime{0.1f};
    platform::ReviewService::Current().RequestReviewFlow([](bool ok) {
        if (!ok) {
            engine::Debug::Log("In-app review: the store gave no review flow");
            return;
        }
        platform::ReviewService::Current().LaunchReviewFlow({});
    });
}

ENGINE_COMPONENT(InappReviewManager);

}  // namespace services
