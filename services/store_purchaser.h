#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/in_app_purchasing/purchasing_service.h"

namespace services {

namespace KZNativeIAP {
class KZIAPListener;
}

// Sets up the product catalogue with the store, starts purchases, reads prices and takes the
// store's results. A bought product is handed on only with a receipt from our store, for a
// catalogued product, signed by the store and never granted before; it stays pending with the
// store until a button has granted it and the grant is in the preference store, so a purchase
// no button listens for waits for the next button of its product.
class StorePurchaser : public engine::Behaviour {
public:
    static inline engine::Ref<StorePurchaser> _instance;
    static inline const std::string grantedKey = "IAP_GrantedTransactions";
    // The live purchaser, found in the loaded scenes when none is registered; null without one.
    static StorePurchaser* Instance();

    engine::Ref<KZNativeIAP::KZIAPListener> purchaseListener;
    std::string _currentProductID;
    std::vector<std::string> IAP_SKUS_Consumables;
    std::vector<std::string> IAP_SKUS_NonConsumables;
    std::string storeName = "AndroidStore";  // the store whose receipts count

    template <class F> void Fields(F& f) {
        f("purchaseListener", purchaseListener);
        f("IAP_SKUS_Consumables", IAP_SKUS_Consumables);
        f("IAP_SKUS_NonConsumables", IAP_SKUS_NonConsumables);
        f("storeName", storeName);
    }
    template <class M> static void Methods(M& m) {
        m("BuyProductID", &StorePurchaser::BuyProductID);
        m("RestorePurchases", &StorePurchaser::RestorePurchases);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Not initialised or not purchasable: logged, and the failure reaches the buttons a frame later.
    void BuyProductID(const std::string& productId);
    void getProductPrice(const std::string& productId);
    void RestorePurchases();
    bool IsInitialized() const { return initialized_; }

    // The store's listener operations.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void OnInitializeFailed(const std::string& reason, const std::string& message);
    platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, const std::string& reason);

    // Whether the purchase still waits for its grant.
    bool IsPending(const std::string& transactionID) const;
    bool HasPending(const std::string& productId) const;
    // Hands the waiting purchases of the product to whoever listens now.
    void OfferPending(const std::string& productId);
    // The grant of a pending purchase ran: it is stored, flushed and confirmed to the store.
    void Granted(const platform::Product& product);

private:
    bool Catalogued(const std::string& productId) const;
    bool ValidReceipt(const platform::Product& product) const;
    bool WasGranted(const std::string& transactionID) const;
    engine::Routine FailNextFrame(std::string reason);

    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<platform::Product> pending_;
};

}  // namespace services
