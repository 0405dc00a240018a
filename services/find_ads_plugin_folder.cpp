/*
 * Registers the empty FindAdsPluginFolder component with the engine under its name.
 */
#include "services/find_ads_plugin_folder.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(FindAdsPluginFolder);

}  // namespace services
