#pragma once
#include <string>
#include <vector>

#include "platform/service_clock/setting_checks.h"

namespace platform {

// One product of the stand-in store's listing.
struct ListedProduct {
    std::string id;
    std::string priceText = "$0.99";  // the localised price as the store shows it
    double price = 0.99;              // the same price as a number
    std::string currency = "USD";     // ISO 4217 code
    bool available = true;

    template <class F> void Fields(F& f) {
        f("id", id);
        f("priceText", priceText);
        f("price", price);
        f("currency", currency);
        f("available", available);
    }
};

// The script of the in-app purchasing stand-in.
struct PurchasingSettings {
    bool initialises = true;
    std::string initializationFailure = "PurchasingUnavailable";
    // Empty: purchases succeed; else the failure reason every purchase ends with.
    std::string purchaseFailure;
    std::string storeName = "AndroidStore";
    // What the stand-in store signs its receipts with; the game checks them with the same.
    std::string signingKey = "stand-in-store-key";
    std::vector<ListedProduct> listing;
    int answerFrames = 1;
    float answerSeconds = 0.0f;

    template <class F> void Fields(F& f) {
        f("initialises", initialises);
        f("initializationFailure", initializationFailure);
        f("purchaseFailure", purchaseFailure);
        f("storeName", storeName);
        f("signingKey", signingKey);
        f("listing", listing);
        f("answerFrames", answerFrames);
        f("answerSeconds", answerSeconds);
    }
    void Validate(const engine::FieldReader& f) const {
        RequireOneOf(f, "initializationFailure", initializationFailure,
                     {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"});
        if (!purchaseFailure.empty())
            RequireOneOf(f, "purchaseFailure", purchaseFailure,
                         {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable", "SignatureInvalid",
                          "UserCancelled", "PaymentDeclined", "DuplicateTransaction", "Unknown"});
        RequireRange(f, "answerFrames", answerFrames, 1, kMostAnswerFrames);
        RequireRange(f, "answerSeconds", answerSeconds, 0.0, kMostAnswerSeconds);
    }
};

}  // namespace platform
