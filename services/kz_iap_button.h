#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "platform/in_app_purchasing/purchasing_service.h"
#include "services/kz_iap_product_type.h"

namespace engine {
class Text;
}

namespace services::KZNativeIAP {

// What a purchase button runs on success or failure.
using KZIAPCustomEventButton = engine::SceneEvent<>;

// A purchase button: shows its product's price, buys it and, once the store's purchase for
// it has checked out, runs `onPurchaseSuccess` (the grant), then reports the purchase. A
// purchase left waiting by an earlier scene reaches the first button of its product to start.
class KZIAPButton : public engine::Behaviour {
public:
    std::string productId = "Product ID";
    ProductType _productType = ProductType::CONSUMEABLE;
    std::string _productPrice = "Loading...";
    bool isPriceLoaded = false;
    engine::Ref<engine::Text> _priceTxt;
    KZIAPCustomEventButton onPurchaseSuccess;
    KZIAPCustomEventButton onPurchaseFail;

    template <class F> void Fields(F& f) {
        f("productId", productId);
        f("_productType", _productType);
        f("_priceTxt", _priceTxt);
        f("onPurchaseSuccess", onPurchaseSuccess);
        f("onPurchaseFail", onPurchaseFail);
    }
    template <class M> static void Methods(M& m) { m("purchaseProduct", &KZIAPButton::purchaseProduct); }

    void Start() override;
    void OnDestroy() override;

    void purchaseProduct();
    static int GetProdcutTypeIntfromEnum(ProductType type);
    bool purchasePending() const { return subscribed_; }

private:
    engine::Routine AskPriceSoon();
    void OnProductPrice(const std::string& id, const std::string& price);
    void OnPurchaseSuccess(const platform::Product& product);
    void OnPurchaseFail(const std::string& reason);
    void Subscribe();
    void Unsubscribe();
    void Report(const platform::Product& product);
    void StopAppOpenSoon();

    bool subscribed_ = false;
};

}  // namespace services::KZNativeIAP
