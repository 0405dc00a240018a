/*
 * Creates the device description on first use and fills it from the service settings.
 */
#include "platform/device_info/device_info.h"

#include "engine/engine.h"
#include "platform/service_clock/service_settings.h"

namespace platform {

DeviceInfo& DeviceInfo::Current() {
    engine::Engine& engine = engine::Engine::Current();
    // Returning early keeps the settings from being read again over values set since.
    if (DeviceInfo* made = engine.FindModule<DeviceInfo>()) return *made;
    DeviceInfo& info = engine.Module<DeviceInfo>();
    ReadServiceSettings("device", info);
    return info;
}

}  // namespace platform
