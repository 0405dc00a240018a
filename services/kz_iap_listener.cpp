/*
 * Passes store results on to whoever has subscribed, by way of four events kept in a module of the
 * running engine. The raising methods are static and use that module, so they work without a
 * listener object in the scene. Subscribers outlived by the events must unsubscribe themselves.
 */
#include "services/kz_iap_listener.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/engine_module.h"

namespace services::KZNativeIAP {

namespace {

// The events belong to the run, so buttons may listen before any listener exists.
class IapEvents : public engine::EngineModule {
public:
    engine::Event<const platform::Product&> purchaseSuccess;
    engine::Event<const std::string&> purchaseFail;
    // Carries the parsed record, not the JSON text it came from.
    engine::Event<const IAPRestoreIDs&> purchaseRestore;
    // The product ID comes first, then the localised price text.
    engine::Event<const std::string&, const std::string&> priceSuccess;
};

// Looked up on each call, so the events are those of the engine currently running.
IapEvents& Events() { return engine::Engine::Current().Module<IapEvents>(); }

}  // namespace

engine::Event<const platform::Product&>& KZIAPListener::purchaseSuccess() { return Events().purchaseSuccess; }
engine::Event<const std::string&>& KZIAPListener::purchaseFail() { return Events().purchaseFail; }
engine::Event<const IAPRestoreIDs&>& KZIAPListener::purchaseRestore() { return Events().purchaseRestore; }
engine::Event<const std::string&, const std::string&>& KZIAPListener::OnProductPriceSuccess() {
    return Events().priceSuccess;
}

// Keeps the whole game object, with its other components, across scene loads.
void KZIAPListener::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void KZIAPListener::purchaseSuccessfull(const platform::Product& args) { purchaseSuccess().Invoke(args); }

void KZIAPListener::purchaseFailed(const std::string& error) { purchaseFail().Invoke(error); }

void KZIAPListener::purchaseRestored(const std::string& jsonData) {
    const std::optional<IAPRestoreIDs> ids = IAPRestoreIDs::FromJson(jsonData);
    // Parsing comes before raising, so subscribers receive only a record that could be read.
    if (!ids) {
        engine::Debug::LogWarning("purchaseRestored: not a restore record: " + jsonData);
        return;
    }
    engine::Debug::Log(ids->ToString());
    purchaseRestore().Invoke(*ids);
}

void KZIAPListener::productPriceSuccessFull(const std::string& productID, const std::string& localizedPrice) {
    engine::Debug::Log("ProductPriceInfoClassData: " + productID);
    engine::Debug::Log("ProductPriceInfoClassData: " + localizedPrice);
    OnProductPriceSuccess().Invoke(productID, localizedPrice);
}

ENGINE_COMPONENT(KZIAPListener);

}  // namespace services::KZNativeIAP
