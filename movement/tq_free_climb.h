#pragma once
#include "engine/schedule/routine.h"
#include "platform/third_person/climb_action.h"

namespace com::quillon::games {

class tqThirdPersonMotor;

// The package's climbing with the movement-action pattern: it takes over from flying, the
// rope and swimming, hides and shows the hub's buttons around a climb, and leaves the hands
// to the rope while it runs. The hub clears `isAvailable` while the hero is scaled.
class tqFreeClimb : public third_person::ClimbAction {
public:
    bool allowFromFreeFlying = true;
    bool allowFromGrapplingRope = true;
    bool allowFromSwimming = true;
    bool isAvailable = true;

    template <class F> void Fields(F& f) {
        ClimbAction::Fields(f);
        f("allowFromFreeFlying", allowFromFreeFlying);
        f("allowFromGrapplingRope", allowFromGrapplingRope);
        f("allowFromSwimming", allowFromSwimming);
        f("isAvailable", isAvailable);
    }

    // The hero hangs on a wall.
    bool IsOnAction() const { return dragInfo.inDrag; }
    bool IsFreeClimb() const;
    void IsFreeClimb(bool value);
    virtual bool FreeClimbStartCondition();
    virtual void CheckChainedAction();
    void EnterClimb() override;
    void ExitClimb() override;
    void ClimbHandIK() override;
    // Lets go of the wall at once.
    virtual void Interrupt();
    virtual void StartControls() {}

private:
    tqThirdPersonMotor* motor() const;
    engine::Routine DisableControls();
    engine::Routine EnableControls();
};

}  // namespace com::quillon::games
