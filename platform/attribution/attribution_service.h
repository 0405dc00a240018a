#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/engine_module.h"
#include "platform/attribution/attribution_settings.h"

namespace platform {

enum class AppStoreType { GooglePlay, AppStore };

// One transaction as the game reported it.
struct AttributionTransaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 0;
    double unitPrice = 0.0;
    std::optional<std::string> transactionId;
    std::string receipt;
    std::optional<std::string> signature;
};

// In-process stand-in for the install-attribution service: an instance per service key that
// connects, takes the advert impressions of the mediation stand-in once subscribed, and takes
// transaction reports. Reports and impressions are kept and are trace lines ("attribution ...").
//
// The program reads `settings` from "services.json", section "attribution".
class AttributionService : public engine::EngineModule {
public:
    AttributionService();
    static AttributionService& Current();

    AttributionSettings settings;

    // The install id is known from the first start, connected or not.
    const std::string& installId() const { return settings.installId; }

    void UseKey(const std::string& key) { key_ = key; }
    const std::string& key() const { return key_; }
    void SetAppStoreType(AppStoreType type) { store_ = type; }
    AppStoreType appStoreType() const { return store_; }
    void Connect();
    bool connected() const { return connected_; }
    void SubscribeToMediationImpressions();
    bool subscribed() const { return subscribed_; }

    void ReportTransaction(AttributionTransaction transaction);

    std::vector<AttributionTransaction> transactions;
    int impressions = 0;

private:
    std::string key_;
    AppStoreType store_ = AppStoreType::GooglePlay;
    bool connected_ = false;
    bool subscribed_ = false;
};

}  // namespace platform
