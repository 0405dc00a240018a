/*
 * Reads a store's restore answer from JSON into an IAPRestoreIDs and writes such a value out as
 * one line of text.
 */
#include "services/iap_restore_ids.h"

#include <fmt/format.h>

#include "engine/core/fields_json.h"

namespace services::KZNativeIAP {

std::string IAPRestoreIDs::ToString() const {
    std::string text = fmt::format("status: {} count: {} productIds: ", status, count);
    // Each id brings its own leading and trailing space. The count before it is the one received,
    // not the size of this list.
    for (std::size_t i = 0; i < productIds.size(); ++i) text += fmt::format(" [{}] {} : ", i, productIds[i]);
    return text;
}

std::optional<IAPRestoreIDs> IAPRestoreIDs::FromJson(const std::string& text) {
    // Exceptions are off for parsing, so broken text arrives as a discarded value; a field of the
    // wrong kind throws LoadError below. Both end in an empty result.
    const engine::json document = engine::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    try {
        IAPRestoreIDs read;
        engine::FieldReader reader(document, nullptr, false, "restore", "");
        read.Fields(reader);
        reader.Finish();
        return read;
    } catch (const engine::LoadError&) {
        return std::nullopt;
    }
}

}  // namespace services::KZNativeIAP
