#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_module.h"
#include "platform/in_app_purchasing/purchasing_settings.h"

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductKind type = ProductKind::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

// A product as the store reports it; a bought one carries its receipt: a JSON object with
// "Store", "TransactionID" and "Payload", the payload itself JSON with "json" and "signature".
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string transactionID;
    std::string receipt;
};

// What the store tells its listener; the game fills it when it starts the store.
struct StoreListener {
    std::function<void()> initialized;
    std::function<void(const std::string& reason, const std::string& message)> initializeFailed;
    std::function<PurchaseProcessingResult(const Product&)> processPurchase;
    std::function<void(const Product&, const std::string& reason)> purchaseFailed;
};

// In-process stand-in for the in-app purchasing package and its store: a catalogue of
// consumable and non-consumable products priced from the listing, purchases with signed
// receipts, purchases that stay pending until the game confirms them, and the transaction
// restore of the iOS store. Answers come on a later frame on the service clock; purchases,
// confirmations and restores are trace lines ("iap ...").
//
// The program reads `settings` from "services.json", section "purchasing".
class PurchasingService : public engine::EngineModule {
public:
    PurchasingService();
    static PurchasingService& Current();

    PurchasingSettings settings;

    // The catalogue: the listed products among those added, once initialised.
    void Initialize(StoreListener listener, std::vector<ProductDefinition> catalogue);
    bool isInitialized() const { return initialized_; }
    const Product* WithID(const std::string& id) const;
    const std::vector<Product>& all() const { return products_; }

    void InitiatePurchase(const std::string& id);
    // Ends a purchase the game answered with Pending; until then the store keeps it.
    void ConfirmPendingPurchase(const std::string& transactionID);
    const std::vector<Product>& pending() const { return pending_; }
    // Hands a bought product to the listener again, as the store does after a restore or when
    // a purchase was left pending.
    void Deliver(const Product& bought);
    void RestoreTransactions(std::function<void(bool)> done);

    // The check of a receipt's payload against the store's signature.
    bool VerifySignature(const std::string& json, const std::string& signature) const;
    std::string Sign(const std::string& json) const;

private:
    void Later(std::function<void()> deliver);
    Product Bought(const Product& product);

    StoreListener listener_;
    bool initialized_ = false;
    int transactions_ = 0;
    std::vector<Product> products_;
    std::vector<Product> pending_;
    std::vector<Product> owned_;  // non-consumables bought, which a restore hands back
};

}  // namespace platform
