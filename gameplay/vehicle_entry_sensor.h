#pragma once

namespace gameplay {

// The hero's sensor that offers vehicle entry. It lives in world/, above the hub, so it
// implements this view and the hub switches it through the hero's components.
class VehicleEntrySensor {
public:
    virtual void SetSensing(bool on) = 0;

protected:
    ~VehicleEntrySensor() = default;
};

}  // namespace gameplay
