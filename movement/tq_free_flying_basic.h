#pragma once
#include "movement/tq_free_flying.h"

namespace com::quillon::games {

// Flying without weapons: the camera states follow strafing and sprinting, and a continuous
// sprint takes up to `multiSprintCount` boosts.
class tqFreeFlyingBasic : public tqFreeFlying {
public:
    void UpdateCameraState() override;
    void Sprint(bool hasSprintInput) override;
    bool StartSprintImmediately() override;
    void FinishSprint() override;
    bool HasWeapon() override { return false; }
};

}  // namespace com::quillon::games
