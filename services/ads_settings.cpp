#include "services/ads_settings.h"

namespace services {

ENGINE_COMPONENT(AdsSettings);

}  // namespace services
