/*
 * Ties the medium rectangle to this component's enable and disable calls, doing nothing when no
 * MyAdsScript is there.
 */
#include "services/ads_handler.h"

#include "engine/core/register_type.h"
#include "services/my_ads_script.h"

namespace services {

void Ads_Handler::OnEnable() {
    if (MyAdsScript* ads = MyAdsScript::Instance()) ads->ShowMRecAD();
}

void Ads_Handler::OnDisable() {
    if (MyAdsScript* ads = MyAdsScript::Instance()) ads->HideMrecAD();
}

ENGINE_COMPONENT(Ads_Handler);

}  // namespace services
