/*
 * Checks reading, the exact text form and the refusal of unfit input in one pass.
 */
#include "services/iap_restore_ids.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"

namespace services::KZNativeIAP {
namespace {

TEST(IAPRestoreIDs, ReadsItsJsonAndWritesItsTextForm) {
    engine::testing::World world;
    const auto ids = IAPRestoreIDs::FromJson(R"({"status": 1, "count": 2, "productIds": ["remove_ads", "vip"]})");
    ASSERT_TRUE(ids.has_value());
    // The two spaces before [0] are the end of the heading and the start of the first id.
    EXPECT_EQ(ids->ToString(), "status: 1 count: 2 productIds:  [0] remove_ads :  [1] vip : ");
    EXPECT_EQ(IAPRestoreIDs{}.ToString(), "status: -1 count: 0 productIds: ");
    // No text, an array, a word for a number and a cut-off object are each refused.
    for (const char* bad : {"", "[1]", R"({"status": "one"})", "{"}) EXPECT_FALSE(IAPRestoreIDs::FromJson(bad)) << bad;
}

}  // namespace
}  // namespace services::KZNativeIAP
