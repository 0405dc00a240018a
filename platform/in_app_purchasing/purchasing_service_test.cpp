/*
 * Runs the store through listing, buying, confirming and restoring, with a listener that records
 * each delivery. The fixture scripts the store's settings and waits for initialisation, so each
 * test starts with two products on sale. Tests then make a request, step a frame for the answer
 * and inspect what was delivered and what is still pending.
 */
#include "platform/in_app_purchasing/purchasing_service.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fields_json.h"
#include "engine/testing/world.h"

namespace platform {
namespace {

// The store with a listener that answers Pending, as a game does until it has granted.
class PurchasingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The wait is read when a request is queued, so it has to be set before the store is
        // initialised; zero leaves only the wait in frames.
        store().settings.answerSeconds = 0.0f;
        store().settings.listing = {{"coins", "0,99 €", 0.99, "EUR", true}, {"vip", "$9.99", 9.99, "USD", true}};
        StoreListener listener;
        listener.processPurchase = [this](const Product& p) {
            delivered.push_back(p);
            return PurchaseProcessingResult::Pending;
        };
        // The third product is missing from the listing on purpose, to show that the store leaves
        // it out.
        store().Initialize(std::move(listener), {{"coins", "coins", ProductKind::Consumable},
                                                 {"vip", "vip", ProductKind::NonConsumable},
                                                 {"unlisted", "unlisted", ProductKind::Consumable}});
        world.StepFrames(2);
    }
    static PurchasingService& store() { return PurchasingService::Current(); }

    engine::testing::World world;
    std::vector<Product> delivered;
};

TEST_F(PurchasingServiceTest, ListsOnlyListedProductsWithTheirPrices) {
    ASSERT_TRUE(store().isInitialized());
    EXPECT_EQ(store().all().size(), 2u);
    EXPECT_EQ(store().WithID("unlisted"), nullptr);
    const Product* coins = store().WithID("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->metadata.localizedPriceString, "0,99 €");
    EXPECT_DOUBLE_EQ(coins->metadata.localizedPrice, 0.99);
    EXPECT_EQ(coins->metadata.isoCurrencyCode, "EUR");
}

TEST_F(PurchasingServiceTest, APurchaseArrivesLaterSignedAndStaysPendingUntilConfirmed) {
    store().InitiatePurchase("coins");
    // Nothing may arrive inside the request itself; the delivery needs the frame stepped below.
    EXPECT_TRUE(delivered.empty());
    world.StepFrames(1);
    ASSERT_EQ(delivered.size(), 1u);
    const engine::json receipt = engine::json::parse(delivered[0].receipt);
    // The payload is a JSON text inside the receipt's JSON, so it takes a second parse.
    const engine::json payload = engine::json::parse(receipt["Payload"].get<std::string>());
    EXPECT_EQ(receipt["Store"], "AndroidStore");
    EXPECT_EQ(receipt["TransactionID"], delivered[0].transactionID);
    EXPECT_TRUE(store().VerifySignature(payload["json"], payload["signature"]));
    // One added space leaves the JSON's meaning unchanged but must fail, as the signature covers
    // the exact text.
    EXPECT_FALSE(store().VerifySignature(payload["json"].get<std::string>() + " ", payload["signature"]));
    EXPECT_EQ(store().pending().size(), 1u);
    store().ConfirmPendingPurchase(delivered[0].transactionID);
    EXPECT_TRUE(store().pending().empty());
}

TEST_F(PurchasingServiceTest, ARestoreHandsBackTheNonConsumablesBought) {
    store().InitiatePurchase("coins");
    store().InitiatePurchase("vip");
    world.StepFrames(1);
    ASSERT_EQ(delivered.size(), 2u);
    bool restored = false;
    store().RestoreTransactions([&](bool ok) { restored = ok; });
    world.StepFrames(1);
    EXPECT_TRUE(restored);
    // Two purchases plus one restored: the coins are consumable and do not come back.
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2].definition.id, "vip");
    // The restored product keeps its first transaction id, which is what lets the store recognise
    // it as already pending.
    EXPECT_EQ(delivered[2].transactionID, delivered[1].transactionID);
    EXPECT_EQ(store().pending().size(), 2u);  // the restored one is not pending twice
}

}  // namespace
}  // namespace platform
