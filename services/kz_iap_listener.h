#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "platform/in_app_purchasing/purchasing_service.h"
#include "services/iap_restore_ids.h"

namespace services::KZNativeIAP {

// Turns the store's results into four events of the run, which the purchase buttons and the
// restore handler listen to. Kept across scene loads.
class KZIAPListener : public engine::Behaviour {
public:
    static engine::Event<const platform::Product&>& purchaseSuccess();
    static engine::Event<const std::string&>& purchaseFail();
    static engine::Event<const IAPRestoreIDs&>& purchaseRestore();
    static engine::Event<const std::string&, const std::string&>& OnProductPriceSuccess();

    void Awake() override;

    static void purchaseSuccessfull(const platform::Product& args);
    static void purchaseFailed(const std::string& error);
    // A text that is no restore record is logged and raises nothing.
    static void purchaseRestored(const std::string& jsonData);
    static void productPriceSuccessFull(const std::string& productID, const std::string& localizedPrice);
};

}  // namespace services::KZNativeIAP
