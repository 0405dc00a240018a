#pragma once
#include <set>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/scene/scene_event.h"
#include "platform/in_app_purchasing/purchasing_service.h"

namespace services::KZNativeIAP {

// What the restore handler runs on a restored product or a failed restore, with its text.
using KZIAPCustomEventRestore = engine::SceneEvent<std::string>;

// Sees every purchase result while it lives and acts on the non-consumable ones, bought or
// restored: the remove-adverts product switches adverts off for good.
class KZIAPRestore : public engine::Behaviour {
public:
    std::string removeAdsProductId = "remove_ads";
    KZIAPCustomEventRestore onRestoreSuccess;
    KZIAPCustomEventRestore onRestoreFail;

    template <class F> void Fields(F& f) {
        f("removeAdsProductId", removeAdsProductId);
        f("onRestoreSuccess", onRestoreSuccess);
        f("onRestoreFail", onRestoreFail);
    }
    template <class M> static void Methods(M& m) { m("fetchRestoreIds", &KZIAPRestore::fetchRestoreIds); }

    void Start() override;
    void OnDestroy() override;

    void fetchRestoreIds();

private:
    void callRestoreSuccess(const platform::Product& product);
    void callRestoreFail();

    std::set<std::string> seen_;  // transactions acted on, as a purchase may be offered again
};

}  // namespace services::KZNativeIAP
