#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/third_person/shooter_weapon.h"

namespace third_person {

// The guns in the character's hands.
class ShooterManager : public engine::Behaviour {
public:
    engine::Ref<ShooterWeapon> rWeapon;
    engine::Ref<ShooterWeapon> lWeapon;

    template <class F> void Fields(F& f) {
        f("rWeapon", rWeapon);
        f("lWeapon", lWeapon);
    }

    // The active gun: the right hand's, else the left's, else none.
    ShooterWeapon* CurrentWeapon() const;
};

}  // namespace third_person
