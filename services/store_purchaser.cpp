/*
 * Connects the store's purchasing service with the shop's listeners. Start sends the catalogue and
 * a set of callbacks; BuyProductID starts a purchase, whose result comes back later through
 * ProcessPurchase or OnPurchaseFailed. An accepted purchase sits in pending_ while KZIAPListener
 * passes it on, and leaves only through Granted, which stores the transaction id before confirming
 * to the store. That order, with the check in WasGranted, keeps a purchase from being granted
 * twice when the store delivers it again.
 */
#include "services/store_purchaser.h"

#include <algorithm>
#include <sstream>

#include "engine/application.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/store/player_prefs.h"
#include "services/ad_constants.h"
#include "services/kz_iap_listener.h"
#include "services/store_receipt.h"

namespace services {

using engine::Debug;
using engine::PlayerPrefs;
using platform::Product;
using platform::PurchaseProcessingResult;
using platform::PurchasingService;

namespace {

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
    }
    // Reached only for a platform value outside the cases above.
    return "Android";
}

}  // namespace

StorePurchaser* StorePurchaser::Instance() {
    if (StorePurchaser* live = _instance.get()) return live;
    // Covers calls made before Awake has registered the purchaser; the result is kept for the next
    // call.
    _instance = engine::FindObjectOfType<StorePurchaser>();
    return _instance.get();
}

void StorePurchaser::Awake() { engine::ClaimSingleton(_instance, this, engine::SingletonClaim::FirstWinsDestroyCopy); }

void StorePurchaser::Start() {
    engine::DontDestroyOnLoad(gameObject());
    // One setup at a time, and none after a successful one.
    if (initialized_ || initializing_) return;
    std::vector<platform::ProductDefinition> catalogue;
    for (const std::string& id : IAP_SKUS_Consumables) catalogue.push_back({id, id, platform::ProductKind::Consumable});
    for (const std::string& id : IAP_SKUS_NonConsumables)
        catalogue.push_back({id, id, platform::ProductKind::NonConsumable});
    // The store keeps these callbacks, so they hold a reference that can be tested instead of a
    // bare `this`, which could dangle once the component is destroyed.
    engine::Ref<StorePurchaser> self = this;
    platform::StoreListener listener;
    listener.initialized = [self] {
        if (self) self->OnInitialized();
    };
    listener.initializeFailed = [self](const std::string& reason, const std::string& message) {
        if (!self) return;
        // An empty message picks the overload that logs the reason; otherwise the other one logs a
        // fixed line.
        if (message.empty()) return self->OnInitializeFailed(reason);
        self->OnInitializeFailed(reason, message);
    };
    // Without a purchaser the purchase stays with the store.
    listener.processPurchase = [self](const Product& product) {
        return self ? self->ProcessPurchase(product) : PurchaseProcessingResult::Pending;
    };
    listener.purchaseFailed = [self](const Product& product, const std::string& reason) {
        if (self) self->OnPurchaseFailed(product, reason);
    };
    // Set before the call: if the store answered at once, setting it afterwards would overwrite
    // the false written by OnInitialized or OnInitializeFailed.
    initializing_ = true;
    PurchasingService::Current().Initialize(std::move(listener), std::move(catalogue));
}

void StorePurchaser::OnDestroy() {
    // A destroyed copy must leave the registered purchaser in place.
    if (_instance.get() == this) _instance = nullptr;
}

void StorePurchaser::OnInitialized() {
    initializing_ = false;
    initialized_ = true;
    Debug::Log("OnInitialized: PASS");
}

void StorePurchaser::OnInitializeFailed(const std::string& reason) {
    // initialized_ stays false, so BuyProductID and RestorePurchases keep refusing.
    initializing_ = false;
    Debug::Log("OnInitializeFailed InitializationFailureReason:" + reason);
}

void StorePurchaser::OnInitializeFailed(const std::string&, const std::string&) {
    initializing_ = false;
    Debug::Log("On Initialized Failed");
}

void StorePurchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Debug::Log("BuyProductID FAIL. Not initialized.");
        // Returns before the advert flag below is set, as no store screen opens.
        StartCoroutine(FailNextFrame("PurchasingUnavailable"));
        return;
    }
    _currentProductID = productId;
    const Product* product = PurchasingService::Current().WithID(productId);
    // A product can be known to the store and still not be for sale, so both are checked.
    if (product && product->availableToPurchase) {
        Debug::Log("Purchasing product asychronously: '" + productId + "'");
        PurchasingService::Current().InitiatePurchase(productId);
    } else {
        Debug::Log("BuyProductID:" + productId +
                   " FAIL. Not purchasing product, either is not found or is not available for purchase");
        StartCoroutine(FailNextFrame("ProductUnavailable"));
    }
    // The return from the store's screen is no reason for an app-open advert.
    AdConstants::Current().IsAdWasShowing = true;
}

// Waiting a frame lets BuyProductID return to its caller before the listeners hear of the failure.
// The reason is taken by value because the coroutine outlives the call that started it.
engine::Routine StorePurchaser::FailNextFrame(std::string reason) {
    co_await engine::NextFrame{};
    KZNativeIAP::KZIAPListener::purchaseFailed(reason);
}

void StorePurchaser::getProductPrice(const std::string& productId) {
    if (productId.empty()) {
        Debug::Log("getProductPrice: Fail...");
        return;
    }
    // Before initialisation, or for an unknown product, no price is reported and nothing is
    // logged.
    const Product* product = initialized_ ? PurchasingService::Current().WithID(productId) : nullptr;
    if (!product) return;
    KZNativeIAP::KZIAPListener::productPriceSuccessFull(productId, product->metadata.localizedPriceString);
}

void StorePurchaser::RestorePurchases() {
    if (!IsInitialized()) {
        Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const engine::RuntimePlatform current = engine::Application::platform();
    // Platforms other than iOS are refused here, before the store is asked.
    if (current != engine::RuntimePlatform::IPhonePlayer) {
        Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                   PlatformName(current));
        return;
    }
    Debug::Log("RestorePurchases started ...");
    PurchasingService::Current().RestoreTransactions([](bool result) {
        Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
    });
}

bool StorePurchaser::Catalogued(const std::string& productId) const {
    auto listed = [&](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), productId) != ids.end();
    };
    return listed(IAP_SKUS_Consumables) || listed(IAP_SKUS_NonConsumables);
}

// The cheap comparisons come first, then the signature over the exact JSON text, and only then are
// fields read out of that text. The transaction id must agree in three places: the product, the
// receipt's envelope and the signed JSON. An empty id is refused, since it could not tell one
// purchase from another.
bool StorePurchaser::ValidReceipt(const Product& product) const {
    const std::optional<StoreReceipt> receipt = StoreReceipt::Read(product.receipt);
    if (!receipt || receipt->store != storeName || !receipt->json || !receipt->signature) return false;
    if (product.transactionID.empty() || receipt->transactionId != product.transactionID) return false;
    if (!PurchasingService::Current().VerifySignature(*receipt->json, *receipt->signature)) return false;
    // Ties the signature to this product: a properly signed receipt for "gems" does not pass for
    // "coins_pack_1000".
    return StoreReceipt::TextOf(*receipt->json, "orderId") == product.transactionID &&
           StoreReceipt::TextOf(*receipt->json, "productId") == product.definition.id &&
           Catalogued(product.definition.id);
}

// The stored ids form a comma-separated list, compared whole: with "GPA.0012" stored, "GPA.001" is
// not found. An empty list yields no entries and gives false.
bool StorePurchaser::WasGranted(const std::string& transactionID) const {
    std::istringstream granted(PlayerPrefs::GetString(grantedKey, ""));
    for (std::string id; std::getline(granted, id, ',');)
        if (id == transactionID) return true;
    return false;
}

PurchaseProcessingResult StorePurchaser::ProcessPurchase(const Product& product) {
    const std::string& id = product.definition.id;
    if (!ValidReceipt(product)) {
        Debug::LogWarning("ProcessPurchase: FAIL. Product: '" + id + "', the receipt does not check out");
        return PurchaseProcessingResult::Complete;
    }
    if (WasGranted(product.transactionID)) {
        Debug::LogWarning("ProcessPurchase: FAIL. Product: '" + id + "', transaction " + product.transactionID +
                          " was granted before");
        return PurchaseProcessingResult::Complete;
    }
    Debug::Log("ProcessPurchase: PASS. Product: '" + id + "'");
    // The store may deliver a purchase again while it still waits; it is then offered again but
    // not listed twice.
    if (!IsPending(product.transactionID)) pending_.push_back(product);
    KZNativeIAP::KZIAPListener::purchaseSuccessfull(product);
    // A listener may call Granted during the call above, which removes the entry. Asking again
    // afterwards tells the store Complete in that case, and Pending when nobody took the purchase.
    return IsPending(product.transactionID) ? PurchaseProcessingResult::Pending : PurchaseProcessingResult::Complete;
}

void StorePurchaser::OnPurchaseFailed(const Product& product, const std::string& reason) {
    Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
               "', PurchaseFailureReason: " + reason);
    KZNativeIAP::KZIAPListener::purchaseFailed(reason);
}

bool StorePurchaser::IsPending(const std::string& transactionID) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Product& p) { return p.transactionID == transactionID; });
}

bool StorePurchaser::HasPending(const std::string& productId) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Product& p) { return p.definition.id == productId; });
}

void StorePurchaser::OfferPending(const std::string& productId) {
    // Works on copies, because a listener that calls Granted erases from pending_ and would
    // invalidate iterators into it. With two listening buttons, the first grant therefore cannot
    // disturb the loop.
    std::vector<Product> waiting;
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(waiting),
                 [&](const Product& p) { return p.definition.id == productId; });
    for (const Product& product : waiting) KZNativeIAP::KZIAPListener::purchaseSuccessfull(product);
}

// `product` must not refer to an element of pending_: its transaction id is still read during and
// after the erase. The callers here pass the store's product or OfferPending's copies.
void StorePurchaser::Granted(const Product& product) {
    // A second grant of the same transaction ends here, so its id is stored and confirmed once.
    if (!IsPending(product.transactionID)) return;
    std::string granted = PlayerPrefs::GetString(grantedKey, "");
    granted += (granted.empty() ? "" : ",") + product.transactionID;
    PlayerPrefs::SetString(grantedKey, granted);
    // Flushed before the store is told. If the run ends between the two steps, the store can
    // deliver the purchase again and WasGranted recognises it.
    PlayerPrefs::Save();
    std::erase_if(pending_, [&](const Product& p) { return p.transactionID == product.transactionID; });
    PurchasingService::Current().ConfirmPendingPurchase(product.transactionID);
}

ENGINE_COMPONENT(StorePurchaser);

}  // namespace services
