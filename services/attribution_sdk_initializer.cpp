#include "services/attribution_sdk_initializer.h"

#include <optional>

#include "engine/core/fields_json.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "platform/attribution/attribution_service.h"

namespace services {

using platform::AttributionService;

namespace {

std::optional<engine::json> ObjectIn(const std::string& text) {
    engine::json parsed = engine::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> TextIn(const engine::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

void AttributionSdkInitializer::Awake() {
    engine::ClaimSingleton(initializer, this, engine::SingletonClaim::LastWins);
}

void AttributionSdkInitializer::Start() {
    AttributionService& service = AttributionService::Current();
    service.UseKey(attributionKey);
    service.SetAppStoreType(platform::AppStoreType::GooglePlay);
    service.Connect();
    service.SubscribeToMediationImpressions();
}

void AttributionSdkInitializer::OnDestroy() {
    if (initializer.get() == this) initializer = nullptr;
}

// The store's decimal price and currency code, never the price text.
void AttributionSdkInitializer::OnProcessPurchase(const platform::Product& product) {
    const std::optional<engine::json> receipt = ObjectIn(product.receipt);
    if (!receipt) return;
    const std::optional<std::string> store = TextIn(*receipt, "Store");
    const std::optional<std::string> payloadText = TextIn(*receipt, "Payload");
    if (store != "AndroidStore" || !payloadText) return;
    const std::optional<engine::json> payload = ObjectIn(*payloadText);
    if (!payload) return;
    const std::optional<std::string> data = TextIn(*payload, "json");
    const std::optional<std::string> signature = TextIn(*payload, "signature");
    if (!data || !signature) return;
    CompletedAndroidPurchase(product.definition.id, product.metadata.isoCurrencyCode, 1,
                             product.metadata.localizedPrice, *data, *signature);
}

void AttributionSdkInitializer::CompletedAndroidPurchase(const std::string& ProductId,
                                                         const std::string& CurrencyCode, int Quantity,
                                                         double UnitPrice, const std::string& Receipt,
                                                         const std::string& Signature) {
    AttributionService::Current().ReportTransaction(
        {ProductId, CurrencyCode, Quantity, UnitPrice, std::nullopt, Receipt, Signature});
}

void AttributionSdkInitializer::CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode,
                                                     int Quantity, double UnitPrice, const std::string& TransactionId,
                                                     const std::string& Receipt) {
    AttributionService::Current().ReportTransaction(
        {ProductId, CurrencyCode, Quantity, UnitPrice, TransactionId, Receipt, std::nullopt});
}

ENGINE_COMPONENT(AttributionSdkInitializer);

}  // namespace services
