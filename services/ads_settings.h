#pragma once
#include "engine/core/behaviour.h"
#include "services/device_settings.h"

namespace services {

// The built-in device advert settings, on a template object the device settings manager copies.
class AdsSettings : public engine::Behaviour {
public:
    DeviceSettings deviceSettings;
    LowEndDevicesRoot lowEndDevices;

    template <class F> void Fields(F& f) {
        f("deviceSettings", deviceSettings);
        f("lowEndDevices", lowEndDevices);
    }
};

}  // namespace services
