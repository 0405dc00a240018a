/*
 * Connects the attribution service when the component starts and reports completed store purchases
 * to it. OnProcessPurchase unpacks a store receipt and passes it on through
 * CompletedAndroidPurchase; CompletedIosPurchase is called with its values ready.
 */
#include "services/attribution_sdk_initializer.h"

#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "platform/attribution/attribution_service.h"
#include "services/store_receipt.h"

namespace services {

using platform::AttributionService;

void AttributionSdkInitializer::Awake() {
    // The newest component takes over the shared reference from an earlier one.
    engine::ClaimSingleton(initializer, this, engine::SingletonClaim::LastWins);
}

void AttributionSdkInitializer::Start() {
    AttributionService& service = AttributionService::Current();
    // The key and store type are set before Connect so that the connection is made with them.
    service.UseKey(attributionKey);
    service.SetAppStoreType(platform::AppStoreType::GooglePlay);
    service.Connect();
    service.SubscribeToMediationImpressions();
}

void AttributionSdkInitializer::OnDestroy() {
    // An older component may be destroyed after a newer one has claimed the reference; the test
    // keeps it from clearing the newer one's claim.
    if (initializer.get() == this) initializer = nullptr;
}

// The store's decimal price and currency code, never the price text.
void AttributionSdkInitializer::OnProcessPurchase(const platform::Product& product) {
    const std::optional<StoreReceipt> receipt = StoreReceipt::Read(product.receipt);
    // Anything but a complete Android receipt is dropped without a report. The empty check comes
    // first because the others look inside the receipt.
    if (!receipt || receipt->store != "AndroidStore" || !receipt->json || !receipt->signature) return;
    // The quantity is always reported as 1, so the unit price is also the total.
    CompletedAndroidPurchase(product.definition.id, product.metadata.isoCurrencyCode, 1,
                             product.metadata.localizedPrice, *receipt->json, *receipt->signature);
}

void AttributionSdkInitializer::CompletedAndroidPurchase(const std::string& ProductId,
                                                         const std::string& CurrencyCode, int Quantity,
                                                         double UnitPrice, const std::string& Receipt,
                                                         const std::string& Signature) {
    // Fields are filled by position: Android leaves the transaction id empty and gives a
    // signature.
    AttributionService::Current().ReportTransaction(
        {ProductId, CurrencyCode, Quantity, UnitPrice, std::nullopt, Receipt, Signature});
}

void AttributionSdkInitializer::CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode,
                                                     int Quantity, double UnitPrice, const std::string& TransactionId,
                                                     const std::string& Receipt) {
    // The reverse of Android: a transaction id is given and the signature stays empty.
    AttributionService::Current().ReportTransaction(
        {ProductId, CurrencyCode, Quantity, UnitPrice, TransactionId, Receipt, std::nullopt});
}

ENGINE_COMPONENT(AttributionSdkInitializer);

}  // namespace services
