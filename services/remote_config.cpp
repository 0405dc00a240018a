#include "services/remote_config.h"

namespace services {

ENGINE_COMPONENT(RemoteConfig);

}  // namespace services
