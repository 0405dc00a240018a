#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/third_person/melee_weapon.h"

namespace third_person {

// The melee weapons in the character's hands.
class MeleeManager : public engine::Behaviour {
public:
    engine::Ref<MeleeWeapon> leftWeapon;
    engine::Ref<MeleeWeapon> rightWeapon;

    template <class F> void Fields(F& f) {
        f("leftWeapon", leftWeapon);
        f("rightWeapon", rightWeapon);
    }

    // The weapon that attacks: the right hand's when active, else the left's, else none.
    MeleeWeapon* CurrentActiveAttackWeapon() const;
    int GetAttackID() const;
};

}  // namespace third_person
