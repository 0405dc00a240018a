#include "services/remote_config.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(RemoteConfig);

}  // namespace services
