/*
 * Registers AltRewardedInterstitialManager so that scene data can name it.
 */
#include "services/alt_rewarded_interstitial_manager.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(AltRewardedInterstitialManager);

}  // namespace services
