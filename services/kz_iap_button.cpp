/*
 * Runs one product's purchase button, from showing the price to granting and reporting the
 * purchase. Store results arrive through the shared listener events, so a button filters them by
 * its product ID. It listens for prices all its life, but for purchase results only from a
 * purchase, or a pending offer, until the first matching result. The store purchaser decides
 * whether a purchase still waits for its grant.
 */
#include "services/kz_iap_button.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/ui/text.h"
#include "platform/analytics_service/analytics_service.h"
#include "services/ad_constants.h"
#include "services/attribution_sdk_initializer.h"
#include "services/kz_analysis_manager.h"
#include "services/kz_iap_listener.h"
#include "services/store_purchaser.h"

namespace services::KZNativeIAP {

using engine::Debug;

namespace {

constexpr float kPriceDelaySeconds = 5.0f;
constexpr float kStopAppOpenSeconds = 1.0f;

}  // namespace

// The price handler is in place before the price is asked for. A waiting purchase is offered only
// after Subscribe, as the offer would otherwise find this button not listening.
void KZIAPButton::Start() {
    KZIAPListener::OnProductPriceSuccess().Subscribe(
        [this](const std::string& id, const std::string& price) { OnProductPrice(id, price); }, this);
    if (_priceTxt) _priceTxt->text = "Loading...";
    StartCoroutine(AskPriceSoon());
    StorePurchaser* purchaser = StorePurchaser::Instance();
    if (!purchaser || !purchaser->HasPending(productId)) return;
    Subscribe();
    purchaser->OfferPending(productId);
}

// The handlers capture this button, and the events outlive it, so they must be removed here.
void KZIAPButton::OnDestroy() {
    KZIAPListener::OnProductPriceSuccess().UnsubscribeOwner(this);
    Unsubscribe();
}

engine::Routine KZIAPButton::AskPriceSoon() {
    co_await engine::WaitForSecondsRealtime{kPriceDelaySeconds};
    // The purchaser is looked up after the wait, not before, as it may have come or gone
    // meanwhile.
    if (StorePurchaser* purchaser = StorePurchaser::Instance()) purchaser->getProductPrice(productId);
}

// A price that arrives while a purchase is under way leaves the purchase listening.
void KZIAPButton::OnProductPrice(const std::string& id, const std::string& price) {
    if (id != productId) return;
    Debug::Log("OnProductPriceSuccess Product ID: " + productId + " Price: " + price);
    _productPrice = price;
    isPriceLoaded = true;
    if (_priceTxt) _priceTxt->text = price;
}

void KZIAPButton::purchaseProduct() {
    // Listening starts before the purchase, so a result raised during BuyProductID is not missed.
    // The path without a purchaser ends in OnPurchaseFail, which stops listening again.
    Subscribe();
    StorePurchaser* purchaser = StorePurchaser::Instance();
    if (!purchaser) {
        Debug::LogWarning("KZIAPButton: no store purchaser in the loaded scenes");
        return OnPurchaseFail("PurchasingUnavailable");
    }
    purchaser->BuyProductID(productId);
}

void KZIAPButton::Subscribe() {
    // A second press while a purchase is under way adds no second pair of handlers, so one result
    // runs the button's events once. The flag also answers purchasePending().
    if (subscribed_) return;
    subscribed_ = true;
    KZIAPListener::purchaseSuccess().Subscribe([this](const platform::Product& p) { OnPurchaseSuccess(p); }, this);
    KZIAPListener::purchaseFail().Subscribe([this](const std::string& reason) { OnPurchaseFail(reason); }, this);
}

void KZIAPButton::Unsubscribe() {
    subscribed_ = false;
    KZIAPListener::purchaseSuccess().UnsubscribeOwner(this);
    KZIAPListener::purchaseFail().UnsubscribeOwner(this);
}

// Only a purchase still waiting for its grant is granted, so two buttons of one product, or
// a purchase offered twice, grant once.
void KZIAPButton::OnPurchaseSuccess(const platform::Product& product) {
    if (product.definition.id != productId) return;
    StorePurchaser* purchaser = StorePurchaser::Instance();
    if (!purchaser || !purchaser->IsPending(product.transactionID)) return;
    // Listening ends before the scene's grant runs, so the grant may start a new purchase and
    // subscribe afresh. Granted is called after the grant event, and reporting comes last.
    Unsubscribe();
    onPurchaseSuccess.Invoke();
    purchaser->Granted(product);
    Report(product);
    StopAppOpenSoon();
}

// A failure carries a reason but no product, so it cannot be filtered by ID as a success is.
void KZIAPButton::OnPurchaseFail(const std::string&) {
    Unsubscribe();
    onPurchaseFail.Invoke();
    StopAppOpenSoon();
}

void KZIAPButton::StopAppOpenSoon() {
    // The flag is cleared a second after the result, on success and failure alike.
    Invoke("StopAppOpen", kStopAppOpenSeconds, [] { AdConstants::Current().IsAdWasShowing = false; });
}

// The store's decimal price and currency code: the price text is for people.
void KZIAPButton::Report(const platform::Product& product) {
    if (AttributionSdkInitializer* attribution = AttributionSdkInitializer::initializer.get())
        attribution->OnProcessPurchase(product);
    // For a product "coins" the event is named "coins_Success".
    if (KZAnalysisManager* analysis = KZAnalysisManager::Instance.get()) analysis->CustomEvent(productId + "_Success");
    try {
        platform::AnalyticsService::Current().LogEvent(
            "IAP_Purchase", {{"item_id", productId},
                             {"price", fmt::format("{}", product.metadata.localizedPrice)},
                             {"currency", product.metadata.isoCurrencyCode}});
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

// Gives 0 for a consumable, 1 for a non-consumable and 2 for a subscription; other values fall
// back to 0.
int KZIAPButton::GetProdcutTypeIntfromEnum(ProductType type) {
    if (type == ProductType::SUBSCRIPTION) return 2;
    if (type == ProductType::NONCONSUMABLE) return 1;
    return 0;
}

ENGINE_COMPONENT(KZIAPButton);

}  // namespace services::KZNativeIAP
