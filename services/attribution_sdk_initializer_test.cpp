/*
 * Drives the initializer through a loaded scene and a live fake store purchase, then reads the
 * results back from the attribution service. The fixture loads one component with its own key and
 * steps a frame, so both tests begin with the service already connected. From there one test
 * raises a paid-impression event, and the other passes receipts of varying shape to
 * OnProcessPurchase and looks at the service's transaction list.
 */
#include "services/attribution_sdk_initializer.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/fields_json.h"
#include "engine/testing/world.h"
#include "platform/ad_mediation/mediation_service.h"
#include "platform/attribution/attribution_service.h"

namespace services {
namespace {

using platform::AttributionService;

class AttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Attribution",
            "components": [{"type": "AttributionSdkInitializer", "attributionKey": "key-1"}]}]})"));
        world.StepFrames(1);
    }
    // Only the receipt varies between cases. The price is given both as display text and as the
    // number 0.99, and the reported unit price is checked against the number.
    static platform::Product Coins(std::string receipt) {
        return {{"coins", "coins", platform::ProductKind::Consumable}, {"0,99 €", 0.99, "EUR"}, true, "GPA.1",
                std::move(receipt)};
    }
    // The payload is dumped to text before it goes in, so the receipt is JSON holding a string
    // that is itself JSON and has to be parsed a second time.
    static std::string Receipt(const std::string& store, const engine::json& payload) {
        return engine::json{{"Store", store}, {"TransactionID", "GPA.1"}, {"Payload", payload.dump()}}.dump();
    }

    engine::testing::World world;
};

TEST_F(AttributionTest, ConnectsWithItsKeyAndCountsPaidImpressions) {
    AttributionService& service = AttributionService::Current();
    EXPECT_EQ(service.key(), "key-1");
    EXPECT_TRUE(service.connected());
    EXPECT_EQ(service.appStoreType(), platform::AppStoreType::GooglePlay);
    platform::MediationService::Current().events(platform::AdFormat::Interstitial).revenuePaid.Invoke({});
    EXPECT_EQ(service.impressions, 1);
}

TEST_F(AttributionTest, OnlyAWellFormedStoreReceiptIsReported) {
    const engine::json good{{"json", "{\"orderId\":\"GPA.1\"}"}, {"signature", "abc"}};
    struct Case {
        const char* what;
        std::string receipt;
        bool reported;
    };
    for (const Case& c : {Case{"android store", Receipt("AndroidStore", good), true},
                          Case{"another store", Receipt("AppleAppStore", good), false},
                          Case{"not JSON", "{receipt", false}, Case{"not an object", "[1, 2]", false},
                          Case{"no payload", R"({"Store": "AndroidStore"})", false},
                          Case{"payload not JSON", R"({"Store": "AndroidStore", "Payload": "{x"})", false},
                          Case{"no signature", Receipt("AndroidStore", {{"json", "{}"}}), false},
                          Case{"json not text", Receipt("AndroidStore", {{"json", 5}, {"signature", "abc"}}), false}}) {
        SCOPED_TRACE(c.what);
        // The service keeps its transactions between cases, so without this the count would
        // include earlier ones and index 0 could be a stale entry.
        AttributionService::Current().transactions.clear();
        AttributionSdkInitializer::initializer->OnProcessPurchase(Coins(c.receipt));
        ASSERT_EQ(AttributionService::Current().transactions.size(), c.reported ? 1u : 0u);
        if (!c.reported) continue;
        const platform::AttributionTransaction& t = AttributionService::Current().transactions[0];
        EXPECT_EQ(t.productId, "coins");
        EXPECT_EQ(t.currencyCode, "EUR");
        EXPECT_EQ(t.quantity, 1);
        EXPECT_DOUBLE_EQ(t.unitPrice, 0.99);
        // What is reported is the inner "json" text of the payload, with the store's outer
        // wrapping removed.
        EXPECT_EQ(t.receipt, "{\"orderId\":\"GPA.1\"}");
        EXPECT_EQ(t.signature, "abc");
        // The product carries the id "GPA.1", yet the Android path takes no transaction id, so the
        // field stays unset.
        EXPECT_FALSE(t.transactionId.has_value());
    }
}

}  // namespace
}  // namespace services
