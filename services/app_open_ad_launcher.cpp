/*
 * Marks its object to survive scene loads each time it is enabled, and registers the component.
 */
#include "services/app_open_ad_launcher.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"

namespace services::KZAltOpenAds {

void AppOpenAdLauncher::OnEnable() { engine::DontDestroyOnLoad(gameObject()); }

ENGINE_COMPONENT(AppOpenAdLauncher);

}  // namespace services::KZAltOpenAds
