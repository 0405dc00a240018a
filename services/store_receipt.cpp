/*
 * Peels a receipt in two layers. The outer object is parsed first, then its "Payload" text is
 * parsed again as an object of its own. Only a broken outer layer gives no receipt; a broken
 * payload leaves just the two payload fields empty.
 */
#include "services/store_receipt.h"

#include "engine/core/fields_json.h"

namespace services {

namespace {

std::optional<engine::json> ObjectIn(const std::string& text) {
    // With exceptions off, bad input gives a discarded value, which is not an object and so takes
    // the same exit as an array or a number.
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

std::optional<StoreReceipt> StoreReceipt::Read(const std::string& receipt) {
    const std::optional<engine::json> outer = ObjectIn(receipt);
    if (!outer) return std::nullopt;
    StoreReceipt read;
    read.store = TextIn(*outer, "Store");
    read.transactionId = TextIn(*outer, "TransactionID");
    const std::optional<std::string> payloadText = TextIn(*outer, "Payload");
    if (!payloadText) return read;
    if (const std::optional<engine::json> payload = ObjectIn(*payloadText)) {
        read.json = TextIn(*payload, "json");
        read.signature = TextIn(*payload, "signature");
    }
    return read;
}

std::optional<std::string> StoreReceipt::TextOf(const std::string& object, const char* key) {
    const std::optional<engine::json> parsed = ObjectIn(object);
    return parsed ? TextIn(*parsed, key) : std::nullopt;
}

}  // namespace services
