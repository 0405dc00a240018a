/*
 * Drives purchases from shop buttons through StorePurchaser to the purchasing service and back,
 * checking grants, failures, pending purchases, reports and prices. The fixture loads a boot scene
 * with the purchaser, then a shop scene with one button per product, and counts the buttons'
 * success and failure events by product id. Tests choose the store's answers and their delay
 * through its settings, so a result appears only after enough frames or seconds are stepped. What
 * the purchaser holds and what the store still lists as pending are checked separately.
 */
#include "services/store_purchaser.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "platform/analytics_service/analytics_service.h"
#include "platform/attribution/attribution_service.h"
#include "platform/in_app_purchasing/purchasing_service.h"
#include "services/ad_constants.h"
#include "services/kz_iap_button.h"

namespace services {
namespace {

using KZNativeIAP::KZIAPButton;
using platform::PurchasingService;

constexpr const char* kCoins = "coins_pack_1000";
constexpr const char* kNoAds = "remove_ads";

// The catalogue includes "gems", which the default shop gives no button, so tests can buy a
// product that nobody listens for.
constexpr const char* kBoot = R"({"objects": [
    {"name": "Services", "components": [
        {"type": "KZIAPListener"}, {"type": "AttributionSdkInitializer"},
        {"type": "StorePurchaser", "IAP_SKUS_Consumables": ["coins_pack_1000", "gems"],
         "IAP_SKUS_NonConsumables": ["remove_ads"]}]}]})";

// A shop with one button per product and the restore handler.
std::string Shop(const std::vector<std::string>& products) {
    std::string objects = R"({"name": "Restore", "components": [{"type": "KZIAPRestore"}]})";
    for (const std::string& id : products) {
        // Each button's object is named after its product and has a Price child, so "gems" is
        // found as "gems" and its text as "gems/Price".
        objects += R"(, {"name": ")" + id + R"(", "components": [{"type": "KZIAPButton", "productId": ")" + id +
                   R"(", "_priceTxt": {"ref": ")" + id + R"(/Price"}}], "children": [{"name": "Price",
                   "components": [{"type": "Text"}]}]})";
    }
    return R"({"objects": [)" + objects + "]}";
}

class StorePurchaserTest : public ::testing::Test {
protected:
    void SetUp() override {
        PurchasingService& store = PurchasingService::Current();
        // No delay in seconds by default; tests that need a slower answer set their own.
        store.settings.answerSeconds = 0.0f;
        // The localized text and the decimal price are separate values, "1,09 €" and 1.09, so a
        // test can tell which of them was used.
        store.settings.listing = {{kCoins, "1,09 €", 1.09, "EUR", true},
                                  {"gems", "$4.99", 4.99, "USD", true},
                                  {kNoAds, "$2.49", 2.49, "USD", true}};
        platform::AnalyticsService::Current().TakeDefaultApp();
    }
    void Start(const std::vector<std::string>& products = {kCoins}) {
        ASSERT_TRUE(world.LoadSceneJson(kBoot, "scenes/Boot.json"));
        // Gives the store time to finish initialising before the buttons appear.
        world.StepFrames(3);
        ASSERT_TRUE(world.LoadSceneJson(Shop(products), "scenes/Shop.json"));
        world.StepFrames(1);
        // `id` is copied into the listener because the loop's reference is gone when the event
        // fires. A product without events counts as 0, since the map creates missing entries as
        // zero.
        for (const std::string& id : products) Button(id).onPurchaseSuccess.AddListener([this, id] { ++grants[id]; });
        for (const std::string& id : products) Button(id).onPurchaseFail.AddListener([this, id] { ++failures[id]; });
    }
    KZIAPButton& Button(const std::string& id) { return *world.Find(id)->GetComponent<KZIAPButton>(); }
    std::string PriceText(const std::string& id) { return world.Find(id + "/Price")->GetComponent<engine::Text>()->text; }
    engine::testing::World world;
    engine::testing::TraceCapture trace;
    std::map<std::string, int> grants;
    std::map<std::string, int> failures;
};

// Follows one purchase to its end: the button's event, the store's pending list, the analytics
// event, the attribution report and the stored grant.
TEST_F(StorePurchaserTest, ABoughtProductIsGrantedOnceAndReportedWithItsDecimalPrice) {
    Start();
    Button(kCoins).purchaseProduct();
    EXPECT_TRUE(AdConstants::Current().IsAdWasShowing);
    world.StepFrames(3);
    EXPECT_EQ(grants[kCoins], 1);
    EXPECT_FALSE(Button(kCoins).purchasePending());
    EXPECT_TRUE(PurchasingService::Current().pending().empty());

    const auto& sent = platform::AnalyticsService::Current().sent;
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "IAP_Purchase");
    // The price is sent as the decimal "1.09" with its currency apart, not as the localized "1,09
    // €".
    EXPECT_EQ(sent.back().parameters,
              (std::vector<std::pair<std::string, std::string>>{{"item_id", kCoins}, {"price", "1.09"}, {"currency", "EUR"}}));
    const auto& reported = platform::AttributionService::Current().transactions;
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].productId, kCoins);
    EXPECT_EQ(reported[0].currencyCode, "EUR");
    EXPECT_EQ(reported[0].quantity, 1);
    EXPECT_DOUBLE_EQ(reported[0].unitPrice, 1.09);
    EXPECT_FALSE(reported[0].transactionId.has_value());
    EXPECT_TRUE(reported[0].signature.has_value());

    // The flag that BuyProductID raised must have dropped again within 1.1 seconds.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(AdConstants::Current().IsAdWasShowing);
    // The transaction id has reached the preference store, which is what refuses a later replay.
    EXPECT_NE(engine::PlayerPrefs::GetString(StorePurchaser::grantedKey), "");
}

// Gems bought directly at the store must neither use up the coins button's wait nor be granted
// through it.
TEST_F(StorePurchaserTest, AnotherProductsSuccessLeavesAPendingButtonWaiting) {
    Start({kCoins});
    Button(kCoins).purchaseProduct();
    PurchasingService::Current().InitiatePurchase("gems");  // bought elsewhere, no button listens
    world.StepFrames(1);
    // Both results arrive in the same frame; the gems come first.
    EXPECT_EQ(grants[kCoins], 1);
    EXPECT_TRUE(StorePurchaser::Instance()->HasPending("gems"));
    // The one purchase left at the store is the gems; the coins were granted and confirmed.
    EXPECT_EQ(PurchasingService::Current().pending().size(), 1u);
}

// Reverses the order of arrival: coins are bought first with an answer after three frames, gems
// second with an answer after one.
TEST_F(StorePurchaserTest, OnlyItsOwnProductCompletesAPendingButton) {
    Start({kCoins});
    PurchasingService::Current().settings.answerFrames = 3;
    Button(kCoins).purchaseProduct();
    PurchasingService::Current().settings.answerFrames = 1;
    PurchasingService::Current().InitiatePurchase("gems");
    // After two frames only the gems have arrived, and the coins button must still be waiting; two
    // more frames bring its own result.
    world.StepFrames(2);
    EXPECT_EQ(grants[kCoins], 0);
    EXPECT_TRUE(Button(kCoins).purchasePending());
    world.StepFrames(2);
    EXPECT_EQ(grants[kCoins], 1);
}

// Builds a world per case instead of using the fixture, because the store's settings must be in
// place before the boot scene starts initialisation.
TEST(StorePurchaserFailures, ReachTheButtonAndReleaseTheAppOpenSkip) {
    struct Case {
        const char* what;
        bool initialises;
        bool available;
        const char* failure;
        const char* line;
    };
    // Only "cancelled" reaches the store and fails there with the given reason. The other cases
    // are turned down in BuyProductID, so their store failure stays empty and the failure comes
    // through FailNextFrame.
    for (const Case& c :
         {Case{"cancelled", true, true, "UserCancelled",
               "OnPurchaseFailed: FAIL. Product: 'coins_pack_1000', PurchaseFailureReason: UserCancelled"},
          Case{"not initialised", false, true, "", "BuyProductID FAIL. Not initialized."},
          Case{"unavailable", true, false, "",
               "BuyProductID:coins_pack_1000 FAIL. Not purchasing product, either is not found or is not available "
               "for purchase"}}) {
        SCOPED_TRACE(c.what);
        engine::testing::World fresh;
        PurchasingService& store = PurchasingService::Current();
        store.settings.answerSeconds = 0.0f;
        store.settings.initialises = c.initialises;
        store.settings.purchaseFailure = c.failure;
        store.settings.listing = {{kCoins, "$0.99", 0.99, "USD", c.available}};
        ASSERT_TRUE(fresh.LoadSceneJson(kBoot, "scenes/Boot.json"));
        fresh.StepFrames(3);
        ASSERT_TRUE(fresh.LoadSceneJson(Shop({kCoins}), "scenes/Shop.json"));
        fresh.StepFrames(1);
        KZIAPButton& button = *fresh.Find(kCoins)->GetComponent<KZIAPButton>();
        int failed = 0;
        button.onPurchaseFail.AddListener([&] { ++failed; });
        button.purchaseProduct();
        // Covers both routes: the store's answer and the one-frame delay of FailNextFrame.
        fresh.StepFrames(3);
        // Exactly one failure event: a refused purchase must not be reported twice.
        EXPECT_EQ(failed, 1);
        EXPECT_FALSE(button.purchasePending());
        EXPECT_TRUE(fresh.log().Contains(c.line)) << fresh.log().Dump();
        fresh.StepSeconds(1.1f);
        EXPECT_FALSE(AdConstants::Current().IsAdWasShowing);
    }
}

TEST_F(StorePurchaserTest, APurchaseLeftByASceneChangeGoesToTheNextButtonOfItsProduct) {
    Start();
    // Five frames leave time to replace the scene before the store answers.
    PurchasingService::Current().settings.answerFrames = 5;
    Button(kCoins).purchaseProduct();
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": []})", "scenes/Elsewhere.json"));
    world.StepFrames(6);
    // The purchaser outlived the scene change, took the answer and kept it, as no button was there
    // to grant it.
    EXPECT_TRUE(StorePurchaser::Instance()->HasPending(kCoins));
    EXPECT_EQ(PurchasingService::Current().pending().size(), 1u);

    // Two buttons of the product start together; the purchase is granted once, at the first.
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Waiting0"}, {"name": "Waiting1"},
        {"name": "Button0", "components": [{"type": "KZIAPButton", "productId": "coins_pack_1000", "onPurchaseSuccess":
            [{"target": {"ref": "Waiting0"}, "component": "GameObject", "method": "SetActive", "arg": false}]}]},
        {"name": "Button1", "components": [{"type": "KZIAPButton", "productId": "coins_pack_1000", "onPurchaseSuccess":
            [{"target": {"ref": "Waiting1"}, "component": "GameObject", "method": "SetActive", "arg": false}]}]}]})",
                                    "scenes/Shop.json"));
    engine::GameObject* first = world.Find("Waiting0");
    engine::GameObject* second = world.Find("Waiting1");
    world.StepFrames(1);
    // Each button's success event switches off its own object, so the active states show which
    // button received the grant: Waiting0 off, Waiting1 still on.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(StorePurchaser::Instance()->HasPending(kCoins));
    EXPECT_TRUE(PurchasingService::Current().pending().empty());
    // Confirmation follows the grant, although the button that began the purchase is long gone.
    EXPECT_TRUE(trace.Has("iap confirmed GPA.0001"));
}

// Makes one real purchase first, so that GPA.0001 is on the granted list, then hands products
// straight to the purchaser's callback through Deliver.
TEST_F(StorePurchaserTest, ReceiptsThatDoNotCheckOutGrantNothing) {
    Start();
    Button(kCoins).purchaseProduct();
    world.StepFrames(3);
    ASSERT_EQ(grants[kCoins], 1);
    const platform::Product* listed = PurchasingService::Current().WithID(kCoins);
    ASSERT_NE(listed, nullptr);
    // The granted purchase as the store would hand it over again.
    platform::Product replay = *listed;
    replay.transactionID = "GPA.0001";
    const std::string json = R"({"orderId":"GPA.0001","productId":"coins_pack_1000"})";
    // The payload is itself JSON written into a string field, so the receipt is nested twice: the
    // signed text sits in "json" inside "Payload".
    auto receipt = [&](const std::string& store, const std::string& data, const std::string& signature) {
        return engine::json{{"Store", store}, {"TransactionID", replay.transactionID},
                            {"Payload", engine::json{{"json", data}, {"signature", signature}}.dump()}}
            .dump();
    };
    // The signature covers this exact text, so the receipt must carry the same string.
    const std::string signedBy = PurchasingService::Current().Sign(json);
    const std::string fresh = R"({"orderId":"GPA.0009","productId":"coins_pack_1000"})";
    struct Case {
        const char* what;
        std::string transaction;
        std::string receipt;
    };
    // "replayed" has a valid receipt and is stopped only by WasGranted. "another store" differs
    // from the purchaser's storeName, and "not JSON" cannot be read as a receipt.
    for (const Case& c : {Case{"replayed", "GPA.0001", receipt("AndroidStore", json, signedBy)},
                          Case{"forged", "GPA.0009", receipt("AndroidStore", fresh, "0000000000000000")},
                          Case{"another store", "GPA.0009",
                               receipt("AppleAppStore", fresh, PurchasingService::Current().Sign(fresh))},
                          Case{"not JSON", "GPA.0009", "Payload"}}) {
        SCOPED_TRACE(c.what);
        // Puts the button back into waiting, so a wrongly accepted product would raise the count.
        // No frame is stepped in the loop, which keeps the store's own answer to this purchase out
        // of the way.
        Button(kCoins).purchaseProduct();
        platform::Product product = replay;
        product.transactionID = c.transaction;
        product.receipt = c.receipt;
        PurchasingService::Current().Deliver(product);
        EXPECT_EQ(grants[kCoins], 1);
        // A refused receipt raises no event at all, so the button goes on waiting.
        EXPECT_TRUE(Button(kCoins).purchasePending());
    }
}

TEST_F(StorePurchaserTest, BuyingTheRemoveAdvertsProductSwitchesAdvertsOff) {
    Start({kNoAds});
    ASSERT_TRUE(AdConstants::shouldDisplayAds());
    Button(kNoAds).purchaseProduct();
    world.StepFrames(3);
    EXPECT_EQ(grants[kNoAds], 1);
    // The default is 1, so reading 0 means the purchase really stored the value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_KEY", 1), 0);
    // The restore handler in the shop scene takes part in this grant too.
    EXPECT_TRUE(world.log().Contains("KZIAPRestore: callRestoreSuccess() Product ID: remove_ads"));
}

// The price arrives while a purchase is still open; showing it must not end the button's wait for
// its result.
TEST_F(StorePurchaserTest, PricesShowFiveSecondsAfterStartAndLeaveAPurchaseListening) {
    Start();
    // Six seconds puts the store's answer after the price, which shows at five: at 5.1 seconds
    // only the price is there, at 6.1 the grant has come as well.
    PurchasingService::Current().settings.answerSeconds = 6.0f;
    EXPECT_EQ(PriceText(kCoins), "Loading...");
    Button(kCoins).purchaseProduct();
    world.StepSeconds(5.1f);
    EXPECT_EQ(PriceText(kCoins), "1,09 €");
    EXPECT_TRUE(Button(kCoins).isPriceLoaded);
    EXPECT_TRUE(Button(kCoins).purchasePending());
    world.StepSeconds(1.0f);
    EXPECT_EQ(grants[kCoins], 1);
}

// The test world reports Android, so the request must end at the platform check with that name in
// the log.
TEST_F(StorePurchaserTest, RestoreIsOnlyForTheIosStore) {
    Start();
    StorePurchaser::Instance()->RestorePurchases();
    EXPECT_TRUE(world.log().Contains("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
}

}  // namespace
}  // namespace services
