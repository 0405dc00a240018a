#pragma once
#include <string>

#include "engine/engine_module.h"

namespace platform {

// What the game asks of the device it runs on. Headless there is no device: the values are
// those of a mid-range phone, the data folder's "services.json" (section "device") may give
// others, and tests set them directly.
class DeviceInfo : public engine::EngineModule {
public:
    // Made on first use, with the data folder's values.
    static DeviceInfo& Current();

    int systemMemorySize = 4096;    // MB
    int graphicsMemorySize = 1024;  // MB
    float batteryLevel = 0.8f;      // 0 to 1; -1 when unknown
    std::string operatingSystem = "Android OS 12 / API-31 (SP1A.210812.016/7912345)";
    std::string deviceModel = "Generic Phone 5G";

    template <class F> void Fields(F& f) {
        f("systemMemorySize", systemMemorySize);
        f("graphicsMemorySize", graphicsMemorySize);
        f("batteryLevel", batteryLevel);
        f("operatingSystem", operatingSystem);
        f("deviceModel", deviceModel);
    }
};

}  // namespace platform
