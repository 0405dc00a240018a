#include "platform/traffic/traffic_spawner.h"

namespace platform {

ENGINE_COMPONENT(TrafficSpawner);

}  // namespace platform
