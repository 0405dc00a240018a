#pragma once
#include "platform/third_person/shooter_weapon.h"

namespace com::quillon::games {

// The add-on's gun: whether the arms' IK holds it in each flying and crawling pose.
class tqShooterWeapon : public third_person::ShooterWeapon {
public:
    bool useIkOnFlyingIdle = true;
    bool useIkOnFlyingFree = true;
    bool useIkOnFlyingStrafe = true;
    bool useIkOnCrawlingIdle = true;
    bool useIkOnCrawlingFree = true;
    bool useIkOnCrawlingStrafe = true;

    template <class F> void Fields(F& f) {
        ShooterWeapon::Fields(f);
        f("useIkOnFlyingIdle", useIkOnFlyingIdle);
        f("useIkOnFlyingFree", useIkOnFlyingFree);
        f("useIkOnFlyingStrafe", useIkOnFlyingStrafe);
        f("useIkOnCrawlingIdle", useIkOnCrawlingIdle);
        f("useIkOnCrawlingFree", useIkOnCrawlingFree);
        f("useIkOnCrawlingStrafe", useIkOnCrawlingStrafe);
    }
};

}  // namespace com::quillon::games
