/*
 * Registers AdsSettings so that scene data can name it as a component.
 */
#include "services/ads_settings.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(AdsSettings);

}  // namespace services
