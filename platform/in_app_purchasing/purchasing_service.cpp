/*
 * Plays the part of a store in process: it lists products, sells them with signed receipts and
 * hands purchases to the game's listener. Requests are queued on the service clock, so listener
 * calls for them come on a later frame. A purchase needs a finished initialisation; it is then
 * built with a fresh transaction, remembered if it is not consumable, and delivered. What the
 * listener answers with Pending stays in the pending list until confirmed, and a restore delivers
 * the remembered purchases again.
 */
#include "platform/in_app_purchasing/purchasing_service.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/service_clock/service_clock.h"
#include "platform/service_clock/service_settings.h"

namespace platform {

PurchasingService::PurchasingService() {
    ServiceClock::Current();
    ReadServiceSettings("purchasing", settings);
}

PurchasingService& PurchasingService::Current() { return engine::Engine::Current().Module<PurchasingService>(); }

void PurchasingService::Later(std::function<void()> deliver) {
    ServiceClock::Current().Later(std::move(deliver), settings.answerFrames, settings.answerSeconds);
}

void PurchasingService::Initialize(StoreListener listener, std::vector<ProductDefinition> catalogue) {
    // The listener is replaced at once, not with the answer, so answers already queued go to the
    // new one.
    listener_ = std::move(listener);
    Later([this, catalogue = std::move(catalogue)] {
        if (!settings.initialises) {
            if (listener_.initializeFailed) listener_.initializeFailed(settings.initializationFailure, "");
            return;
        }
        products_.clear();
        for (const ProductDefinition& definition : catalogue) {
            const auto listed = std::find_if(settings.listing.begin(), settings.listing.end(),
                                             [&](const ListedProduct& p) { return p.id == definition.id; });
            // A product the store does not list is dropped without an error; the rest keep the
            // catalogue's order.
            if (listed == settings.listing.end()) continue;
            products_.push_back(Product{definition,
                                        {listed->priceText, listed->price, listed->currency},
                                        listed->available, "", ""});
        }
        // Set before the listener is told, so that it can start a purchase from inside its
        // callback.
        initialized_ = true;
        engine::Trace::Emit(fmt::format("iap store ready {} products", products_.size()));
        if (listener_.initialized) listener_.initialized();
    });
}

// The pointer leads into the product list, which a later successful initialisation rebuilds, so
// don't keep it across frames. Null means the id is unknown or the store is not ready.
const Product* PurchasingService::WithID(const std::string& id) const {
    const auto found = std::find_if(products_.begin(), products_.end(), [&](const Product& p) {
        return p.definition.id == id;
    });
    return found == products_.end() ? nullptr : &*found;
}

std::string PurchasingService::Sign(const std::string& json) const {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : settings.signingKey + "|" + json) {
        // The cast keeps bytes above 127, such as those of a UTF-8 character, from being
        // sign-extended, which would make the signature depend on the platform's char.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

bool PurchasingService::VerifySignature(const std::string& json, const std::string& signature) const {
    return Sign(json) == signature;
}

Product PurchasingService::Bought(const Product& product) {
    Product bought = product;
    bought.transactionID = fmt::format("GPA.{:04}", ++transactions_);
    // The order is dumped to text first and embedded as a string, because the signature covers its
    // exact bytes; parsing and dumping it again could break the check.
    const std::string json = engine::json{{"orderId", bought.transactionID}, {"productId", product.definition.id}}.dump();
    const std::string payload = engine::json{{"json", json}, {"signature", Sign(json)}}.dump();
    bought.receipt =
        engine::json{{"Store", settings.storeName}, {"TransactionID", bought.transactionID}, {"Payload", payload}}.dump();
    return bought;
}

void PurchasingService::InitiatePurchase(const std::string& id) {
    const Product* product = WithID(id);
    // An unknown id or a store that is not ready ends here, without a call to the listener.
    if (!initialized_ || !product) return;
    engine::Trace::Emit("iap purchase " + id);
    // Captures a copy, since the product list may be rebuilt before the answer comes.
    Later([this, product = *product] {
        if (!settings.purchaseFailure.empty()) {
            if (listener_.purchaseFailed) listener_.purchaseFailed(product, settings.purchaseFailure);
            return;
        }
        const Product bought = Bought(product);
        // Subscriptions are remembered too, as anything but a consumable passes this test.
        if (bought.definition.type != ProductKind::Consumable) owned_.push_back(bought);
        Deliver(bought);
    });
}

void PurchasingService::Deliver(const Product& bought) {
    if (!listener_.processPurchase) return;
    if (listener_.processPurchase(bought) == PurchaseProcessingResult::Complete) return;
    // A restore delivers the same transaction again, so the id is checked to keep it from being
    // listed twice.
    const bool known = std::any_of(pending_.begin(), pending_.end(),
                                   [&](const Product& p) { return p.transactionID == bought.transactionID; });
    if (!known) pending_.push_back(bought);
}

void PurchasingService::ConfirmPendingPurchase(const std::string& transactionID) {
    const auto removed = std::erase_if(pending_, [&](const Product& p) { return p.transactionID == transactionID; });
    if (removed > 0) engine::Trace::Emit("iap confirmed " + transactionID);
}

void PurchasingService::RestoreTransactions(std::function<void(bool)> done) {
    Later([this, done = std::move(done)] {
        const std::vector<Product> owned = owned_;
        for (const Product& product : owned) Deliver(product);
        // Reports whether the store is initialised, not whether anything was handed back; it runs
        // after the last delivery.
        if (done) done(initialized_);
    });
}

}  // namespace platform
