#pragma once
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace third_person {

// One hit on a character: how much, and what it asks of the target.
struct Damage {
    int damageValue = 0;
    // The hit throws the character into its ragdoll.
    bool activeRagdoll = false;
    // The character plays a hit reaction.
    bool hitReaction = true;
    std::string damageType;
    engine::Ref<engine::Transform> sender;

    template <class F> void Fields(F& f) {
        f("damageValue", damageValue);
        f("activeRagdoll", activeRagdoll);
        f("hitReaction", hitReaction);
        f("damageType", damageType);
        f("sender", sender);
    }
};

// A hit of `value` that plays no hit reaction (falls, drowning).
inline Damage SilentDamage(int value) {
    Damage damage;
    damage.damageValue = value;
    damage.hitReaction = false;
    return damage;
}

}  // namespace third_person
