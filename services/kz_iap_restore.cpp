/*
 * Acts on non-consumable purchases reported by the store, whether bought or restored, and forwards
 * failures to the scene. Both kinds of result come through the ordinary purchase events, so it
 * must be subscribed before a restore is requested.
 */
#include "services/kz_iap_restore.h"

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "services/ad_constants.h"
#include "services/kz_iap_listener.h"
#include "services/store_purchaser.h"

namespace services::KZNativeIAP {

void KZIAPRestore::Start() {
    KZIAPListener::purchaseSuccess().Subscribe([this](const platform::Product& p) { callRestoreSuccess(p); }, this);
    KZIAPListener::purchaseFail().Subscribe([this](const std::string&) { callRestoreFail(); }, this);
}

void KZIAPRestore::OnDestroy() {
    KZIAPListener::purchaseSuccess().UnsubscribeOwner(this);
    KZIAPListener::purchaseFail().UnsubscribeOwner(this);
}

void KZIAPRestore::fetchRestoreIds() {
    if (StorePurchaser* purchaser = StorePurchaser::Instance()) purchaser->RestorePurchases();
}

// Consumables are the buttons' business: restoring one would grant it again.
void KZIAPRestore::callRestoreSuccess(const platform::Product& product) {
    if (product.definition.type != platform::ProductKind::NonConsumable) return;
    // The insert reports false for a transaction already in the set, so a repeated offer runs the
    // scene event once.
    if (!seen_.insert(product.transactionID).second) return;
    const std::string& id = product.definition.id;
    engine::Debug::Log("KZIAPRestore: callRestoreSuccess() Product ID: " + id);
    onRestoreSuccess.Invoke(id);
    // The scene event runs for this product too, before adverts are switched off.
    if (id == removeAdsProductId) AdConstants::disableAds();
}

// Any failed purchase arrives here, not just a failed restore; the reason is replaced by an empty
// text.
void KZIAPRestore::callRestoreFail() { onRestoreFail.Invoke(""); }

ENGINE_COMPONENT(KZIAPRestore);

}  // namespace services::KZNativeIAP
