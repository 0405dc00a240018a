#include "platform/device_info/device_info.h"

#include "engine/engine.h"

namespace platform {

DeviceInfo& DeviceInfo::Current() { return engine::Engine::Current().Module<DeviceInfo>(); }

}  // namespace platform
