#pragma once
#include "engine/engine_module.h"

namespace platform {

// What the game asks of the device it runs on. Headless there is no device: the values are
// those of a mid-range phone, and tests set others.
class DeviceInfo : public engine::EngineModule {
public:
    static DeviceInfo& Current();

    int systemMemorySize = 4096;  // MB
};

}  // namespace platform
