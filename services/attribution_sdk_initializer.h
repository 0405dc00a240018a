#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/in_app_purchasing/purchasing_service.h"

namespace services {

// Connects the install-attribution service at scene start, has it count the mediation
// service's advert impressions and reports completed store purchases as transactions.
class AttributionSdkInitializer : public engine::Behaviour {
public:
    static inline engine::Ref<AttributionSdkInitializer> initializer;  // the last one created

    std::string attributionKey = "c1d2e3f4-attribution";

    template <class F> void Fields(F& f) { f("attributionKey", attributionKey); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Reports an "AndroidStore" purchase with its store data and signature; a receipt that is
    // no JSON object, lacks its parts or comes from another store reports nothing.
    void OnProcessPurchase(const platform::Product& product);
    void CompletedAndroidPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                                  double UnitPrice, const std::string& Receipt, const std::string& Signature);
    void CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                              double UnitPrice, const std::string& TransactionId, const std::string& Receipt);
};

}  // namespace services
