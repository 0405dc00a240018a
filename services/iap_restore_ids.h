#pragma once
#include <optional>
#include <string>
#include <vector>

namespace services::KZNativeIAP {

// The restored product ids the store hands back, read from its JSON.
struct IAPRestoreIDs {
    int status = -1;
    int count = 0;
    std::vector<std::string> productIds;

    template <class F> void Fields(F& f) {
        f("status", status);
        f("count", count);
        f("productIds", productIds);
    }

    // "status: S count: C productIds:" then " [i] id : " for each id.
    std::string ToString() const;
    // Empty when the text is not such a JSON object.
    static std::optional<IAPRestoreIDs> FromJson(const std::string& text);
};

}  // namespace services::KZNativeIAP
