/*
 * Runs the request once granted and once refused, and counts the launches.
 */
#include "services/inapp_review_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "platform/in_app_review/review_service.h"

namespace services {
namespace {

TEST(InappReviewManager, ShowsTheReviewFlowOnlyWhenTheStoreGrantsIt) {
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        engine::testing::World world;
        // Decides the store's answer, so it is set before showRateMenu starts the request.
        platform::ReviewService::Current().requestSucceeds = granted;
        ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Rate", "objects": [{"name": "Review", "components": [
            {"type": "InappReviewManager"}]}]})"));
        world.Find("Review")->GetComponent<InappReviewManager>()->showRateMenu();
        world.StepFrames(3);
        // Three frames must not be enough, or the wait before the request is gone.
        EXPECT_EQ(platform::ReviewService::Current().launched, 0);  // waits 0.1 s first
        world.StepSeconds(0.2f);
        // By now the 0.1 s are over in both runs, so a count of 0 comes from the refusal and not
        // from the wait.
        EXPECT_EQ(platform::ReviewService::Current().launched, granted ? 1 : 0);
    }
}

}  // namespace
}  // namespace services
