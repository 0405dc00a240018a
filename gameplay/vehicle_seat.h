#pragma once

namespace gameplay {

// What the hub asks of the seat of the vehicle at hand. The seats live in world/, above the
// hub, so they implement this view and the hub finds it on `UsedAICar` as a component.
class VehicleSeat {
public:
    virtual bool IsBike() const = 0;
    virtual bool IsHelicopter() const = 0;
    virtual void EnterCarFunction() = 0;
    virtual void EnterHeliFunction() = 0;
    virtual void EnterBikeFunction() = 0;
    virtual void ExitCarFunction() = 0;
    virtual void ExitHeliFunction() = 0;
    virtual void ExitBikeFunction() = 0;
    virtual void ExitFromWater() = 0;
    virtual bool exiting() const = 0;
    virtual void callingMethodForMission() = 0;

protected:
    ~VehicleSeat() = default;
};

}  // namespace gameplay
