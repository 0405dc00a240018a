#pragma once
#include <optional>
#include <string>

namespace services {

// The parts of a store's purchase receipt, read without throwing: an object with "Store",
// "TransactionID" and "Payload", the payload itself JSON with "json" (the purchase data) and
// "signature". A part that is missing or not text reads as empty.
struct StoreReceipt {
    std::optional<std::string> store;
    std::optional<std::string> transactionId;
    std::optional<std::string> json;
    std::optional<std::string> signature;

    // Empty when the text is not a JSON object.
    static std::optional<StoreReceipt> Read(const std::string& receipt);
    // A text field of a JSON object given as text; empty when either is missing.
    static std::optional<std::string> TextOf(const std::string& object, const char* key);
};

}  // namespace services
