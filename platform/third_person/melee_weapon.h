#pragma once
#include "engine/core/behaviour.h"
#include "platform/third_person/damage.h"

namespace third_person {

// A hand-held melee weapon: the hit it deals and the attack set it plays.
class MeleeWeapon : public engine::Behaviour {
public:
    int attackID = 0;
    Damage damage;

    template <class F> void Fields(F& f) {
        f("attackID", attackID);
        f("damage", damage);
    }
};

}  // namespace third_person
