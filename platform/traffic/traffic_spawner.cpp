#include "platform/traffic/traffic_spawner.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(TrafficSpawner);

}  // namespace platform
